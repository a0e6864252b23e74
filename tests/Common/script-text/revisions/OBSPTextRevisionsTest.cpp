// Revisions in a script's text: the stamp typed text takes, the revision levels of pages and lines, the marks drawn
// beside lines, and what undo puts back beside the characters.
#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/OBOmbrelTxeUndo.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextDrawHooks.h"
#include "Common/script-text/revisions/OBTxeRevisedText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "tests/Common/OBScriptFixture.h"

#include <gtest/gtest.h>

namespace {

// Two sets whose index and ID differ: Blue is index 0 with ID 1, Pink is index 1 with ID 3. The
// current set and the levels of pages and ranges are indices. Stamps on text, deletions and line
// marks are IDs. An expected 1 therefore means Pink as a level but Blue as a stamp.
class OBSPTextRevisionsTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mText = mScript->GetText();
        // Sets already in the script would shift the indices that the tests count on.
        Revisions().GetRevisions().clear();
        AddSet("Blue", 1, "*");
        AddSet("Pink", 3, "#");
    }

    OBRevisionMgr& Revisions() { return mText->Data().Data().mRevisionMgr; }
    // Sets are appended, so the order of the calls fixes the index of each one.
    void AddSet(const std::string& name, std::int32_t id, const std::string& mark)
    {
        OBRevisionObject set;
        set.SetName(name);
        set.SetID(id);
        set.SetMark(mark);
        Revisions().GetRevisions().push_back(set);
    }
    // Types at the offset in the set at that index, or with revision mode off for -1.
    void TypeIn(std::int32_t setIndex, const std::string& typed, std::int32_t offset = -1)
    {
        // The mode stays as set here after the call, so later edits in the same test run under it.
        // Passing -1 leaves the current set's index as it was.
        Revisions().SetRevisionMode(setIndex >= 0);
        if (setIndex >= 0)
            Revisions().SetCurrentRevisionIndex(setIndex);
        const std::int32_t at = offset < 0 ? mText->TextLength() : offset;
        mText->SetSelection(OBRangeSpec(at), 0);
        Insert(mText->EngineDocument(), typed, at);
    }
    // Gives the ID of the set stamped on one character, or 0 for text that carries none. The
    // offset must lie before the end of the text, since the range covers the character after it.
    std::int32_t StampAt(std::int32_t offset)
    {
        OBStyleRunIterator runs(*mText, OBRangeSpec(offset, offset + 1));
        return runs.Next().StyleClass();
    }

    OBSPText* mText = nullptr;
};

// "plain " fills 0 to 5 and "pink" 6 to 9. The dashes typed at 8 split the pink run, leaving "pi"
// at 6, "--" at 8 and "nk" at 10.
TEST_F(OBSPTextRevisionsTest, TypedTextCarriesTheCurrentSetInRevisionModeAndNothingOtherwise)
{
    TypeIn(-1, "plain ");
    TypeIn(1, "pink");
    TypeIn(-1, "--", 8);

    EXPECT_EQ(StampAt(0), 0);
    EXPECT_EQ(StampAt(6), 3);
    EXPECT_EQ(StampAt(8), 0) << "typed inside revised text with the mode off";
    EXPECT_EQ(StampAt(10), 3);
}

TEST_F(OBSPTextRevisionsTest, SwitchingTheModeWhileTheCaretStaysCountsFromTheNextKeystroke)
{
    // Sends single bytes without setting the selection in between. TypeIn would place the caret
    // again before typing, and that is the step this test has to do without.
    const auto typeKeys = [&](const std::string& keys) {
        for (const char key : keys) {
            const auto byte = static_cast<std::uint8_t>(key);
            txeInsertTyped(mText->EngineDocument(), &byte, 1, -1, kTxeInputTyped, 0, kTxeDrawNone);
        }
    };
    TypeIn(1, "ab");
    Revisions().SetRevisionMode(false);
    typeKeys("cd");
    Revisions().SetRevisionMode(true);
    typeKeys("ef");

    // The text is "abcdef", with each pair typed under one mode, so offsets 1, 2 and 4 fall in the
    // first, second and third pair.
    EXPECT_EQ(StampAt(1), 3);
    EXPECT_EQ(StampAt(2), 0);
    EXPECT_EQ(StampAt(4), 3);
}

// "three " takes 0 to 5 in Pink, "one " 6 to 9 in Blue and "none" the rest. Each range starts one
// run later, so the level falls from 1 to 0 to -1, where -1 means no revision. IsRevisionUsed
// takes IDs instead.
TEST_F(OBSPTextRevisionsTest, TheHighestRevisionInARangeIsTheHighestSetIndex)
{
    TypeIn(1, "three ");
    TypeIn(0, "one ");
    TypeIn(-1, "none");

    const OBTxeRevisedText revised(*mText);
    EXPECT_EQ(Revisions().HighestRevisionInRange(revised, {0, mText->TextLength()}), 1);
    EXPECT_EQ(Revisions().HighestRevisionInRange(revised, {6, mText->TextLength()}), 0);
    EXPECT_EQ(Revisions().HighestRevisionInRange(revised, {10, mText->TextLength()}), -1);
    EXPECT_TRUE(mText->IsRevisionUsed(1));
    EXPECT_TRUE(mText->IsRevisionUsed(3));
    EXPECT_FALSE(mText->IsRevisionUsed(2));
}

TEST_F(OBSPTextRevisionsTest, APageCountsItsRevisedTextItsDeletionsAndTheLastFullRevision)
{
    TypeIn(-1, "Old ");
    EXPECT_EQ(PageRevisionIndex(*mText, 0), -1);

    // Set ID 1 at offset 2. No character is stamped yet, so the page's level of 0, Blue's index,
    // comes from the deletion alone.
    mText->DeletionMgr().AddDeletion(1, 2);
    EXPECT_EQ(PageRevisionIndex(*mText, 0), 0);

    TypeIn(1, "new");
    EXPECT_EQ(PageRevisionIndex(*mText, 0), 1);

    // With the deletions gone, only the stamps could still raise the page's level, and they hold
    // ID 3, which the next step takes away from Pink.
    mText->DeletionMgr().AssignRuns({});
    Revisions().GetRevisions()[1].SetID(7);  // the stamps now name no set
    EXPECT_EQ(PageRevisionIndex(*mText, 0), -1);
    // A full revision gives the page its index, 1, though neither the text nor a deletion there
    // names a known set.
    Revisions().GetRevisions()[1].SetFullRevision(true);
    EXPECT_EQ(PageRevisionIndex(*mText, 0), 1);
}

// The first line with its return is 12 characters, so it covers 0 up to 12 and the second starts
// at 12. The mark is a set's ID, or -1 for none.
TEST_F(OBSPTextRevisionsTest, ALineIsMarkedByItsRunsElseByTheTextDeletedFromIt)
{
    TypeIn(-1, "First line.\rSecond line.");
    const std::int32_t end = mText->TextLength();
    OBDeletionMgr& deletions = mText->DeletionMgr();

    EXPECT_EQ(LineRevisionMark(*mText, 0, 12), -1);
    deletions.AddDeletion(3, 4);
    EXPECT_EQ(LineRevisionMark(*mText, 0, 12), 3) << "a line that only lost text";
    EXPECT_EQ(LineRevisionMark(*mText, 12, end), -1);

    // This point equals the end of the last line's range, which a plain half-open test would leave
    // out.
    deletions.AddDeletion(1, end);
    EXPECT_EQ(LineRevisionMark(*mText, 12, end), 1) << "a deletion at the text's end marks the last line";

    // The draw state is what the runs drawn on the line have left behind. It wins over the
    // deletion with ID 1, and reading the mark resets it to -1 so that it can't carry over to the
    // next line.
    mText->SetRevisionDrawState(3);
    EXPECT_EQ(LineRevisionMark(*mText, 12, end), 3) << "the runs drawn on the line come first";
    EXPECT_EQ(mText->RevisionDrawState(), -1);
}

TEST_F(OBSPTextRevisionsTest, TheMarkBesideALineDependsOnWhichSetsAndMarksAreShown)
{
    AddSet("Red", 5, "+");
    Revisions().SetCurrentRevisionIndex(1);  // ID 3
    struct Case {
        const char* name;
        bool showAllMarks;
        bool comparison;
        std::int32_t mark;
        std::string drawn;
    };
    // Pink, ID 3, is current. Blue's mark needs every mark shown, and ID 9 belongs to no set, so
    // it has nothing to draw even then. The comparison mark draws its bar just in a comparison
    // text.
    const Case cases[] = {
        {"the current set", false, false, 3, "#"},
        {"another set", false, false, 1, ""},
        {"another set with every mark shown", true, false, 1, "*"},
        {"a set that is gone", true, false, 9, ""},
        {"a comparison's colours", false, true, kOBComparisonLineMark, "|"},
        {"a comparison's colours outside a comparison", false, false, kOBComparisonLineMark, ""},
        {"set 5, not shown, in a comparison", false, true, 5, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Revisions().SetShowAllMarks(test.showAllMarks);
        // A new script for each case, so that marking one as a comparison doesn't reach the cases
        // after it. It takes over the fixture's sets, as the marks are looked up there.
        OBScript script;
        OBSPText& text = test.comparison ? *script.GetText() : *mText;
        if (test.comparison) {
            text.MarkAsComparisonText();
            text.Data().Data().mRevisionMgr = Revisions();
        }
        EXPECT_EQ(LineMarginMark(text, test.mark, 0), test.drawn);
    }
}

// From x 10 the points step by 2 while y swings between 19 and 21, one to either side of the end's
// 20. A full step from 18 would reach 20, past the end at 19, so the last point is the end itself.
// A width of 1 leaves just the start and the end.
TEST(OBSPTextZigzag, StepsTwoAcrossAndTwoTowardTheEndsHeightAndEndsAtTheEnd)
{
    EXPECT_EQ(ZigzagPoints({10, 20}, {19, 20}),
              (std::vector<OBGenericPoint<int>>{{10, 19}, {12, 21}, {14, 19}, {16, 21}, {18, 19}, {19, 20}}));
    EXPECT_EQ(ZigzagPoints({10, 20}, {11, 20}), (std::vector<OBGenericPoint<int>>{{10, 19}, {11, 20}}));
}

TEST_F(OBSPTextRevisionsTest, UndoPutsBackTheParagraphRunsLockedPagesAndDeletionPointsOfItsStep)
{
    TypeIn(-1, "ABCDEF\rGHIJKL");
    OBSPTextData::Stored& stored = mText->Data().Data();
    // The return is at 6, so the second paragraph covers 7 up to 13, and the second locked page
    // starts with it.
    stored.mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1"), OBPageRun(7, 1, 0, "2")});
    mText->ParagraphDataMgr().SetRunAt(OBSPParagraphRun({7, 13}, "1", "", "", 0, "", 0), 7);
    mText->DeletionMgr().AddDeletion(1, 9);

    // The step has to exist before the delete, since it must bring back the runs as they stood
    // before it.
    std::unique_ptr<OBTxeUndo> step = mText->NewUndoObject(3);
    step->Add(OBTxeUndo::kDeletion, 1, 4);
    Revisions().SetRevisionMode(true);
    mText->DeleteRange(OBRangeSpec(1, 4));
    // Deleting in revision mode leaves a deletion point of its own, next to the one that was at 9.
    // Undo has to drop the new point and return the old one to 9, after three characters in front
    // of it went and came back.
    ASSERT_EQ(mText->DeletionMgr().GetRuns().size(), 2u);

    const std::unique_ptr<OBUndoObject> redo = step->Execute();
    EXPECT_EQ(mText->TextLength(), 13);
    EXPECT_TRUE(stored.mLockedPageMgr.IsLockedPageStart(7));
    EXPECT_EQ(mText->ParagraphDataMgr().FindRunAt(8)->GetRange(), (OBGenericRange<int>{7, 13}));
    ASSERT_EQ(mText->DeletionMgr().GetRuns().size(), 1u);
    EXPECT_EQ(mText->DeletionMgr().GetRuns()[0].GetOffset(), 9);
}

TEST_F(OBSPTextRevisionsTest, UndoingTypingInRevisionModePutsTheDeletionPointsBackAsTheyWere)
{
    // Declared before the script, so it is destroyed after it.
    OBUndoMgr undo;
    OBScript script(&undo);
    OBSPText& text = *script.GetText();
    Insert(text.EngineDocument(), "abcdef");
    script.GetDeletionMgr().AddDeletion(1, 4);
    text.Data().Data().mRevisionMgr.SetRevisionMode(true);
    text.SetSelection(OBRangeSpec(2), 0);
    {
        // The group closes with this block, which makes the typing one step before Undo is called.
        StUndoGroup typing(text, 1);
        text.TypeText("xyz");
    }
    // Three characters typed at 2 push the point from 4 to 7.
    ASSERT_EQ(script.GetDeletionMgr().GetRuns().at(0).GetOffset(), 7);

    // Revision mode is still on while undo removes "xyz", yet that removal must not leave a
    // deletion point as a delete by the writer would.
    undo.Undo();
    EXPECT_EQ(text.TextLength(), 6);
    ASSERT_EQ(script.GetDeletionMgr().GetRuns().size(), 1u) << "taking the typing back deleted nothing of the writer's";
    EXPECT_EQ(script.GetDeletionMgr().GetRuns().at(0).GetOffset(), 4);
    undo.Redo();
    ASSERT_EQ(script.GetDeletionMgr().GetRuns().size(), 1u);
    EXPECT_EQ(script.GetDeletionMgr().GetRuns().at(0).GetOffset(), 7);
    // Drops the steps while the text they refer to still exists.
    undo.Clear();
}

TEST_F(OBSPTextRevisionsTest, TheScriptsOwnActionsAreNamedFromItsOwnList)
{
    struct Case {
        std::int32_t kind;
        OBStringResID name;
    };
    // Kinds 1008 and 1011 get their names from the "Ombrel" strings, while 12 and 1 get theirs
    // from "Core".
    const Case cases[] = {{1008, {"Ombrel", 24}}, {1011, {"Ombrel", 25}}, {12, {"Core", 31}}, {1, {"Core", 17}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        EXPECT_EQ(mText->NewUndoObject(test.kind)->GetName(), OBGetResString(test.name));
    }
    EXPECT_EQ(OBGetResString({"Ombrel", 24}), "Element");
    EXPECT_EQ(OBGetResString({"Ombrel", 25}), "Clear Revision Marks");
}

TEST_F(OBSPTextRevisionsTest, APageBreakAndSpaceBeforeInAScriptAreNamedForWhatTheyDid)
{
    EXPECT_EQ(mText->NewUndoObject(19)->GetName(), "Page Break");
    EXPECT_EQ(mText->NewUndoObject(22)->GetName(), "Space Before");
}

} // namespace
