// Deletion points: how they follow edits, when one is recorded, and how they are found, removed and written.
#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/OBSPTextEditTracking.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Pairs hold the offset first and the set's ID second, the reverse of AddDeletion's arguments.
// They keep the stored order, so a plain comparison checks the order too.
Points PointsOf(const OBDeletionMgr& deletions)
{
    Points points;
    for (const OBDeletionRun& run : deletions.GetRuns())
        points.emplace_back(run.GetOffset(), run.GetRevisionID());
    return points;
}

TEST(OBDeletionMgrTest, PointsFollowInsertionsAndDeletions)
{
    struct Case {
        std::int32_t delta;
        std::vector<OBDeletionRun> before;
        Points expected;
    };
    // Removing 5 characters at 100 pulls 103, inside the removed text, back to 100 and moves 110
    // to 105. Inserting 3 at 100 leaves the point at 100 where it is but moves 101 to 104. Points
    // go in from the highest offset down and are expected from the lowest up, with set 3 ahead of
    // set 2 where both land on 100.
    const Case cases[] = {
        {-5, {{110, 1}, {103, 2}, {100, 3}, {50, 4}}, {{50, 4}, {100, 3}, {100, 2}, {105, 1}}},
        {3, {{110, 1}, {101, 2}, {100, 3}, {50, 4}}, {{50, 4}, {100, 3}, {104, 2}, {113, 1}}},
    };
    for (const Case& edit : cases) {
        OBDeletionMgr deletions;
        deletions.AssignRuns(edit.before);
        deletions.AdjustForEdit(edit.delta, 100);
        EXPECT_EQ(PointsOf(deletions), edit.expected) << edit.delta;
    }
}

TEST(OBDeletionMgrTest, ADeletionIsRecordedOncePerPlaceAndSet)
{
    OBDeletionMgr deletions;
    deletions.AddDeletion(2, 40);
    deletions.AddDeletion(2, 40);
    EXPECT_EQ(PointsOf(deletions), (Points{{40, 2}}));
    // The same place may hold one point for each set, so another ID adds a point where a repeated
    // one did not.
    deletions.AddDeletion(3, 40);
    EXPECT_EQ(deletions.GetRuns().size(), 2u);
    // Set 2's point is found behind set 3's at the same place.
    deletions.AddDeletion(2, 40);
    deletions.AddDeletion(1, 10);
    deletions.AddDeletion(1, 90);
    // The order of the two points at 40 is left open here; the next line checks that the highest
    // offset comes last.
    EXPECT_THAT(PointsOf(deletions), testing::UnorderedElementsAreArray(Points{{10, 1}, {40, 2}, {40, 3}, {90, 1}}));
    EXPECT_EQ(deletions.GetRuns().back().GetOffset(), 90);
}

TEST(OBDeletionMgrTest, AnEditRecordsAPointOnlyForTextRemovedInRevisionMode)
{
    OBRevisionMgr revisions;
    OBDeletionMgr deletions;
    deletions.AssignRuns({{50, 1}});

    // With revision mode off the edits just move the point: 50 - 5 = 45, then 45 + 8 = 53.
    OBSPTextTrackEdit(deletions, revisions, 10, -5);
    OBSPTextTrackEdit(deletions, revisions, 10, 8);
    EXPECT_EQ(PointsOf(deletions), (Points{{53, 1}}));

    revisions.SetRevisionMode(true);
    revisions.GetRevisions() = {OBRevisionObject(), OBRevisionObject()};
    // The ID differs from the index 1 on purpose, to show that the recorded point carries the ID.
    revisions.GetRevisions()[1].SetID(4);
    revisions.SetCurrentRevisionIndex(1);
    // The removal records a point at 20 and pulls 53 back to 50. The insertion at 20 returns it to
    // 53, leaves the new point in place and records nothing.
    OBSPTextTrackEdit(deletions, revisions, 20, -3);
    OBSPTextTrackEdit(deletions, revisions, 20, 3);
    EXPECT_EQ(PointsOf(deletions), (Points{{20, 4}, {53, 1}}));
}

TEST(OBDeletionMgrTest, FindingPointsInARange)
{
    OBDeletionMgr deletions;
    deletions.AssignRuns({{10, 1}, {20, 2}, {300, 2}});
    struct Case {
        std::int32_t revisionID;
        OBGenericRange<std::int32_t> range;
        bool found;
        std::int32_t offset;
    };
    // An ID of -1 matches points of any set, and the first match in the range is reported. The end
    // is exclusive, so {11, 20} misses the point at 20, yet an empty range finds a point exactly
    // at its position.
    const Case cases[] = {
        {-1, {0, 30}, true, 10},  {2, {0, 30}, true, 20},    {3, {0, 30}, false, 0},
        {-1, {11, 20}, false, 0}, {-1, {300, 300}, true, 300}, // an empty range at the text's end
        {-1, {299, 299}, false, 0},
    };
    for (const Case& find : cases) {
        std::int32_t id = 0;
        std::int32_t offset = 0;
        EXPECT_EQ(deletions.FindRunInRange(find.revisionID, id, offset, find.range), find.found)
            << find.revisionID << " in " << find.range.mStart << "-" << find.range.mEnd;
        // The offsets given for the misses are fillers, so they are compared on a hit alone.
        if (find.found) {
            EXPECT_EQ(offset, find.offset);
        }
    }
}

TEST(OBDeletionMgrTest, RemovingAndRankingPointsInARange)
{
    OBRevisionMgr revisions;
    revisions.GetRevisions() = {OBRevisionObject(), OBRevisionObject()};
    // IDs and indices run in opposite directions here, so a ranking by ID would give a different
    // answer.
    revisions.GetRevisions()[0].SetID(3);
    revisions.GetRevisions()[1].SetID(1);

    OBDeletionMgr deletions;
    deletions.AssignRuns({{10, 3}, {20, 1}, {20, 3}, {30, 1}, {40, 7}});
    // Points of both sets lie in the range and ID 1 sits at the higher index. The next range stops
    // short of 20 and leaves ID 3 at index 0; the last holds ID 7, which names no set.
    EXPECT_EQ(deletions.HighestRevisionInRange(revisions, {0, 30}), 1);
    EXPECT_EQ(deletions.HighestRevisionInRange(revisions, {0, 20}), 0);
    EXPECT_EQ(deletions.HighestRevisionInRange(revisions, {40, 41}), -1);

    // Set 3 has no point from 25 up to 40, and the result tells whether something was removed.
    EXPECT_FALSE(deletions.RemoveRunsInRange(3, {25, 40}));
    EXPECT_TRUE(deletions.RemoveRunsInRange(3, {10, 30}));
    EXPECT_EQ(PointsOf(deletions), (Points{{20, 1}, {30, 1}, {40, 7}}));
    // Here -1 takes points of any set: those at 20 and 30 go, while 40 is the exclusive end and
    // stays.
    EXPECT_TRUE(deletions.RemoveRunsInRange(-1, {20, 40}));
    EXPECT_EQ(PointsOf(deletions), (Points{{40, 7}}));
}

TEST(OBDeletionMgrTest, WritingStoresRepeatedPointsOnce)
{
    OBDeletionMgr written;
    // The repeated {40, 2} is parted by {40, 3}, so comparing neighbours in this order would not
    // catch it.
    written.AssignRuns({{40, 2}, {40, 3}, {40, 2}, {9, 1}, {9, 1}});
    OBMemObject memory;
    OBOStream out(memory);
    written.Write(out);
    // Writing leaves the manager's own list as it was, repeats included; they are missing just
    // from what is read back.
    EXPECT_EQ(written.GetRuns().size(), 5u);

    OBDeletionMgr read;
    OBIStream in(memory);
    read.Read(in);
    EXPECT_EQ(PointsOf(read), (Points{{9, 1}, {40, 2}, {40, 3}}));
}

} // namespace
