// Making dual dialogue from two speeches of a script and turning it back into paragraphs.
#include "tests/Common/OBScriptFixture.h"
#include "tests/support/ScriptedResponder.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/base/OBUndoMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tests fill a script through Fill, make or expand a block through OBEmbeddedDualDialogue, then
// compare the plain text, in which a block reads as "[]". RecordUndo swaps in a script that
// reports to mUndo, so it has to come before Fill, whose text would otherwise go with the old
// script.
class OBDualDialogueEditingTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mScript->CompleteElements();
    }
    void RecordUndo()
    {
        mScript = std::make_unique<OBScript>(&mUndo);
        mScript->CompleteElements();
    }
    // The undo steps hold engine memory.
    void TearDown() override
    {
        // mScript belongs to the base and holds the address of mUndo, which is destroyed before
        // the base's members, so both are let go here and not left to the destructors.
        mUndo.Clear();
        mScript.reset();
        OBScriptFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    static std::string All(OBTxeText& text) { return text.GetText(OBRangeSpec(0, text.TextLength()), false, false); }
    // The paragraphs with their element types, each given as (type, text).
    void Fill(const std::vector<std::pair<std::int32_t, std::string>>& paragraphs)
    {
        // The whole text goes in at once, with a return between paragraphs, and the elements
        // follow paragraph by paragraph. "ANN" and "Go." give "ANN\rGo." with starts 0 and 4.
        std::string characters;
        for (const auto& [type, text] : paragraphs)
            characters += (characters.empty() ? "" : "\r") + text;
        Text().InsertString(characters, OBRangeSpec(0));
        std::int32_t start = 0;
        for (const auto& [type, text] : paragraphs) {
            mScript->SetElementOfRange(*Text().Elements().FindByType(type), OBRangeSpec(start), true);
            start += static_cast<std::int32_t>(text.size()) + 1;
        }
    }
    // Only for a block at offset 0; the tests with a paragraph in front look at offset 5 instead.
    OBEmbeddedDualDialogue Object() { return OBEmbeddedDualDialogue(&Text(), Text().EmbeddedRefAt(0).Item()); }
    void ExpectAlert(std::int32_t message, std::int32_t position)
    {
        const std::string before = All(Text());
        const std::size_t asked = mResponder.Asked().size();
        // The answer has to be queued before the call that asks. The count of questions then shows
        // that exactly one alert came up, and the last check that a refusal leaves the text as it
        // was.
        mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        EXPECT_FALSE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), position));
        ASSERT_EQ(mResponder.Asked().size(), asked + 1);
        EXPECT_EQ(mResponder.LastAsked().mMessage, OBGetResString({"Ombrel", message}));
        EXPECT_EQ(All(Text()), before);
    }

    static constexpr std::int32_t kCharacter = OBElement::kCharacter;
    static constexpr std::int32_t kDialogue = OBElement::kDialogue;
    static constexpr std::int32_t kAction = OBElement::kAction;

    OBUndoMgr mUndo;
    ScriptedResponder mResponder;
};

TEST_F(OBDualDialogueEditingTest, TwoCuesInARowPutOnlyTheFirstOnTheLeftAndTheMarkBeforeActionStays)
{
    RecordUndo();
    Fill({{kCharacter, "ANN"}, {kCharacter, "BOB"}, {kDialogue, "Hi."}, {kAction, "They go."}});
    // Offset 1 is inside "ANN", so the cue need not be addressed by its start. The second cue ends
    // the left speech though no dialogue came between, leaving "ANN" alone on the left.
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 1));
    EXPECT_EQ(All(Text()), "[]\rThey go.");
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{0, 2}));
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(0)), OBElement::kGeneral);
    const OBEmbeddedDualDialogue dual = Object();
    EXPECT_EQ(All(dual.GetLeftText()), "ANN");
    EXPECT_EQ(All(dual.GetRightText()), "BOB\rHi.");

    // One Undo has to bring back all three paragraphs, so removing the text and inserting the
    // block must stay in a single step.
    mUndo.Undo();
    EXPECT_EQ(All(Text()), "ANN\rBOB\rHi.\rThey go.") << "one undo";
    mUndo.Redo();
    EXPECT_EQ(All(Text()), "[]\rThey go.");
    EXPECT_EQ(All(Object().GetRightText()), "BOB\rHi.");
}

TEST_F(OBDualDialogueEditingTest, ASecondSpeechToTheEndTakesTheWholeRestAndExpandsBack)
{
    RecordUndo();
    Fill({{kCharacter, "ANN"}, {kDialogue, "Go."}, {kCharacter, "BOB"}, {kDialogue, "No."}});
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 0));
    EXPECT_EQ(All(Text()), "[]");
    EXPECT_EQ(All(Object().GetRightText()), "BOB\rNo.");

    OBEmbeddedDualDialogue::Expand(Text(), 0);
    EXPECT_EQ(All(Text()), "ANN\rGo.\rBOB\rNo.");
    // In "ANN\rGo.\rBOB\rNo." the second cue starts at 4 + 4 = 8 and its dialogue at 8 + 4 = 12.
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(8)), kCharacter);
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(12)), kDialogue);
}

// The block stands between the General element's indents. Each paragraph expanded, and the one before the block, has
// its element with that element's indents and space before, wherever the block stands, whether the writer expanded
// it or output took it apart once again; the block is put back between the General indents.
TEST_F(OBDualDialogueEditingTest, ExpandedParagraphsAndTheOneBeforeKeepTheirElementsAndFormats)
{
    // Four passes: the block as the last paragraph and before another one, each with both ways of
    // taking it apart.
    for (const bool atEnd : {true, false})
        for (const bool forOutput : {false, true}) {
            const std::string where = std::string(atEnd ? "at the end" : "before action") +
                                      (forOutput ? ", for output" : "");
            RecordUndo();
            // Right indents are kept from the page's right edge: a page of letter paper holds the elements'.
            Text().SetFrame({0, 0, 612, 792});
            // Each script has elements of its own.
            const OBElement& general = *Text().Elements().FindByType(OBElement::kGeneral);
            std::vector<std::pair<std::int32_t, std::string>> paragraphs{
                {kAction, "Out."}, {kCharacter, "ANN"}, {kDialogue, "Go."}, {kCharacter, "BOB"}, {kDialogue, "No."}};
            if (!atEnd)
                paragraphs.emplace_back(kAction, "In.");
            Fill(paragraphs);
            // Offset 5 is the start of "ANN", after the four characters of "Out." and a return;
            // the block stands there afterwards.
            ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 5));
            EXPECT_TRUE(mScript->HasParagraphFormatOf(general, 5)) << where;
            if (forOutput) {
                // Apart, together, apart: the second Begin shows that a block put back can be
                // opened again with its formats whole.
                Text().BeginDualDialogueOutput();
                Text().EndDualDialogueOutput();
                Text().BeginDualDialogueOutput();
            } else
                OBEmbeddedDualDialogue::Expand(Text(), 5);
            // Expanding must give back exactly the paragraphs that were filled in, so the same
            // list serves to locate them.
            std::int32_t start = 0;
            for (const auto& [type, text] : paragraphs) {
                const OBElement& element = *Text().Elements().FindByType(type);
                EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(start)), type) << text << ", " << where;
                EXPECT_EQ(Text().SpaceBeforeLines(OBRangeSpec(start)), element.GetParagraphSpec().GetSpaceBefore())
                    << text << ", " << where;
                EXPECT_TRUE(mScript->HasParagraphFormatOf(element, start)) << text << ", " << where;
                start += static_cast<std::int32_t>(text.size()) + 1;
            }
            // Puts the blocks back, so after an output pass the block is at offset 5 again and has
            // the General format.
            Text().EndDualDialogueOutput();
            if (forOutput) {
                EXPECT_TRUE(mScript->HasParagraphFormatOf(general, 5)) << where;
            }
            // Each pass makes its own script, so the steps of this one are cleared before the
            // script they belong to goes away.
            mUndo.Clear();
            mScript.reset();
        }
}

// Printing and comparing take blocks apart and put them back; a block made in revision mode stays marked, in memory
// and in the binary form.
TEST_F(OBDualDialogueEditingTest, ABlockMadeInRevisionModeKeepsItsStampThroughOutputAndTheBinaryForm)
{
    RecordUndo();
    Fill({{kAction, "Out."}, {kCharacter, "ANN"}, {kDialogue, "Go."}, {kCharacter, "BOB"}, {kDialogue, "No."}});
    // Switched on after Fill, so the typed text predates revision mode. The check on range 0 to 4,
    // "Out.", confirms that its stamp differs from the block's.
    Text().Data().Data().mRevisionMgr.SetRevisionMode(true);
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 5));
    const std::optional<std::int32_t> stamp = Text().RevisionStampOf(OBRangeSpec(5, 7));
    ASSERT_TRUE(stamp.has_value());
    ASSERT_NE(stamp, Text().RevisionStampOf(OBRangeSpec(0, 4)));

    Text().BeginDualDialogueOutput();
    Text().EndDualDialogueOutput();
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(5, 7)), stamp) << "after output";
    SaveAndReadAgain(Text());
    ASSERT_EQ(Text().EmbeddedRefAt(5).Type(), OBEmbeddedDualDialogue::kType);
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(5, 7)), stamp) << "read back";
}

TEST_F(OBDualDialogueEditingTest, ExpandingAnEmptyRightColumnInsertsNoMark)
{
    RecordUndo();
    auto left = std::make_unique<OBTxeText>(nullptr, nullptr);
    left->InsertString("ANN", gSelectionRangeSpec);
    Text().InsertString("x", OBRangeSpec(0));
    // Goes in before the "x", with "ANN" on the left and nothing on the right. Expanding joins the
    // left text straight to "x", with no return for the missing column.
    Text().InsertEmbeddedRef(
        OBEmbeddedDualDialogue(Text(), std::move(left), std::make_unique<OBTxeText>(nullptr, nullptr)), 0);
    OBEmbeddedDualDialogue::Expand(Text(), 0);
    EXPECT_EQ(All(Text()), "ANNx");
}

// Closing a document clears its undo history after the text has released what it still holds.
TEST_F(OBDualDialogueEditingTest, MakingThenExpandingSurvivesClearingTheUndoHistory)
{
    RecordUndo();
    Fill({{kCharacter, "ANN"}, {kDialogue, "Go."}, {kCharacter, "BOB"}, {kDialogue, "No."}, {kAction, "Out."}});
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 0));
    OBEmbeddedDualDialogue::Expand(Text(), 0);
    EXPECT_EQ(All(Text()), "ANN\rGo.\rBOB\rNo.\rOut.");
    // The reverse of TearDown's order, with the text gone before the steps that recorded changes
    // to it. TearDown then finds both already empty.
    mScript.reset();
    mUndo.Clear();
}

TEST_F(OBDualDialogueEditingTest, AnotherParagraphOrAMissingSecondCueShowsItsAlertAndChangesNothing)
{
    // The paragraphs start at 0, 6, 10, 14 and 24. Offset 0 is an action and gives 538. Offsets 7
    // and 25 are cues without a partner: after ANN an action comes before the next cue, and after
    // BOB the text ends.
    Fill({{kAction, "Rain."}, {kCharacter, "ANN"}, {kDialogue, "Go."}, {kAction, "She goes."}, {kCharacter, "BOB"}});
    ExpectAlert(538, 0);
    ExpectAlert(539, 7);
    ExpectAlert(539, 25);
}

} // namespace
