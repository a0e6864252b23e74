/*
 * Drives the processor that writes a scene's speakers into its cast list paragraph when the writer
 * is idle. A test fills a script, places the caret, advances a clock it holds itself by 500 ms,
 * runs the run loop until nothing is due, and then reads the text back. No test sleeps. Where a
 * list is read by offset, only the heading stands before it, so the start taken at fill time still
 * holds after lists have changed length.
 */
#include "Common/script-text/typing/OBAutoCastListProcessor.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <string>

using namespace std::chrono_literals;

namespace {

// A paragraph that becomes a cast list once filled (FillWithLists).
constexpr std::int32_t kCast = -1;

class OBAutoCastListProcessorTest : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        Text().SetVisibleArea({0, 0, 2000, 20000});
        Scheduler::Instance().NoteUserActivity();
        Settings().mAutoCastListGenerate = true;
        Settings().mAutoCastListAddParentheses = true;
        Settings().mCastListElement = "Cast List";
        if (mScript->GetElements().FindByName("Cast List") == nullptr) {
            OBElement castList;
            castList.SetName("Cast List");
            std::vector<OBElement>& elements = mScript->GetElements().GetElements();
            elements.push_back(castList);
            // The pointer is taken after push_back, which copies the element and may move the
            // whole vector. Preparing the local castList would leave the stored copy unprepared.
            mScript->PrepareElement(&elements.back());
        }
    }
    // Fill, each paragraph of type kCast given the Cast List element.
    std::vector<std::int32_t> FillWithLists(Paragraphs paragraphs)
    {
        std::vector<std::size_t> lists;
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            if (paragraphs[index].first == kCast) {
                // kCast is no element type, so Fill gets Action in its place, and the index is
                // kept to set the real element afterwards.
                paragraphs[index].first = kAction;
                lists.push_back(index);
            }
        }
        const auto starts = Fill(paragraphs);
        // SetUp has made sure that this element exists, so the result is dereferenced without a
        // check.
        OBElement& castList = *mScript->GetElements().FindByName("Cast List");
        for (const std::size_t index : lists)
            mScript->SetElementOfRange(castList, OBRangeSpec(starts[index]), true);
        return starts;
    }
    OBSPTextData::Stored& Settings() { return Text().Data().Data(); }
    // The writer idle long enough for the processor's next call, the caret in the first paragraph.
    void Idle()
    {
        // Offset 0 lies in the heading, so no list holds the caret during the pass.
        Text().SetSelection(OBRangeSpec(0), 0);
        mClock.Advance(500ms);
        RunLoop::Instance().RunUntilIdle();
    }
    std::string Paragraph(std::int32_t offset)
    {
        return Text().GetText(OBRangeSpec(Text().ParagraphWithoutReturn(offset)), false, false);
    }

    // Declared before mSubstitute, which is built from it: members are built in this order and
    // destroyed in reverse. Both exist before SetUp runs.
    OBHandClock mClock;
    StClockSubstitute mSubstitute{mClock};
};

TEST_F(OBAutoCastListProcessorTest, AListNamesTheScenesSpeakersOnceKeepingATypedExtras)
{
    // In the first case JOHN and JOHN (V.O.) count as one speaker. In the second, JOHN has no cue
    // in the scene and goes, while extras keeps its typed case and comes last. Without cues the
    // typed list is left alone, and a list that differs from the result only in case isn't
    // rewritten.
    struct Case {
        const char* name;
        bool parentheses;
        const char* typed;
        std::vector<const char*> cues;
        const char* list;
    } cases[] = {
        {"cues in order", true, "", {"JOHN", "MARY", "JOHN (V.O.)"}, "(JOHN, MARY)"},
        {"typed names go, Extras stays", true, "(JOHN, extras)", {"MARY"}, "(MARY, extras)"},
        {"no cues", true, "(ANNA)", {}, "(ANNA)"},
        {"equal ignoring case", false, "john, mary", {"JOHN", "MARY"}, "john, mary"},
    };
    for (const Case& c : cases) {
        Settings().mAutoCastListAddParentheses = c.parentheses;
        // The cases share one script, so the text of the last one is removed before the next is
        // filled.
        Text().DeleteText(OBRangeSpec(0, Text().TextLength()));
        Paragraphs paragraphs{{kHeading, "INT. HALL - DAY"}, {kCast, c.typed}};
        for (const char* cue : c.cues) {
            paragraphs.push_back({OBElement::kCharacter, cue});
            paragraphs.push_back({OBElement::kDialogue, "Hi."});
        }
        // A second scene follows, to show that the next heading ends the scene: BEN must not turn
        // up in the list above it.
        paragraphs.push_back({kHeading, "EXT. YARD - DAY"});
        paragraphs.push_back({OBElement::kCharacter, "BEN"});
        const auto starts = FillWithLists(paragraphs);
        Idle();
        EXPECT_EQ(Paragraph(starts[1]), c.list) << c.name;
    }
}

TEST_F(OBAutoCastListProcessorTest, AListHoldingTheCaretWaitsUntilTheCaretLeaves)
{
    const auto starts = FillWithLists({{kHeading, "INT. HALL - DAY"}, {kCast, ""}, {OBElement::kCharacter, "JOHN"}});
    // These are the steps of Idle, written out because Idle would move the caret out of the list.
    Text().SetSelection(OBRangeSpec(starts[1]), 0);
    mClock.Advance(500ms);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Paragraph(starts[1]), "");
    Idle();
    EXPECT_EQ(Paragraph(starts[1]), "(JOHN)");
}

TEST_F(OBAutoCastListProcessorTest, TurningGenerationOnFillsEveryListAtTheNextPass)
{
    Settings().mAutoCastListGenerate = false;
    const auto starts = FillWithLists({{kHeading, "INT. HALL - DAY"}, {kCast, ""}, {OBElement::kCharacter, "JOHN"},
                              {kHeading, "EXT. YARD - DAY"}, {kCast, ""}, {OBElement::kCharacter, "MARY"}});
    Idle();
    EXPECT_EQ(All(), "INT. HALL - DAY\r\rJOHN\rEXT. YARD - DAY\r\rMARY");
    // No text is edited between the two passes; the changed setting alone must bring both lists up
    // to date, each with the speaker of its own scene.
    Settings().mAutoCastListGenerate = true;
    Idle();
    EXPECT_EQ(All(), "INT. HALL - DAY\r(JOHN)\rJOHN\rEXT. YARD - DAY\r(MARY)\rMARY");
    EXPECT_EQ(starts.size(), 6U);
}

TEST_F(OBAutoCastListProcessorTest, OneUndoTakesBackACueAndTheListItChanged)
{
    const auto starts = FillWithLists({{kHeading, "INT. HALL - DAY"}, {kCast, "(JOHN)"}, {OBElement::kCharacter, "JOHN"}});
    Idle();
    // Forgets the steps of filling, so that the single Undo below can only reach what comes after.
    mUndo.Clear();
    {
        // The group closes before the idle pass, so the list changes after the typing has ended,
        // and one Undo must still take back both.
        const StUndoGroup typing(Text(), 1);
        Text().InsertText("\rMARY", OBRangeSpec(Text().TextLength()), false, false);
        // The last character lies in the new paragraph, so JOHN's paragraph keeps its own element.
        SetType(Text().TextLength() - 1, OBElement::kCharacter);
    }
    Idle();
    EXPECT_EQ(Paragraph(starts[1]), "(JOHN, MARY)");
    mUndo.Undo();
    EXPECT_EQ(All(), "INT. HALL - DAY\r(JOHN)\rJOHN");
}

} // namespace
