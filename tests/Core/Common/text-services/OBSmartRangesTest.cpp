/*
 * Covers lists of text ranges and how they follow edits to the text. A plain list keeps added
 * ranges separate and ordered by start, while a region also joins the ones that touch or overlap.
 * The mode decides what an edit does to a range it hits: Merging resizes it, Dropping does not.
 * Constructors take the ranges in the order given, and several tests rely on that to show which
 * operations depend on stored order.
 */
#include "Core/Common/text-services/OBRangeRegion.h"
#include "Core/Common/text-services/OBSmartRanges.h"

#include <gtest/gtest.h>

#include <vector>

using Range = OBGenericRange<int>;
using Ranges = std::vector<Range>;
using SmartRanges = OBSmartRanges<Range>;

TEST(OBSmartRanges, AddKeepsStartOrderAndInsertionOrderForEqualStartsWithoutMerging)
{
    SmartRanges list(Ranges{{3, 4}, {10, 12}, {15, 18}}, OBSmartRangesMode::Merging);
    // This range overlaps two stored ones and still stays separate, since the Merging mode of a
    // plain list affects edits and not Add. It goes behind {10, 12}, which has the same start.
    list.Add({10, 20});
    list.Add({10, 11});
    EXPECT_EQ(list.GetRanges(), (Ranges{{3, 4}, {10, 12}, {10, 20}, {10, 11}, {15, 18}}));
}

TEST(OBSmartRanges, EmptyRangesAreDropped)
{
    SmartRanges list(Ranges{{1, 2}}, OBSmartRangesMode::Dropping);
    list.Add({5, 5});
    // A reversed range counts as empty and is not turned round.
    list.Add({9, 4});
    EXPECT_EQ(list.GetRanges(), (Ranges{{1, 2}}));
    EXPECT_EQ(list.GetMode(), OBSmartRangesMode::Dropping);
}

TEST(OBSmartRanges, AddingToAnUnsortedListReordersNothingElse)
{
    SmartRanges list(Ranges{{8, 9}, {2, 3}, {12, 14}}, OBSmartRangesMode::Merging);
    // The new range goes in front of the first stored one with a larger start, here {8, 9},
    // although {2, 3} comes later in the list.
    list.Add({5, 6});
    EXPECT_EQ(list.GetRanges(), (Ranges{{5, 6}, {8, 9}, {2, 3}, {12, 14}}));
}

TEST(OBRangeRegion, NormalizeMergesOnlyStoredNeighbours)
{
    OBRangeRegion region(Ranges{{1, 3}, {3, 3}, {3, 6}, {8, 9}, {5, 7}});
    region.Normalize();
    // Only neighbours in the list are compared. {1, 3} and {3, 6} join once the empty range
    // between them is gone, but {5, 7} stays apart from {1, 6} because {8, 9} stands between them.
    EXPECT_EQ(region.GetRanges(), (Ranges{{1, 6}, {8, 9}, {5, 7}}));
}

TEST(OBRangeRegion, AddedRangesStayDisjointAndOrdered)
{
    OBRangeRegion region;
    // {2, 10} overlaps {1, 3} and touches {10, 12}, so the three become {1, 12}. Touching is
    // enough for {25, 26} to join {20, 25} as well.
    for (const Range& range : Ranges{{20, 25}, {1, 3}, {10, 12}, {2, 10}, {30, 30}, {25, 26}})
        region.Add(range);
    EXPECT_EQ(region.GetRanges(), (Ranges{{1, 12}, {20, 26}}));
    EXPECT_EQ(region.GetMode(), OBSmartRangesMode::Merging);
}

TEST(OBRangeRegion, OverlapsAndClipping)
{
    const OBRangeRegion region(Ranges{{10, 20}, {2, 5}, {30, 40}});
    EXPECT_TRUE(region.Overlaps({19, 25}));
    EXPECT_FALSE(region.Overlaps({20, 30})); // touching is not overlapping
    EXPECT_TRUE(region.Overlaps({12, 12})); // a caret inside
    EXPECT_FALSE(region.Overlaps({10, 10}));
    // The pieces come back in stored order, not sorted by start.
    EXPECT_EQ(OBRangeRegion::Clipped(region, {4, 35}).GetRanges(), (Ranges{{10, 20}, {4, 5}, {30, 35}}));
    EXPECT_TRUE(OBRangeRegion::Clipped(region, {20, 30}).empty());
}

TEST(OBSmartRanges, InsertionGrowsOrDropsTheHoldingRangeAndMovesLaterOnes)
{
    struct Case {
        OBSmartRangesMode mode;
        int offset;
        Ranges expected;
    };
    // Three characters are inserted into {2, 5} and {10, 12}. Both ends of a range belong to it
    // here: inserting at 2 or at 5 grows the first range to {2, 8}, and in Dropping mode an
    // insertion at 12 removes the second. Ranges behind the insertion move by 3 in either mode.
    const Case cases[] = {
        {OBSmartRangesMode::Merging, 5, {{2, 8}, {13, 15}}},
        {OBSmartRangesMode::Merging, 2, {{2, 8}, {13, 15}}},
        {OBSmartRangesMode::Merging, 7, {{2, 5}, {13, 15}}},
        {OBSmartRangesMode::Merging, 0, {{5, 8}, {13, 15}}},
        {OBSmartRangesMode::Dropping, 5, {{13, 15}}},
        {OBSmartRangesMode::Dropping, 12, {{2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        SmartRanges list(Ranges{{2, 5}, {10, 12}}, c.mode);
        list.AdjustForInsertion(c.offset, 3);
        EXPECT_EQ(list.GetRanges(), c.expected);
    }
}

TEST(OBSmartRanges, DeletionShrinksMergingRangesAndLeavesDroppingOnesTouched)
{
    struct Case {
        OBSmartRangesMode mode;
        Range deleted;
        Ranges expected;
    };
    // Deleting {4, 12} takes out 8 characters. Merging cuts {2, 5} to {2, 4}, loses {10, 12} and
    // moves {20, 22} to {12, 14}. Dropping keeps the two touched ranges at their old offsets and
    // moves only the last. A deletion of {8, 14}, reaching past {10, 12} on both sides, removes
    // that range in both modes.
    const Case cases[] = {
        // Inside one range, across two ranges, over a whole range, before all of them.
        {OBSmartRangesMode::Merging, {3, 4}, {{2, 4}, {9, 11}, {19, 21}}},
        {OBSmartRangesMode::Merging, {4, 12}, {{2, 4}, {12, 14}}},
        {OBSmartRangesMode::Merging, {8, 14}, {{2, 5}, {14, 16}}},
        {OBSmartRangesMode::Merging, {0, 1}, {{1, 4}, {9, 11}, {19, 21}}},
        {OBSmartRangesMode::Dropping, {4, 12}, {{2, 5}, {10, 12}, {12, 14}}},
        {OBSmartRangesMode::Dropping, {8, 14}, {{2, 5}, {14, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted.mStart);
        SmartRanges list(Ranges{{2, 5}, {10, 12}, {20, 22}}, c.mode);
        list.AdjustForDeletion(c.deleted.mStart, c.deleted.mEnd);
        EXPECT_EQ(list.GetRanges(), c.expected);
    }
}

TEST(OBRangeRegion, SubtractCutsHeadsTailsAndHoles)
{
    struct Case {
        Range span;
        Ranges expected;
    };
    // A span inside a range splits it in two, and one across the gap trims a tail and a head. The
    // empty span {4, 4} must not split {0, 10} into two touching halves.
    const Case cases[] = {
        {{3, 5}, {{0, 3}, {5, 10}, {20, 30}}},
        {{0, 10}, {{20, 30}}},
        {{5, 25}, {{0, 5}, {25, 30}}},
        {{12, 15}, {{0, 10}, {20, 30}}},
        {{4, 4}, {{0, 10}, {20, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.mStart);
        OBRangeRegion region(Ranges{{0, 10}, {20, 30}});
        region.Subtract(c.span);
        EXPECT_EQ(region.GetRanges(), c.expected);
    }
}
