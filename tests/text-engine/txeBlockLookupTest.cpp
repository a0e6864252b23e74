/*
 * Checks lookups that turn an offset, a rectangle index or a selection point into a place in the
 * document, along with byte mapping and the setting of selections. The fixture supplies the
 * document, its memory and the globals. Records are reached through counted uses that must be
 * given back.
 */
#include "text-engine/txeBlockLookup.h"

#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeShape.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class txeBlockLookupTest : public txeTextFixture {};

TEST_F(txeBlockLookupTest, TheBlockHoldingAnOffset)
{
    SetBlocks({"abcd", "efgh", "ij"});
    struct Case {
        std::int32_t offset, block;
    };
    // The blocks start at 0, 4 and 8. Offset 4 belongs to the block it starts, and offsets at or
    // past the end of the text, 10 and 99, give the last block.
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{8, 2}, Case{10, 2}, Case{99, 2}}) {
        std::int32_t index = -1;
        const txeTextBlock* block = txeFindBlock(mDocument, c.offset, &index, txeLoadText::No);
        // The lookup leaves the block list in use, so each call needs one matching release; the
        // count of 0 at the end proves the balance.
        txeUnuseMemory(mDocument->blocks);
        EXPECT_EQ(index, c.block) << c.offset;
        EXPECT_EQ(block->start, Block(c.block).start);
    }
    EXPECT_EQ(txeGetUseCount(mDocument->blocks), 0);
}

TEST_F(txeBlockLookupTest, CharacterClassesComeFromTheStyleAtTheOffset)
{
    SetBlocks({"ab ", "c\r"});
    EXPECT_EQ(txeCharClassAt(mHandle, 2, 0xFFFFFFFF), txeFake::ClassOfByte(' '));
    EXPECT_EQ(txeCharClassAt(mHandle, 4, 0x100), 0x100u);
    // Offset 50 lies past the five characters and gets the same answer as the carriage return at
    // 4.
    EXPECT_EQ(txeCharClassAt(mHandle, 50, 0x100), 0x100u);
}

TEST_F(txeBlockLookupTest, RectangleIndexesMapToPages)
{
    const txeRect first{0, 0, 100, 50};
    const txeRect second{0, 60, 100, 110};
    const txeRect third{110, 0, 200, 110};
    for (const txeRect& rect : {first, second, third})
        txeAddRect(mDocument->pageArea, &rect);
    txePoint offset{-1, -1};
    // With no page flag set the index comes back as it is and the offset is zeroed.
    EXPECT_EQ(txePageOffset(&offset, mDocument, 5), 5);
    EXPECT_EQ(offset, (txePoint{0, 0}));

    mDocument->layout.layoutFlags |= kTxePagesBelow;
    mDocument->layout.pageGap = {20, 30};
    // Three rectangles make a page, so index 5 is rectangle 2 of the second page. The area is 200
    // high and the gap 20, which moves it down by 220.
    EXPECT_EQ(txePageOffset(&offset, mDocument, 5), 2);
    EXPECT_EQ(offset, (txePoint{220, 0}));
    EXPECT_EQ(txePageOffset(&offset, mDocument, 1), 1);
    EXPECT_EQ(offset, (txePoint{0, 0}));

    mDocument->layout.layoutFlags = kTxePagesSideBySide;
    // Index 7 is rectangle 1 of the third page: two steps of the width 110 plus the gap 30.
    EXPECT_EQ(txePageOffset(&offset, mDocument, 7), 1);
    EXPECT_EQ(offset, (txePoint{0, 2 * 140}));
}

TEST_F(txeBlockLookupTest, HighCharactersAreMappedThroughTheTable)
{
    // Entry 0 stands for byte 0x80. A zero entry maps to a special character from the globals, and
    // bytes below 0x80 are left alone.
    std::array<std::uint8_t, 128> table{};
    table[0] = 'A';
    std::uint8_t bytes[] = {'x', 0x80, 0x81};
    txeMapHighCharacters(&mGlobals, bytes, 3, table.data());
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_EQ(bytes[1], 'A');
    EXPECT_EQ(bytes[2], mGlobals.specialCharacters[16][0]);
}

TEST_F(txeBlockLookupTest, SelectionRangesAreMovedAndClamped)
{
    SetText("0123456789");
    const txeMemory list = txeAllocMemory(&mMemory, sizeof(txeOffsetPair), 2, 0, txeClearRecords::Yes);
    {
        // The inner braces end this use before the list is passed on and disposed of.
        txeMemoryUse<txeOffsetPair> ranges(list);
        ranges[0] = {1, 3};
        ranges[1] = {8, 40};
    }
    txeSetSelectionRanges(mHandle, list, 2);
    txeDisposeMemory(list);
    EXPECT_EQ(mDocument->selectionRangeCount, 2);
    ASSERT_EQ(txeGetRecordCount(mDocument->selectionPoints), 4);
    txeMemoryUse<txeSelectionPoint> points(mDocument->selectionPoints);
    // Each range gives two points, moved by 2: 1 and 3 become 3 and 5, while 8 and 40 become 10
    // and 42, the latter cut to the text's length of 10.
    EXPECT_EQ(points[0].offset, 3);
    EXPECT_EQ(points[1].offset, 5);
    EXPECT_EQ(points[2].offset, 10);
    EXPECT_EQ(points[3].offset, 10);
    EXPECT_EQ(points[3].flags & kTxePointRecompute, kTxePointRecompute);
}

TEST_F(txeBlockLookupTest, APointsPlaceIsItsRecordsLeftPlusItsOffset)
{
    SetText("some text");
    txeTextBlock block = Block(0);
    {
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        lines[0].bounds = {0, 10, 12, 60};
        lines[0].baseline = 9;
        lines[0].flags = 0x400 | 0x8000;
    }
    txeSelectionPoint point{};
    point.segmentOffset = 7;
    std::int32_t baseline = 0;
    txeRect line;
    // The line's left edge 10 plus the offset 7 within the segment.
    EXPECT_EQ(txeLinePointX(mDocument, &point, &baseline, &block, &line), 17);
    EXPECT_EQ(baseline, 9);
    EXPECT_EQ(line, (txeRect{0, 10, 12, 60}));
}

} // namespace
