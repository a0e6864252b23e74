/*
 * Checks how marks over a text follow edits, switch display states and are found from a point.
 * Tests put marks in one of the document's two lists, call the engine and compare the ranges or
 * offsets it gives. A list closes with an end record that is no mark: it starts at 22 for this
 * text of 20 characters and shifts with every edit. Notices gather in a global, since a mark's
 * procedure is a plain function, and SetUp empties it before each test.
 */
#include "text-engine/txeMarks.h"

#include "tests/text-engine/txeTextFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<std::int16_t, std::string>> gToldMarks;

txeDocument* RecordNotice(txeDocument* document, txeMarkRecord*, std::int16_t operation, std::int32_t,
                          const std::uint8_t* data)
{
    gToldMarks.emplace_back(operation, reinterpret_cast<const char*>(data));
    return document;
}

// Every offset maps to the point's horizontal value.
void OffsetIsHorizontal(txeDocument*, const txePoint* point, std::int32_t, txeSelectionPoint* result)
{
    result->offset = point->h;
}

class txeMarksTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        gToldMarks.clear();
        SetText("0123456789abcdefghij");
    }
    void AddMark(txeMemory list, std::int32_t start, std::int32_t end, const char* data)
    {
        txeMarkRecord mark{};
        mark.start = start;
        mark.end = end;
        // The record starts zeroed and the copy stops one byte short, so the data stays terminated
        // and a longer string is cut.
        std::strncpy(reinterpret_cast<char*>(mark.inlineData), data, sizeof mark.inlineData - 1);
        mark.procedure = RecordNotice;
        mark.stateValues[0] = 10;
        mark.stateValues[1] = 11;
        mark.stateValues[2] = 12;
        mark.currentValue = 10;
        const std::int32_t count = txeGetRecordCount(list);
        std::int32_t at = 0;
        {
            txeMemoryUse<txeMarkRecord> marks(list);
            // Keeps marks sorted by start and the end record last; a new mark goes before one with
            // the same start.
            while (at < count - 1 && marks[at].start < start)
                ++at;
        }
        *static_cast<txeMarkRecord*>(txeInsertRecords(list, at, 1)) = mark;
        txeUnuseMemory(list);
    }
    std::vector<txeOffsetPair> Marks(txeMemory list)
    {
        std::vector<txeOffsetPair> ranges;
        const std::int32_t count = txeGetRecordCount(list);
        txeMemoryUse<txeMarkRecord> marks(list);
        for (std::int32_t index = 0; index < count; ++index)
            ranges.push_back({marks[index].start, marks[index].end});
        return ranges;
    }
    void Edit(std::int32_t offset, std::int32_t delta)
    {
        mDocument->textSize += delta;
        txeShiftMarks(mDocument, mDocument->firstMarks, offset, delta);
    }
};

using Ranges = std::vector<txeOffsetPair>;

TEST_F(txeMarksTest, MarksFollowInsertions)
{
    AddMark(mDocument->firstMarks, 5, 10, "a");
    // Text put in at the mark's start pushes the whole mark along, text at its end, 13, stays
    // outside it, and text inside it, at 10, stretches it.
    Edit(5, 3);
    EXPECT_EQ(Marks(mDocument->firstMarks), (Ranges{{8, 13}, {25, 25}}));
    Edit(13, 2);
    EXPECT_EQ(Marks(mDocument->firstMarks), (Ranges{{8, 13}, {27, 27}}));
    Edit(10, 1);
    EXPECT_EQ(Marks(mDocument->firstMarks), (Ranges{{8, 14}, {28, 28}}));
    EXPECT_TRUE(gToldMarks.empty());
}

TEST_F(txeMarksTest, MarksFollowDeletionsAndCollapsedOnesLeaveTheList)
{
    AddMark(mDocument->firstMarks, 2, 4, "kept");
    AddMark(mDocument->firstMarks, 5, 10, "gone");
    AddMark(mDocument->firstMarks, 12, 15, "moved");
    // Deletes 3 to 12: the first mark loses its tail, the second lies inside and goes, and the
    // third starts where the deletion ends, so it moves to 3. Only the removed mark is told.
    Edit(3, -9);
    EXPECT_EQ(Marks(mDocument->firstMarks), (Ranges{{2, 3}, {3, 6}, {13, 13}}));
    ASSERT_EQ(gToldMarks.size(), 1u);
    EXPECT_EQ(gToldMarks[0], (std::pair<std::int16_t, std::string>{kTxeMarkRemoved, "gone"}));
}

TEST_F(txeMarksTest, ADeletionOverAWholeMarkClampsItAndRemovesIt)
{
    AddMark(mDocument->firstMarks, 5, 10, "whole");
    // Both ends clamp to 0, where plain subtraction would put the start at -5.
    Edit(0, -10);
    EXPECT_EQ(Marks(mDocument->firstMarks), (Ranges{{12, 12}}));
    ASSERT_EQ(gToldMarks.size(), 1u);
    EXPECT_EQ(gToldMarks[0].second, "whole");
}

TEST_F(txeMarksTest, StatesChangeDisplayValuesAndReportWhatChanged)
{
    AddMark(mDocument->secondMarks, 3, 6, "x");
    AddMark(mDocument->secondMarks, 8, 12, "y");
    const txeOffsetPair one = txeSetMarkState(mHandle, txeMarkList::Second, 9, 2);
    EXPECT_EQ(one.end, 12);
    txeMarkRecord mark;
    txeGetRecord(mDocument->secondMarks, 1, &mark);
    EXPECT_EQ(mark.currentValue, 12);
    EXPECT_EQ(txeSetMarkState(mHandle, txeMarkList::Second, 7, 1), (txeOffsetPair{}));

    // An offset of -1 takes in the whole list. The second mark already shows state 2, so the range
    // reported ends with the first, at 6, and a repeat reports nothing.
    const txeOffsetPair all = txeSetMarkState(mHandle, txeMarkList::Second, -1, 2);
    EXPECT_EQ(all.end, 6);
    EXPECT_EQ(txeSetMarkState(mHandle, txeMarkList::Second, -1, 2), (txeOffsetPair{}));
}

TEST_F(txeMarksTest, TheMarkUnderAPointIsFoundInItsList)
{
    mDocument->hooks.PointToOffsetHook = OffsetIsHorizontal;
    AddMark(mDocument->firstMarks, 3, 6, "x");
    txePoint inside{0, 4};
    // A mark's end is outside it, so 6 misses the mark from 3 to 6.
    txePoint outside{0, 6};
    EXPECT_EQ(txeFirstListMarkAtPoint(mHandle, &inside), 3);
    EXPECT_EQ(txeFirstListMarkAtPoint(mHandle, &outside), -1);
    EXPECT_EQ(txeSecondListMarkAtPoint(mHandle, &inside), -1);
}

} // namespace
