/*
 * Checks a selection of table cells kept as numbers in the order they were picked. Extending
 * replaces the entries with a run from the anchor to the given cell. Inserting or removing rows
 * and columns renumbers the entries so that they stay on their cells, and drops those whose cell
 * is gone.
 */
#include "Core/Common/values/OBCellSelector.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

OBCellSelector Selected(const std::vector<std::int32_t>& entries)
{
    OBCellSelector selector;
    for (const std::int32_t entry : entries)
        selector.Add(entry);
    return selector;
}

TEST(OBCellSelectorTest, ExtendingCountsFromTheAnchor)
{
    OBCellSelector selector;
    selector.ExtendTo(5);
    EXPECT_EQ(selector.Entries(), (std::vector<std::int32_t>{5}));
    selector.ExtendTo(2);
    // The run starts at the anchor 5 and counts down, so the order tells the direction.
    EXPECT_EQ(selector.Entries(), (std::vector<std::int32_t>{5, 4, 3, 2}));
    selector.ExtendTo(8);
    EXPECT_EQ(selector.Entries(), (std::vector<std::int32_t>{5, 6, 7, 8}));
    selector.Remove(5);
    EXPECT_EQ(selector.First(), 6);
    selector.Add(6);
    // Adding 6 again neither repeats it nor moves it.
    EXPECT_EQ(selector.Entries(), (std::vector<std::int32_t>{6, 7, 8}));
}

TEST(OBCellSelectorTest, TableChangesKeepEntriesOnTheirCells)
{
    // Three columns before each change; rows and columns counted from 1.
    const struct {
        const char* name;
        // Entries count cells from 0 along the rows. With three columns, entry 4 is the second
        // cell of the second row; a column put after the first makes the rows four wide and the
        // cell third, so 4 + 2 = 6.
        std::vector<std::int32_t> before;
        std::function<void(OBCellSelector&)> change;
        std::vector<std::int32_t> after;
    } cases[] = {
        {"ColumnAfterColumnOne", {1, 4, 3}, [](OBCellSelector& s) { s.ColumnsInserted(3, 1, 1); }, {2, 6, 4}},
        {"TwoColumnsInFront", {0, 5}, [](OBCellSelector& s) { s.ColumnsInserted(3, 0, 2); }, {2, 9}},
        {"RowAfterRowOne", {2, 3, 7}, [](OBCellSelector& s) { s.RowsInserted(3, 1, 1); }, {2, 6, 10}},
        {"RowTwoRemoved", {7, 4, 1, 5}, [](OBCellSelector& s) { s.RowsRemoved(3, 2, 1); }, {4, 1}},
        {"ColumnTwoRemoved", {4, 1, 5, 3}, [](OBCellSelector& s) { s.ColumnsRemoved(3, 2, 1); }, {3, 2}},
    };
    for (const auto& test : cases) {
        OBCellSelector selector = Selected(test.before);
        test.change(selector);
        EXPECT_EQ(selector.Entries(), test.after) << test.name;
    }
}

} // namespace
