// Locked pages: their labels, locking, editing and how they follow edits, over a text whose pages are given.
#include "Common/script-text/pagination/OBLockedPageMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Layout = OBLockedPageText::Layout;
using Labels = std::vector<std::string>;

Labels LabelsOf(const OBLockedPageMgr& locked)
{
    Labels labels;
    for (const OBPageRun& run : locked.GetRuns())
        labels.push_back(run.GetPageNumber());
    return labels;
}

// A text whose page breaks are set by hand, so page locking can be tested without a layout. Pages
// count from 0, and mStarts must ascend because PageOfOffset stops at the first later start.
class PagedText : public OBLockedPageText {
public:
    std::vector<std::int32_t> mStarts;
    std::int32_t mLength = 0;
    OBGenericRange<std::int32_t> mSelection;
    std::int32_t mFirstPageNumber = 1;
    // Collects the ranges the manager reports as needing a new layout or drawing, oldest first.
    // Tests look at the last one.
    std::vector<OBGenericRange<std::int32_t>> mInvalidated;

    std::int32_t PageCount() override { return static_cast<std::int32_t>(mStarts.size()); }
    std::int32_t PageStart(std::int32_t page) override
    {
        // The page after the last one answers the length of the text, so the end of a page can be
        // had as the start of the next.
        return page < PageCount() ? mStarts[static_cast<std::size_t>(page)] : mLength;
    }
    std::int32_t PageOfOffset(std::int32_t offset, Layout) override
    {
        // With starts 0, 100 and 200, offset 199 gives page 1 and offset 200 gives page 2. Offsets
        // past the end stay on the last page, and a text without pages gives 0.
        std::int32_t page = 0;
        while (page + 1 < PageCount() && mStarts[static_cast<std::size_t>(page) + 1] <= offset)
            ++page;
        return page;
    }
    std::int32_t TextLength() const override { return mLength; }
    OBGenericRange<std::int32_t> Selection() const override { return mSelection; }
    std::int32_t FirstPageNumber() const override { return mFirstPageNumber; }
    std::int32_t RevisionIndexOfPage(std::int32_t) override { return -1; }
    void InvalidateRange(OBGenericRange<std::int32_t> range) override { mInvalidated.push_back(range); }
};

class OBLockedPageMgrTest : public testing::Test {
protected:
    // The manager works on mText itself, so pages a test changes later are seen without another
    // SetText.
    void SetUp() override { mLocked.SetText(mText); }

    // Pages of 100 characters each.
    void SetPages(std::int32_t pages)
    {
        mText.mStarts.clear();
        for (std::int32_t page = 0; page < pages; ++page)
            mText.mStarts.push_back(page * 100);
        mText.mLength = pages * 100;
    }

    // Text typed or removed at a position, and the pages as the layout then breaks them.
    void Edit(std::int32_t position, std::int32_t delta, std::vector<std::int32_t> starts)
    {
        // The length and the breaks are already the new ones when the manager hears of the edit.
        // Note that ShiftRuns takes the change first and the position second; a removal is a
        // negative change.
        mText.mLength += delta;
        mText.mStarts = std::move(starts);
        mLocked.ShiftRuns(delta, position);
    }

    // Locked pages 1, 2, 3 with page 2 grown by two pages and locked again.
    void LockWithTwoAddedPages()
    {
        // The runs start at 0, 100 and 200. Typing 200 characters at 150 moves the third to 400,
        // and the breaks at 200 and 300 have no run until the second lock gives them 2A and 2B.
        // The text is then 500 long with five runs.
        SetPages(3);
        mLocked.LockPages();
        Edit(150, 200, {0, 100, 200, 300, 400});
        mLocked.LockPages();
    }

    // Declared before mLocked so that it is destroyed after the manager that refers to it.
    PagedText mText;
    OBLockedPageMgr mLocked;
};

TEST_F(OBLockedPageMgrTest, LockingLabelsEveryPageFromTheFirstPageNumber)
{
    SetPages(3);
    mText.mFirstPageNumber = 5;
    mLocked.LockPages();
    EXPECT_EQ(LabelsOf(mLocked), (Labels{"5", "6", "7"}));
    EXPECT_EQ(mLocked.GetRuns()[2].GetPosition(), 200);
    EXPECT_FALSE(mLocked.HasAddedPages());
}

TEST_F(OBLockedPageMgrTest, PagesAddedInsideALockedPageAreLetteredAndUnlockRemovesOnlyThem)
{
    LockWithTwoAddedPages();
    EXPECT_EQ(LabelsOf(mLocked), (Labels{"1", "2", "2A", "2B", "3"}));
    EXPECT_EQ(mLocked.GetRuns()[4].GetPosition(), 400);
    EXPECT_TRUE(mLocked.HasAddedPages());

    mLocked.Unlock(OBLockedPageMgr::UnlockScope::AddedPages);
    EXPECT_EQ(LabelsOf(mLocked), (Labels{"1", "2", "3"}));
    // With no lettered pages left, the same request goes one step further and unlocks the plain
    // pages too.
    mLocked.Unlock(OBLockedPageMgr::UnlockScope::AddedPages);
    EXPECT_FALSE(mLocked.HasLockedPages());
}

TEST_F(OBLockedPageMgrTest, APageAddedBeforeAnExistingAddedPageGetsALowerCaseMark)
{
    SetPages(3);
    mLocked.LockPages();
    Edit(150, 100, {0, 100, 200, 300});
    mLocked.LockPages();
    // This moves 2A from 200 to 300 and leaves an unlocked page at 200, between 2 and 2A. The name
    // 2B would put it out of order and 2A must keep its name, so the newcomer becomes 2aA.
    Edit(150, 100, {0, 100, 200, 300, 400});
    mLocked.LockPages();
    EXPECT_EQ(LabelsOf(mLocked), (Labels{"1", "2", "2aA", "2A", "3"}));
}

TEST_F(OBLockedPageMgrTest, AddedPagesPastZGoOnAsSpreadsheetColumns)
{
    SetPages(2);
    mLocked.LockPages();
    std::vector<std::int32_t> starts;
    for (std::int32_t page = 0; page < 29; ++page)
        starts.push_back(page * 100);
    // The run of page 2 moves from 100 to 2800, which leaves 27 new pages inside page 1. The first
    // 26 use up A to Z and the last one becomes 1AA.
    Edit(50, 2700, starts);
    mLocked.LockPages();
    const Labels labels = LabelsOf(mLocked);
    ASSERT_EQ(labels.size(), 29u);
    EXPECT_EQ(labels[26], "1Z");
    EXPECT_EQ(labels[27], "1AA");
    EXPECT_EQ(labels[28], "2");
}

TEST_F(OBLockedPageMgrTest, EmptiedPagesJoinTheirLabelsToANeighbour)
{
    struct Case {
        const char* name;
        std::int32_t position;
        Labels expected;
        std::vector<std::int32_t> startsAfter;
    };
    // Removing 100 characters leaves two runs at one offset, or the last run at the end of the
    // text. The emptied page's label goes to the page before it, or to the page after it when the
    // first page is emptied. In the last case run 3 sits at 200, the new length, so page 2 becomes
    // "2-3".
    const Case cases[] = {
        {"second page", 100, {"1-2", "3"}, {0, 100}},
        {"first page", 0, {"1-2", "3"}, {0, 100}},
        {"last page", 200, {"1", "2-3"}, {0, 100}},
    };
    for (const Case& emptied : cases) {
        SCOPED_TRACE(emptied.name);
        // A new manager for each case keeps joined labels from carrying over into the next.
        OBLockedPageMgr locked;
        locked.SetText(mText);
        SetPages(3);
        locked.LockPages();
        mText.mLength -= 100;
        mText.mStarts = emptied.startsAfter;
        locked.ShiftRuns(-100, emptied.position);
        EXPECT_EQ(LabelsOf(locked), emptied.expected);
        EXPECT_EQ(locked.GetRuns()[1].GetPosition(), 100);
    }
}

TEST_F(OBLockedPageMgrTest, JoinedLabelsSpanEveryEmptiedPage)
{
    SetPages(4);
    mLocked.LockPages();
    // The runs at 200 and 300 both fall back to 100, so pages 2 and 3 are empty together and page
    // 1 takes in both labels.
    Edit(100, -200, {0, 100});
    EXPECT_EQ(LabelsOf(mLocked), (Labels{"1-3", "4"}));
}

TEST_F(OBLockedPageMgrTest, OnlyRunsAfterTheEditMove)
{
    SetPages(3);
    mLocked.LockPages();
    // The edit is exactly at the start of page 2. That run stays put, so the new text belongs to
    // page 2, and the run at 200 moves to 207.
    Edit(100, 7, {0, 100, 207});
    EXPECT_EQ(mLocked.GetRuns()[1].GetPosition(), 100);
    EXPECT_EQ(mLocked.GetRuns()[2].GetPosition(), 207);
    // The removed stretch, 150 to 230, covers the run at 207. It stops at 150, the place of the
    // edit, and not at 207 less 80, which would be 127.
    Edit(150, -80, {0, 100, 150});
    EXPECT_EQ(mLocked.GetRuns()[2].GetPosition(), 150);
}

TEST_F(OBLockedPageMgrTest, UnlockedPagesAreLabelledAfterTheLockedPageBefore)
{
    SetPages(3);
    mLocked.LockPages();
    // Nothing is locked again after these edits. The runs are at 0, 100 and 400, while the breaks
    // at 200, 300 and 500 are without one.
    Edit(150, 200, {0, 100, 200, 300, 400});
    Edit(450, 100, {0, 100, 200, 300, 400, 500});
    EXPECT_EQ(mLocked.PageLabelAt(250, Layout::AsItStands), "2A");
    EXPECT_EQ(mLocked.PageLabelAt(399, Layout::AsItStands), "2B");
    EXPECT_EQ(mLocked.PageLabelAt(400, Layout::AsItStands), "3");
    // No locked page follows offset 500, so the new page there takes the next plain number and not
    // a letter.
    EXPECT_EQ(mLocked.PageLabelAt(550, Layout::AsItStands), "4");

    // Labels are matched without regard to case, and the answer is the offset where the page
    // starts, not its index.
    EXPECT_EQ(mLocked.PageForLabel("2b"), 300);
    EXPECT_EQ(mLocked.PageForLabel("4"), 500);
    // A number the script never reaches finds the end.
    EXPECT_EQ(mLocked.PageForLabel("99"), 600);
}

TEST_F(OBLockedPageMgrTest, AnEmptyListAnswersEmptyValues)
{
    EXPECT_EQ(mLocked.PageLabelAt(0, Layout::AsItStands), "");
    EXPECT_FALSE(mLocked.IsLockedPageStart(0));
    EXPECT_EQ(mLocked.NextBoundary(0, {0, 100}), -1);
    EXPECT_EQ(mLocked.RevisionLevelAt(0), -1);
    mLocked.Unlock(OBLockedPageMgr::UnlockScope::All);
    mLocked.ShiftRuns(-10, 0);
    EXPECT_FALSE(mLocked.HasLockedPages());
}

TEST_F(OBLockedPageMgrTest, BoundariesAreTheStartsOfEveryRunButTheFirst)
{
    SetPages(4);
    mLocked.LockPages();
    EXPECT_TRUE(mLocked.IsLockedPageStart(200));
    EXPECT_FALSE(mLocked.IsLockedPageStart(201));
    // The answer is the first boundary after the first argument that also lies inside the range.
    // The run at 0 is not a boundary, so even -1 gives 100. The end of the range is excluded: from
    // 100 within 0 to 200 there is none, which is answered by -1.
    EXPECT_EQ(mLocked.NextBoundary(-1, {0, 400}), 100);
    EXPECT_EQ(mLocked.NextBoundary(100, {0, 400}), 200);
    EXPECT_EQ(mLocked.NextBoundary(0, {150, 400}), 200);
    EXPECT_EQ(mLocked.NextBoundary(0, {0, 200}), 100);
    EXPECT_EQ(mLocked.NextBoundary(100, {0, 200}), -1);
}

TEST_F(OBLockedPageMgrTest, DeleteAtALockedPageStartIsReported)
{
    SetPages(3);
    mLocked.LockPages();
    struct Case {
        std::int32_t key;
        OBGenericRange<std::int32_t> selection;
        bool reported;
    };
    // Backspace counts with the caret right at a page's start, forward delete with the caret one
    // character before it. The start of the text has no page before it to join. A selection is not
    // reported, even one that ends on the boundary.
    const Case cases[] = {
        {OBLockedPageMgr::kDeleteKey, {100, 100}, true},
        {OBLockedPageMgr::kForwardDeleteKey, {99, 99}, true},
        {OBLockedPageMgr::kForwardDeleteKey, {100, 100}, false},
        {OBLockedPageMgr::kDeleteKey, {0, 0}, false},
        {OBLockedPageMgr::kDeleteKey, {100, 101}, false},
        {OBLockedPageMgr::kDeleteKey, {99, 100}, false},
        {0x20001, {100, 100}, false},
    };
    for (const Case& key : cases) {
        mText.mSelection = key.selection;
        EXPECT_EQ(mLocked.KeyRemovesBoundary(key.key), key.reported)
            << std::hex << key.key << " at " << std::dec << key.selection.mStart << "-" << key.selection.mEnd;
    }
}

TEST_F(OBLockedPageMgrTest, AddingAPageBoundaryNumbersOnAtItsLevel)
{
    LockWithTwoAddedPages();
    mText.mSelection = {350, 350};
    // Offset 350 is inside 2B, which runs from 300 to 400. The new page continues at that lettered
    // level as 2C, and the page 3 after it keeps its number.
    mLocked.AddPageAt(350);
    const std::vector<OBPageRun>& runs = mLocked.GetRuns();
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[4].GetPosition(), 350);
    EXPECT_EQ(runs[4].GetLockLevel(), 1);
    EXPECT_EQ(runs[4].GetPageNumber(), "2C");
    EXPECT_EQ(runs[5].GetPageNumber(), "3");
    EXPECT_EQ(mText.mInvalidated.back(), (OBGenericRange<std::int32_t>{350, 350}));

    // A run already starts here, so the second request adds nothing.
    mLocked.AddPageAt(350);
    EXPECT_EQ(mLocked.GetRuns().size(), 6u);
    // Offset 480 is inside page 3, a plain page, so the number that follows is 4 and not a letter.
    mLocked.AddPageAt(480);
    EXPECT_EQ(mLocked.GetRuns().back().GetPageNumber(), "4");
}

TEST_F(OBLockedPageMgrTest, RemovingAPageLowersTheIndexesAfterItButNeverRemovesTheFirst)
{
    LockWithTwoAddedPages();
    // Offset 50 belongs to the first page, whose run has to stay because the runs must start the
    // text. The call answers false and changes nothing.
    EXPECT_FALSE(mLocked.RemovePageAt(50));
    EXPECT_EQ(mLocked.GetRuns().size(), 5u);

    EXPECT_TRUE(mLocked.RemovePageAt(250));
    EXPECT_EQ(LabelsOf(mLocked), (Labels{"1", "2", "2B", "3"}));
    // Removing 2A lowers the index of 2B from 1 to 0, yet its label stays as it was locked. Page 3
    // is on the plain level and keeps index 2.
    EXPECT_EQ(mLocked.GetRuns()[2].GetLevelIndex(), 0);
    EXPECT_EQ(mLocked.GetRuns()[3].GetLevelIndex(), 2);
}

TEST_F(OBLockedPageMgrTest, RenumberingFromAPageLocksTheRestAfterIt)
{
    LockWithTwoAddedPages();
    // Page 2 holds offset 150 and keeps its number. The pages at 200, 300 and 400 after it become
    // 3, 4 and 5, so no letters are left.
    mLocked.RenumberFrom(150);
    EXPECT_EQ(mLocked.PageLabelAt(250, Layout::AsItStands), "3");
    EXPECT_EQ(mLocked.PageLabelAt(450, Layout::AsItStands), "5");
    EXPECT_FALSE(mLocked.HasAddedPages());
    EXPECT_EQ(mText.mInvalidated.back(), (OBGenericRange<std::int32_t>{0, 500}));
}

TEST_F(OBLockedPageMgrTest, RelockMovesTheChosenPageToTheSelection)
{
    LockWithTwoAddedPages();
    mText.mSelection = {180, 180};
    Labels shown;
    // Builds a chooser that notes the labels it was offered and answers a fixed row, with nullopt
    // for no choice. The row is captured by value because the inner lambda is used after this call
    // has returned.
    const auto choose = [&shown](std::optional<std::size_t> row) {
        return [&shown, row](const Labels& labels) {
            shown = labels;
            return row;
        };
    };
    EXPECT_EQ(mLocked.Relock(150, choose(std::nullopt)), OBLockedPageMgr::RelockResult::Cancelled);
    // The list begins with the page holding the position, so row 0 here is page 2 and not page 1.
    EXPECT_EQ(shown, (Labels{"2", "2A", "2B", "3"}));
    // A row beyond the four offered counts as no choice.
    EXPECT_EQ(mLocked.Relock(150, choose(9)), OBLockedPageMgr::RelockResult::Cancelled);
    EXPECT_EQ(mLocked.Relock(0, choose(0)), OBLockedPageMgr::RelockResult::RefusedFirstPage);
    EXPECT_EQ(mLocked.GetRuns()[0].GetPosition(), 0);

    // Row 1 is 2A, the run with index 2. It moves from 200 to the selection at 180, still between
    // page 2 at 100 and 2B at 300.
    EXPECT_EQ(mLocked.Relock(150, choose(1)), OBLockedPageMgr::RelockResult::Moved);
    EXPECT_EQ(mLocked.GetRuns()[2].GetPosition(), 180);
    EXPECT_EQ(mText.mInvalidated.back(), (OBGenericRange<std::int32_t>{0, 500}));
}

TEST_F(OBLockedPageMgrTest, AFixedLabelReplacesTheLabelOfThePageHoldingThePosition)
{
    SetPages(3);
    mLocked.LockPages();
    mLocked.SetLabelAt(150, "2 bis");
    EXPECT_EQ(mLocked.PageLabelAt(199, Layout::AsItStands), "2 bis");
    EXPECT_EQ(mLocked.PageForLabel("2 BIS"), 100);
}

TEST_F(OBLockedPageMgrTest, RunsReadFromAFileAreKeptOnlyWhenTheyFitTheText)
{
    SetPages(3);
    // Runs are made without a label, so the numbers have to be worked out from index and level
    // once the runs are accepted.
    const auto run = [](std::int32_t position, std::int32_t index, std::int32_t level) {
        return OBPageRun(position, index, level, "");
    };
    struct Case {
        const char* name;
        std::vector<OBPageRun> runs;
        bool kept;
    };
    // A run at -1 is dropped without spoiling the rest, so the first case keeps three of its four
    // runs. Any other misfit empties the whole list: with a text of 300 characters, 301 is too
    // far, and a level may not go from 0 straight to 2.
    const Case cases[] = {
        {"sound", {run(0, 0, 0), run(100, 0, 1), run(-1, 5, 0), run(200, 1, 0)}, true},
        {"past the text", {run(0, 0, 0), run(301, 1, 0)}, false},
        {"not ascending", {run(0, 0, 0), run(200, 1, 0), run(100, 2, 0)}, false},
        {"not starting the text", {run(10, 0, 0), run(100, 1, 0)}, false},
        {"skipping a level", {run(0, 0, 0), run(100, 0, 2)}, false},
        {"unnumbered", {run(0, 0, 0), run(100, -1, 0)}, false},
    };
    for (const Case& read : cases) {
        SCOPED_TRACE(read.name);
        OBLockedPageMgr locked;
        locked.SetRuns(read.runs);
        locked.SetText(mText);
        EXPECT_EQ(locked.AcceptReadRuns(mText.mLength), read.kept);
        EXPECT_EQ(locked.GetRuns().size(), read.kept ? 3u : 0u);
    }
    OBLockedPageMgr locked;
    locked.SetRuns(cases[0].runs);
    locked.SetText(mText);
    ASSERT_TRUE(locked.AcceptReadRuns(mText.mLength));
    // Index 0 on level 1 is the first lettered page after page 1, hence 1A.
    EXPECT_EQ(locked.GetRuns()[1].GetPageNumber(), "1A");
}

} // namespace
