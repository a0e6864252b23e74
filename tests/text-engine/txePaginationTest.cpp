/*
 * Feeds hand-made line records to the pagination code and checks where it would break a block, or
 * what it reports as overflow. LayOut writes the records directly instead of breaking real lines,
 * so a test decides which rectangle holds each line. Tests set their text and limits first, call
 * LayOut, then ask; Break gives the offset of the paragraph that should start a new page, or -1
 * for none.
 */
#include "text-engine/internal/txePagination.h"

#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A laid-out line: its start in the block, the rectangle it stands in, and whether it begins a paragraph.
struct Line {
    std::uint16_t start;
    std::uint32_t rect;
    bool beginsParagraph;
};

class txePaginationTest : public txeTextFixture {
protected:
    // Lines of ten characters, 10 high, stacked from the top.
    void LayOut(const std::vector<Line>& lines)
    {
        txeTextBlock block = Block(0);
        // One record more than there are lines: the spare one at the end is flagged 0xFFFF below
        // and closes the list.
        txeSetMemorySize(block.lineRecords, static_cast<std::int32_t>(lines.size()) + 1);
        txeMemoryUse<txeLineRecord> records(block.lineRecords);
        std::int32_t top = 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            txeLineRecord& record = records[static_cast<std::int32_t>(index)];
            record = txeLineRecord{};
            record.start = lines[index].start;
            // Tops keep rising by 10 from one rectangle to the next, so this index alone tells
            // where a page ends.
            record.shapeIndex = lines[index].rect;
            record.flags = static_cast<std::uint16_t>(0x400 | 0x8000 | (lines[index].beginsParagraph ? 0x200 : 0));
            record.bounds = {top, 0, top + 10, 100};
            top += 10;
        }
        records[static_cast<std::int32_t>(lines.size())] = txeLineRecord{};
        records[static_cast<std::int32_t>(lines.size())].flags = 0xFFFF;
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        blocks[0].flags = 0x4;
        blocks[0].bounds = {0, 0, top, 100};
    }
    std::int32_t Break()
    {
        const txeTextBlock block = Block(0);
        return txeFindPaginationBreak(mDocument, &block);
    }
};

// Paragraphs start at 0, 20 and 50 in a text of 80 characters.
const std::vector<Line> kWidow{{0, 1, true}, {10, 1, false}, {20, 1, true}, {30, 1, false}, {40, 2, false},
                               {50, 2, true}, {60, 2, false}, {70, 2, false}};
const std::vector<Line> kOrphan{{0, 1, true}, {10, 1, false}, {20, 1, true}, {30, 2, false}, {40, 2, false},
                                {50, 2, true}, {60, 2, false}, {70, 2, false}};

TEST_F(txePaginationTest, AParagraphLeavingTooFewLinesOnEitherSideMovesWhole)
{
    SetText(std::string(80, 'a'));
    struct Case {
        std::vector<Line> lines;
        std::int16_t widows, orphans;
        std::int32_t breakAt;
    };
    // The widow minimum counts a split paragraph's lines after the break, the orphan minimum those
    // before it. In kWidow the paragraph at 20 splits two and one: widow 2 or orphan 3 moves it
    // whole, widow 1 or orphan 2 leaves it. In kOrphan it splits one and two.
    for (const Case& c : {Case{kWidow, 2, 0, 20}, Case{kWidow, 1, 0, -1}, Case{kWidow, 0, 2, -1}, Case{kWidow, 0, 3, 20},
                          Case{kOrphan, 0, 2, 20}, Case{kOrphan, 2, 1, -1}}) {
        mDocument->layout.widowMinimum = c.widows;
        mDocument->layout.orphanMinimum = c.orphans;
        LayOut(c.lines);
        EXPECT_EQ(Break(), c.breakAt) << c.widows << " " << c.orphans;
    }
}

TEST_F(txePaginationTest, AParagraphThatStartsItsRectangleIsNeverMovedAgain)
{
    SetText(std::string(40, 'a'));
    mDocument->layout.widowMinimum = 2;
    // The paragraph at 10 leaves one line in rectangle 3, short of the minimum of 2, but it
    // already heads rectangle 2, so moving it would gain no room.
    LayOut({{0, 1, true}, {10, 2, true}, {20, 2, false}, {30, 3, false}});
    EXPECT_EQ(Break(), -1);
}

TEST_F(txePaginationTest, KeptTogetherParagraphsStartANewPageWhenSplit)
{
    SetText(std::string(80, 'a'));
    txeParRecord kept;
    txeGetRecord(mDocument->paragraphs, 0, &kept);
    kept.parFlags = 0x1;
    // Static so that the lambda below can read it without a capture.
    static std::uint16_t keptIndex = 0;
    keptIndex = txeAddPar(mDocument, kTxeSetRecordNotice, &kept);
    txeChangeRecord change;
    change.document = mDocument;
    change.parValues = &kept;
    txeApplyToRuns(mDocument->paragraphRuns, &change,
                   [](txeChangeRecord*, const txeRun*, void*) { return keptIndex; }, nullptr, 20, 50);
    txeCleanUp(mDocument, txeRecordTables::Paragraphs);
    LayOut(kWidow);
    EXPECT_EQ(Break(), 20);
}

TEST_F(txePaginationTest, OverflowIsTheTextBelowAFixedPageArea)
{
    SetText(std::string(80, 'a'));
    const txeRect page{0, 0, 45, 100};
    txeSetShapeRect(mDocument->pageArea, &page);
    mDocument->layout.layoutFlags = kTxePageAreaFixed;
    mDocument->attributes2 |= 0x2000;
    LayOut(kWidow);
    txeUpdateOverflow(mDocument);
    // Four lines end by 40 and the fifth would end at 50, past the page's 45. It starts at 40,
    // which here is also the number of characters from there to the end.
    EXPECT_EQ(mDocument->overflow, 40);

    const txeRect tall{0, 0, 500, 100};
    txeSetShapeRect(mDocument->pageArea, &tall);
    txeUpdateOverflow(mDocument);
    EXPECT_EQ(mDocument->overflow, 0);
}

} // namespace
