// The revision sets: the current set, lookups by ID and name, full revisions and the highest set in a range.
#include "Common/script-text/revisions/OBRevisionMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

OBRevisionObject Set(const std::string& name, std::int32_t id, bool full = false)
{
    OBRevisionObject set;
    set.SetName(name);
    set.SetID(id);
    set.SetFullRevision(full);
    return set;
}

// Hands out revised stretches from a fixed list, so that the range search can be tested without a
// script document.
class StampedText : public OBRevisedText {
public:
    explicit StampedText(std::vector<OBRevisedRun> runs) : mRuns(std::move(runs)) {}

    // Returns the first stretch ending after the position, so the list must be in ascending order.
    // Position 15 gives the stretch 10 to 20, which it lies in, while 20 already gives 30 to 40.
    // No value means that nothing revised follows.
    std::optional<OBRevisedRun> NextRevisedRun(std::int32_t position) const override
    {
        for (const OBRevisedRun& run : mRuns)
            if (run.mEnd > position)
                return run;
        return std::nullopt;
    }

private:
    std::vector<OBRevisedRun> mRuns;
};

TEST(OBRevisionMgrTest, AnEmptyManagerMakesRedAsItsCurrentSet)
{
    OBRevisionMgr revisions;
    EXPECT_EQ(revisions.GetLocation(), 558);
    // Asking for the current set is enough to fill the empty list; the size checked at the end
    // shows that the later calls add no second one.
    const OBRevisionObject* current = revisions.CurrentRevision();
    EXPECT_EQ(current->GetName(), "Red");
    EXPECT_EQ(current->GetID(), 1);
    EXPECT_EQ(current->GetMark(), "*");
    EXPECT_EQ(current->GetColor(), OBRevisionObject::FirstSetColor());
    EXPECT_EQ(revisions.GetCurrentRevisionIndex(), 0);
    EXPECT_EQ(revisions.GetRevisions().size(), 1u);
}

TEST(OBRevisionMgrTest, ACurrentIndexOutsideTheSetsIsRepairedToTheFirst)
{
    // 3 is the first index past three sets, 5 lies further out and -1 below them. Each round takes
    // a new manager, so that one repair cannot hide the next, and the sets themselves must survive
    // it.
    for (const std::int32_t stored : {5, 3, -1}) {
        OBRevisionMgr revisions;
        revisions.GetRevisions() = {Set("Blue", 2), Set("Pink", 3), Set("Yellow", 4)};
        revisions.SetCurrentRevisionIndex(stored);
        EXPECT_EQ(revisions.GetCurrentRevisionIndex(), 0) << stored;
        EXPECT_EQ(revisions.GetRevisions().size(), 3u);
    }
    OBRevisionMgr revisions;
    revisions.GetRevisions() = {Set("Blue", 2), Set("Pink", 3)};
    revisions.SetCurrentRevisionIndex(1);
    EXPECT_EQ(revisions.CurrentRevision()->GetName(), "Pink");
}

TEST(OBRevisionMgrTest, LookupsFindTheFirstMatchAndNeverThrow)
{
    OBRevisionMgr revisions;
    // The first and last sets share an ID and differ in name by case alone. The ID lookup
    // therefore has to stop at index 0, and the name lookup has to tell "Blue" from "blue".
    revisions.GetRevisions() = {Set("Blue", 2), Set("Pink", 3), Set("blue", 2)};
    EXPECT_EQ(revisions.RevisionIDAt(1), 3);
    EXPECT_EQ(revisions.RevisionIDAt(3), -1);
    EXPECT_EQ(revisions.RevisionIDAt(-1), -1);
    EXPECT_EQ(revisions.IndexOfRevisionID(2), 0);
    EXPECT_EQ(revisions.IndexOfRevisionID(7), -1);
    EXPECT_EQ(revisions.FindRevisionByID(2), &revisions.GetRevisions()[0]);
    EXPECT_EQ(revisions.FindRevisionByID(7), nullptr);
    EXPECT_EQ(revisions.FindRevisionByName("blue"), &revisions.GetRevisions()[2]);
    EXPECT_EQ(revisions.FindRevisionByName("BLUE"), nullptr);
}

TEST(OBRevisionMgrTest, TheLastFullRevisionIsSearchedFromTheEnd)
{
    OBRevisionMgr revisions;
    EXPECT_EQ(revisions.LastFullRevision(), nullptr);
    revisions.GetRevisions() = {Set("Blue", 2), Set("Pink", 3), Set("Yellow", 4)};
    // Without a full revision the index says so with -1, but the set itself falls back to the
    // first one; null comes back just for an empty list, as above.
    EXPECT_EQ(revisions.LastFullRevisionIndex(), -1);
    EXPECT_EQ(revisions.LastFullRevision(), &revisions.GetRevisions()[0]);

    // Two full sets: the search from the end passes over Yellow and stops at Pink, index 1, before
    // it reaches Blue.
    revisions.GetRevisions() = {Set("Blue", 2, true), Set("Pink", 3, true), Set("Yellow", 4)};
    EXPECT_EQ(revisions.LastFullRevisionIndex(), 1);
    EXPECT_EQ(revisions.LastFullRevision()->GetName(), "Pink");
}

TEST(OBRevisionMgrTest, TheHighestSetInARangeIsTheHighestIndexNotTheHighestID)
{
    OBRevisionMgr revisions;
    revisions.GetRevisions() = {Set("Blue", 1), Set("Pink", 3)};
    // The last stretch carries ID 9, which belongs to neither set. Over the whole text it is
    // passed over and the answer is 1, the index of ID 3.
    const StampedText text({{10, 20, 3}, {30, 40, 1}, {50, 60, 9}});
    struct Case {
        OBGenericRange<std::int32_t> range;
        std::int32_t highest;
    };
    // Ranges and stretches both exclude their ends, so {40, 50} touches neither the stretch ending
    // at 40 nor the one starting at 50.
    const Case cases[] = {
        {{0, 100}, 1},
        {{25, 45}, 0},
        {{15, 25}, 1}, // a range starting inside a revised stretch counts it
        {{40, 50}, -1},
        {{45, 100}, -1}, // an ID that names no set
    };
    for (const Case& range : cases)
        EXPECT_EQ(revisions.HighestRevisionInRange(text, range.range), range.highest)
            << range.range.mStart << "-" << range.range.mEnd;
}

} // namespace
