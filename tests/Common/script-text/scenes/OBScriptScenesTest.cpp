/*
 * Checks a script's list of scenes: how it is built from heading paragraphs, when it is rebuilt,
 * and how scenes are inserted, deleted, measured and selected through it. Typing leaves the list
 * as it is until a pause, so tests either call SceneListChanged or UpdateSceneListNow, or move a
 * hand-set clock and run the loop. Many tests share a text of some lead-in and four scenes.
 * Expected ranges are worked out from the paragraphs themselves, apart from the list.
 */
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBScriptCmdHandler.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "Core/Common/base/OBClock.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <map>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Counts notifications by name. Looking up a name that was never posted gives 0, so tests can
// compare counts directly.
class Posts : public OBObserver {
public:
    void Notify(const OBNotification& notification) override { ++counts[notification.GetName()]; }
    std::map<std::string, int> counts;
};

class OBScriptScenesTest : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        // The hand clock is already in force here, because the fixture's members are constructed
        // before SetUp runs.
        Scheduler::Instance().NoteUserActivity();
    }
    void TearDown() override
    {
        OBNotificationCenter::Instance().RemoveObserver(&mPosts, "");
        ScriptParagraphsFixture::TearDown();
    }

    void Listen(const std::string& name) { OBNotificationCenter::Instance().AddObserver(&mPosts, name, nullptr); }
    // Moving the clock makes waiting work due but does not run it; the loop does that. Both happen
    // here, so a test sees the results as soon as the call returns.
    void Advance(OBClock::Time by)
    {
        mClock.Advance(by);
        RunLoop::Instance().RunUntilIdle();
    }
    // Lead-in text, then four scenes.
    std::vector<std::int32_t> FillFourScenes()
    {
        // The scenes start at at[1], at[3], at[5] and at[6], and scene 2 is a heading with nothing
        // under it. The list is updated before returning, so scene indexes can be used at once.
        auto at = Fill({{kAction, "Lead in."}, {kHeading, "INT. ONE"}, {kAction, "First."}, {kHeading, "INT. TWO"},
                        {kAction, "Second."}, {kHeading, "INT. THREE"}, {kHeading, "INT. FOUR"}, {kAction, "Last."}});
        mScript->SceneListChanged();
        return at;
    }
    // Goes through the script's scene list and reads the text at each scene's offset, so after an
    // edit it is only as current as that list. The paragraph mark is left out.
    std::vector<std::string> Headings()
    {
        std::vector<std::string> headings;
        for (auto scene = mScript->ScenesBegin(); scene != mScript->ScenesEnd(); ++scene)
            headings.push_back(Text().GetText(
                OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(scene->Offset())), false, false));
        return headings;
    }
    OBSPParagraphRun& RunOf(std::int32_t offset)
    {
        OBAbstractParagraphRun* run = Text().ParagraphDataMgr().InsertRunAt(offset);
        run->SetRange(Text().GetParagraphRange(offset));
        return dynamic_cast<OBSPParagraphRun&>(*run);
    }

    // Declared before the substitute that refers to it, so it is constructed first and destroyed
    // last.
    OBHandClock mClock;
    StClockSubstitute mSubstitute{mClock};
    Posts mPosts;
};

// With no scenes a lookup by index gives an invalid reference whose range is None, without
// failing, and a lookup by offset gives -1.
TEST_F(OBScriptScenesTest, AnEmptyTextHasNoScenes)
{
    mScript->SceneListChanged();
    EXPECT_EQ(mScript->GetSceneCount(), 0);
    EXPECT_EQ(mScript->SceneIndexOfParagraph(0), -1);
    EXPECT_FALSE(mScript->GetScene(0).IsValid());
    EXPECT_EQ(mScript->GetSceneStart(-1), -1);
    EXPECT_EQ(mScript->GetScene(0).Range(), OBGenericRange<int>::None());
}

TEST_F(OBScriptScenesTest, EachOffsetBelongsToTheSceneWhoseRangeHoldsItAndLeadInTextToNone)
{
    const auto at = FillFourScenes();
    ASSERT_EQ(mScript->GetSceneCount(), 4);
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR"}));
    // An offset before the first heading gives the scene count, here 4, and not -1, which is the
    // answer for an empty list. Callers must check for both. The offset at the text's end belongs
    // to the last scene.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {0, 4}, {at[1] - 1, 4}, {at[1], 0}, {at[2] + 3, 0}, {at[3], 1}, {at[5] + 1, 2},
        {at[6], 3}, {at[7] + 2, 3}, {Text().TextLength(), 3}};
    for (const auto& [offset, scene] : cases)
        EXPECT_EQ(mScript->SceneIndexOfParagraph(offset), scene) << offset;
    EXPECT_EQ(mScript->GetSceneStart(2), at[5]);
    EXPECT_EQ(mScript->FindScene(mScript->GetScene(2)), 2);
    // A reference into the scene's heading but not at its start names no scene, and the result is
    // again the count.
    EXPECT_EQ(mScript->FindScene(OBParagraphRef(&Text(), at[5] + 1)), 4);
    Text().SetSelection(OBRangeSpec(at[4] + 1), 0);
    EXPECT_EQ(mScript->SceneIndexAtSelection(), 1);
}

// The text ends with a return, so an empty paragraph follows it. Made a heading, it is a scene
// with an empty range at the text's end, and that offset now belongs to it and not to the scene
// before.
TEST_F(OBScriptScenesTest, AnEmptyHeadingAfterTheLastMarkIsASceneAtTheTextsEnd)
{
    Fill({{kHeading, "INT. ONE"}, {kAction, "First."}}, true);
    const std::int32_t end = Text().TextLength();
    SetType(end, kHeading);
    mScript->SceneListChanged();

    ASSERT_EQ(mScript->GetSceneCount(), 2);
    EXPECT_EQ(mScript->GetScene(1).Offset(), end);
    EXPECT_EQ(mScript->GetScene(1).Range(), (OBGenericRange<int>{end, end}));
    EXPECT_EQ(mScript->SceneIndexOfParagraph(end), 1);
}

// Expected from the paragraphs read one by one: each heading paragraph, the empty one after a last mark too, starts a
// scene that runs to the next heading or the text's end, and its heading stops before its mark.
TEST_F(OBScriptScenesTest, EveryHeadingParagraphStartsASceneWhateverStandsAroundIt)
{
    constexpr std::int32_t kCue = OBElement::kCharacter;
    const std::vector<std::pair<Paragraphs, bool>> scripts{
        {{{kHeading, "INT. A"}}, false},
        {{{kHeading, "INT. A"}, {kHeading, "INT. B"}, {kHeading, ""}, {kHeading, "EXT. C"}}, true},
        {{{kAction, "Lead."}, {0, "none"}, {kHeading, "INT. A"}, {kCue, "ANA"}, {kHeading, "INT. B"}}, false},
        {{{kAction, "Lead."}, {kHeading, "INT. A"}, {kAction, "x"}, {kAction, "y"}, {kHeading, "INT. B"}}, true},
        {{{kAction, "No scene."}, {kAction, ""}}, true},
    };
    for (const auto& [paragraphs, finalMark] : scripts) {
        // The same script is used for every shape, so the text is emptied before each one is
        // filled in.
        Text().DeleteText(OBDocumentRangeSpec());
        Fill(paragraphs, finalMark);
        mScript->SceneListChanged();
        std::vector<OBGenericRange<int>> expectedHeadings;
        std::int32_t start = 0;
        for (const auto& [type, characters] : Contents()) {
            const auto length = static_cast<std::int32_t>(characters.size());
            if (type == kHeading)
                expectedHeadings.push_back({start, start + length});
            // One is added for the paragraph's return. "INT. A" at 0 therefore has the heading
            // range 0 to 6, and the next paragraph starts at 7.
            start += length + 1;
        }
        const std::string shape = All();
        ASSERT_EQ(mScript->GetSceneCount(), static_cast<std::int32_t>(expectedHeadings.size())) << shape;
        for (std::size_t index = 0; index < expectedHeadings.size(); ++index) {
            const auto scene = static_cast<std::int32_t>(index);
            // A scene ends where the next expected heading starts, and the last one at the text's
            // end.
            const std::int32_t end = index + 1 < expectedHeadings.size() ? expectedHeadings[index + 1].mStart
                                                                         : Text().TextLength();
            EXPECT_EQ(mScript->GetScene(scene).Range(), (OBGenericRange<int>{expectedHeadings[index].mStart, end}))
                << shape << " scene " << index;
            EXPECT_EQ(mScript->HeadingRange(scene), expectedHeadings[index]) << shape << " scene " << index;
        }
    }
}

TEST_F(OBScriptScenesTest, ABurstOfTypingRebuildsTheListOnceWhenTheWriterPauses)
{
    Fill({{kHeading, "INT. ONE"}, {kAction, "First."}});
    mScript->SceneListChanged();
    // Listening begins after the first rebuild, so its notification is not counted.
    Listen(kScriptChanged);
    Text().SetSelection(OBRangeSpec(0), 0);

    // The return typed at 0 makes an empty paragraph at the top, which becomes a heading. The list
    // should now have two scenes, but it still says one until the pause.
    Text().TypeText("\r");
    SetType(0, kHeading);
    for (const char* typed : {"E", "X", "T"})
        Text().TypeText(typed);
    EXPECT_EQ(mScript->GetSceneCount(), 1);
    EXPECT_EQ(mPosts.counts[kScriptChanged], 0);

    Advance(1s);
    EXPECT_EQ(mPosts.counts[kScriptChanged], 1);
    EXPECT_EQ(mScript->GetSceneCount(), 2);
    // More time without typing must not bring a second rebuild.
    Advance(5s);
    EXPECT_EQ(mPosts.counts[kScriptChanged], 1);
}

// Typing leaves a rebuild waiting. The explicit call does the work and must also cancel the
// waiting one, or the count would reach 2 after the pause.
TEST_F(OBScriptScenesTest, ARebuildAtOnceTakesThePlaceOfThePendingOne)
{
    Fill({{kHeading, "INT. ONE"}});
    Listen(kScriptChanged);
    Text().TypeText("X");
    mScript->SceneListChanged();
    EXPECT_EQ(mPosts.counts[kScriptChanged], 1);
    Advance(2s);
    EXPECT_EQ(mPosts.counts[kScriptChanged], 1);
}

TEST_F(OBScriptScenesTest, DeletingScenesOneAndThreeDeletesThoseTwo)
{
    FillFourScenes();
    // Scene 1 is listed twice and must be deleted once. The references were taken before any
    // deletion, so removing one scene must not make another point at the wrong text: the scenes
    // left are those at 0 and 2.
    mScript->DeleteScenes({mScript->GetScene(1), mScript->GetScene(3), mScript->GetScene(1)});
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ONE", "INT. THREE"}));
    EXPECT_EQ(All(), "Lead in.\rINT. ONE\rFirst.\rINT. THREE");
}

TEST_F(OBScriptScenesTest, UndoingAClearOfScenesGivesBackEachParagraphsElementAndTheSceneList)
{
    // Covers one scene, scenes apart from each other, the last scene, and all of them, where only
    // the lead-in is left.
    const std::vector<std::vector<std::int32_t>> cases{{1}, {0, 2}, {3}, {1, 3}, {0, 1, 2, 3}};
    for (const std::vector<std::int32_t>& indices : cases) {
        SCOPED_TRACE(::testing::PrintToString(indices));
        Text().DeleteRange(OBDocumentRangeSpec());
        FillFourScenes();
        // Without this, filling the text would leave steps in the history; now the one Undo below
        // takes back the clear.
        mUndo.Clear();
        const Paragraphs before = Contents();
        const std::vector<std::string> headings = Headings();
        OBScript::SceneList scenes;
        for (const std::int32_t index : indices)
            scenes.push_back(mScript->GetScene(index));
        OBScriptCmdHandler(*mScript).ClearScenes(scenes);
        const Paragraphs cleared = Contents();
        mUndo.Undo();
        // The list rebuild after an edit waits for a pause, so it is forced before the headings
        // are compared. Contents reads the text and does not need it.
        mScript->UpdateSceneListNow();
        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(Headings(), headings);
        mUndo.Redo();
        EXPECT_EQ(Contents(), cleared);
        // A second Undo after the Redo shows that the redo step made a full record too, and not
        // just the first edit.
        mUndo.Undo();
        EXPECT_EQ(Contents(), before);
    }
}

// Removing the last scene also removes the return that ended the paragraph before it. That
// paragraph is the heading of scene 2, and its title, summary and colour must stay with it when
// its end changes.
TEST_F(OBScriptScenesTest, DeletingTheLastSceneLeavesNoEmptyParagraphAndThePreviousSceneItsProperties)
{
    const auto at = FillFourScenes();
    OBSPParagraphRun& run = RunOf(at[5]);
    run.SetSceneTitle("Three");
    run.SetSceneSummary("They meet.");
    run.SetColorIndex(2);

    mScript->DeleteScene(3);

    EXPECT_EQ(All(), "Lead in.\rINT. ONE\rFirst.\rINT. TWO\rSecond.\rINT. THREE");
    // The run is looked up again instead of using the earlier reference, since deleting text may
    // change the stored runs.
    const OBSPParagraphRun* kept = mScript->GetScene(2).FindRun();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetSceneTitle(), "Three");
    EXPECT_EQ(kept->GetSceneSummary(), "They meet.");
    EXPECT_EQ(kept->GetColorIndex(), 2);
}

// The title is put on the scene that gets pushed down: it must move from index 1 to index 2 and
// not stay with the new empty heading.
TEST_F(OBScriptScenesTest, InsertingAndAddingScenesGiveEmptyHeadings)
{
    const auto at = FillFourScenes();
    RunOf(at[3]).SetSceneTitle("Two");

    mScript->InsertSceneBefore(1);
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ONE", "", "INT. TWO", "INT. THREE", "INT. FOUR"}));
    ASSERT_NE(mScript->GetScene(2).FindRun(), nullptr);
    EXPECT_EQ(mScript->GetScene(2).FindRun()->GetSceneTitle(), "Two");

    mScript->AddSceneAtEnd();
    EXPECT_EQ(mScript->GetSceneCount(), 6);
    // The new scene is an empty paragraph after the last return, so it starts at the text's end,
    // and the six characters before it are "Last." with its return.
    EXPECT_EQ(mScript->GetScene(5).Offset(), Text().TextLength());
    EXPECT_EQ(Text().GetText(OBRangeSpec(Text().TextLength() - 6, Text().TextLength()), false, false), "Last.\r");
}

// With four scenes, 4 is one past the last. Inserting before it is refused as well; a scene at the
// end is made with AddSceneAtEnd. The text is compared to show that the check comes before any
// edit.
TEST_F(OBScriptScenesTest, ASceneEditPastTheLastSceneIsRefusedAndChangesNothing)
{
    FillFourScenes();
    const std::string before = All();
    EXPECT_THROW(mScript->InsertSceneBefore(4), OBAssert);
    EXPECT_THROW(mScript->DeleteScene(4), OBAssert);
    EXPECT_THROW(mScript->DeleteScene(-1), OBAssert);
    EXPECT_EQ(All(), before);
}

TEST_F(OBScriptScenesTest, SetElementOfRangePostsEachNotificationOncePerParagraph)
{
    const auto at = Fill({{kAction, "One."}, {kAction, "Two."}, {kAction, "Three."}, {kAction, "Four."}});
    for (const std::string& name : {kTextChanged, kCheckMaxScrollChanged, kElementChanged})
        Listen(name);

    // The range starts inside the first paragraph and ends inside the third. Each paragraph it
    // touches is changed whole, which gives three of each notification, and the fourth is left
    // out.
    mScript->SetElementOfRange(Element(OBElement::kDialogue), OBRangeSpec(at[0] + 1, at[2] + 1), false);

    EXPECT_EQ(mPosts.counts[kTextChanged], 3);
    EXPECT_EQ(mPosts.counts[kCheckMaxScrollChanged], 3);
    EXPECT_EQ(mPosts.counts[kElementChanged], 3);
}

// Each paragraph lacks a different parenthesis: "(beat" gets the closing one and "beat)" the
// opening one. Changing the first to dialogue takes both away again.
TEST_F(OBScriptScenesTest, AParentheticalGetsOnlyTheParenthesisItLacks)
{
    const auto at = Fill({{kAction, "(beat"}, {kAction, "beat)"}});
    mScript->SetElementOfRange(Element(OBElement::kParenthetical), OBRangeSpec(0, Text().TextLength()), false);
    EXPECT_EQ(All(), "(beat)\r(beat)");
    mScript->SetElementOfRange(Element(OBElement::kDialogue), OBRangeSpec(at[0]), false);
    EXPECT_EQ(All(), "beat\r(beat)");
}

TEST_F(OBScriptScenesTest, SceneLengthsAreWrittenForEachSceneAfterTheLeadInAndPassedOverOnReading)
{
    const auto at = FillFourScenes();
    OBMemObject memory;
    {
        OBODataStream output(memory);
        mScript->WriteSceneLengths(output);
        // A value after the scene data. Reading it back as 42 at the end shows that
        // ReadSceneLengths consumed exactly what was written, and so leaves the stream right for
        // what follows.
        output.WriteLong(42);
    }
    memory.SetPosition(0);
    OBIDataStream input(memory);
    std::vector<std::string> lengths;
    OBStreamObjectVector<std::string> strings(lengths);
    input.ReadObject(strings);
    // The lead-in has a length of its own at position 0, so scene n is at n + 1, as with scene 2
    // at position 3. The page labels after the "PAGE" marker have no lead-in entry and are indexed
    // by scene directly.
    EXPECT_EQ(lengths.size(), 5u);
    EXPECT_EQ(lengths[0], SceneLengthText({0, at[1]}, Text()));
    EXPECT_EQ(lengths[3], mScript->GetScene(2).LengthText());
    OBString marker;
    input.ReadStringNonEmpty(marker);
    EXPECT_EQ(marker, "PAGE");
    input.ReadObject(strings);
    ASSERT_EQ(lengths.size(), 4u);
    for (std::int32_t scene = 0; scene < 4; ++scene)
        EXPECT_EQ(lengths[static_cast<std::size_t>(scene)], mScript->GetScene(scene).PageLabel());

    memory.SetPosition(0);
    OBIDataStream again(memory);
    mScript->ReadSceneLengths(again);
    std::int32_t after = 0;
    again.ReadLong(after);
    EXPECT_EQ(after, 42);
}

// The expected set is made separately and compared by size and name, which also shows that the old
// elements are gone. A style sheet ID that is not null shows that each element has been prepared
// for use in this text.
TEST_F(OBScriptScenesTest, ResettingTheElementsGivesANewScriptsSetInPlaceOfTheOldAndPreparesIt)
{
    OBElementList defaults;
    OBScript::MakeDefaultElements(defaults);
    mScript->ResetElementsToDefaults();

    const std::vector<OBElement>& elements = mScript->GetElements().GetElements();
    ASSERT_EQ(elements.size(), defaults.GetElements().size());
    for (std::size_t index = 0; index < elements.size(); ++index) {
        EXPECT_EQ(elements[index].GetName(), defaults.GetElements()[index].GetName());
        EXPECT_FALSE(elements[index].GetParagraphSpec().GetStyleSheetID().IsNull()) << elements[index].GetName();
    }
    EXPECT_FALSE(mScript->HasLockedPages());
    Text().Data().Data().mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1")});
    EXPECT_TRUE(mScript->HasLockedPages());
}

// The listener is registered for any sender, so it needs nothing from the script after the reset.
TEST_F(OBScriptScenesTest, DestroyingTheScriptSaysSo)
{
    Listen(kScriptDestroyed);
    mScript.reset();
    EXPECT_EQ(mPosts.counts[kScriptDestroyed], 1);
}

// Compares the collected scenes with a plain rule for every start and stop in the text. The scene
// holding the start counts, and so does each one that starts after it and before the stop. From 10
// to 27 only the scene at 9 is expected, because the next starts at 27; with a stop of 28 both
// are.
TEST_F(OBScriptScenesTest, TheScenesARangeTouchesAreThoseOfTheListWhoseRangesReachIntoIt)
{
    Fill({{kAction, "Lead in."}, {kHeading, "INT. A"}, {kAction, "One."}, {kAction, "More."}, {kHeading, "EXT. B"},
          {kAction, "Two."}, {kHeading, "INT. C"}});
    mScript->UpdateSceneListNow();
    std::vector<OBGenericRange<int>> listed;
    for (auto scene = mScript->ScenesBegin(); scene != mScript->ScenesEnd(); ++scene)
        listed.push_back(scene->Range());
    const std::int32_t end = Text().TextLength();
    for (std::int32_t start = 0; start <= end; ++start) {
        for (std::int32_t stop = start; stop <= end; ++stop) {
            SCOPED_TRACE(std::to_string(start) + " to " + std::to_string(stop));
            std::vector<std::int32_t> expected;
            for (const OBGenericRange<int>& scene : listed) {
                // A scene does not hold its own end, except where that is the text's end: no other
                // scene follows there, so the last one takes that offset.
                const bool holdsStart = scene.mStart <= start && (start < scene.mEnd || scene.mEnd == end);
                if (holdsStart || (start < scene.mStart && scene.mStart < stop))
                    expected.push_back(scene.mStart);
            }
            OBScript::SceneList scenes;
            mScript->CollectScenes(scenes, OBRangeSpec(OBGenericRange<int>{start, stop}));
            std::vector<std::int32_t> found;
            for (const OBParagraphRef& scene : scenes)
                found.push_back(scene.Range().mStart);
            EXPECT_EQ(found, expected);
        }
    }
}

} // namespace
