#include "TxeText/Common/text/OBTxePages.h"

#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

// The index of the line holding a block-relative offset: the last whose start is not beyond it, from a line whose
// start is not beyond it.
std::int32_t LineHoldingFrom(const txeLineRecord* lines, std::int32_t line, std::int32_t local)
{
    while (lines[line + 1].flags != kTxeEndRecordFlags && lines[line + 1].start <= local)
        ++line;
    return line;
}

std::int32_t LineHolding(const txeLineRecord* lines, std::int32_t local)
{
    return LineHoldingFrom(lines, 0, local);
}

// Lines to build or to place again; the engine clears these as it lays the block out.
bool NeedsLayout(const txeTextBlock& block)
{
    return block.flags & (kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll);
}

class PageWalk {
public:
    explicit PageWalk(txeMemory handle)
        : mDocument(handle), mBlocks(mDocument->blocks), mBlockCount(txeGetRecordCount(mDocument->blocks))
    {
    }

    std::int32_t BlockCount() const { return mBlockCount; }
    txeTextBlock& LaidOut(std::int32_t index)
    {
        txeTextBlock& block = mBlocks[index];
        if (block.flags & kTxeBlockNeedsLayout || block.lineRecords == kTxeNoMemory)
            txeBuildBlockLines(mDocument.get(), &block, nullptr, kTxeLayOutChanged);
        return block;
    }
    std::int32_t PageOf(const txeLineRecord& line) const { return txePageOf(mDocument.get(), line.shapeIndex); }
    // The first block from `from` whose last line lies on the page or after; the block count when none does.
    std::int32_t FirstBlockReaching(std::int32_t from, std::int32_t page)
    {
        // Halving finds it at once where the blocks up to it stand as laid out, their pages growing; otherwise they
        // are laid out in turn, which may move those after them.
        const std::int32_t found = HalvingToFirstReaching(from, page);
        for (std::int32_t index = from; index <= found && index < mBlockCount; ++index) {
            if (!Stands(mBlocks[index]))
                return WalkingToFirstReaching(from, page);
        }
        return found;
    }
    // The block's first line on the page, else its last line, as an offset.
    std::int32_t LineStartOnPage(std::int32_t index, std::int32_t page)
    {
        const txeTextBlock& block = LaidOut(index);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        // The lines' pages ascend, so the first line reaching the page is found by halving.
        const txeLineRecord* const first = lines.get();
        const txeLineRecord* const last = first + std::max(txeGetRecordCount(block.lineRecords) - 2, 0);
        const txeLineRecord* const reaching = std::partition_point(
            first, last, [&](const txeLineRecord& line) { return PageOf(line) < page; });
        return block.start + (PageOf(*reaching) == page ? reaching : last)->start;
    }
    bool HasOneLine(std::int32_t index)
    {
        const txeTextBlock& block = LaidOut(index);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        return lines[0].flags != kTxeEndRecordFlags && lines[1].flags == kTxeEndRecordFlags;
    }
    std::int32_t TextSize() const { return mDocument->textSize; }
    const txeTextBlock& Block(std::int32_t index) const { return mBlocks[index]; }
    std::int32_t BlockIndexAt(std::int32_t offset)
    {
        std::int32_t index = 0;
        txeFindBlock(mDocument.get(), offset, &index, txeLoadText::No);
        txeUnuseMemory(mDocument->blocks);
        return index;
    }
    std::int32_t BottomOnPage(const txeLineRecord& line) const
    {
        txePoint offset;
        txePageOffset(&offset, mDocument.get(), static_cast<std::int32_t>(line.shapeIndex));
        txeRect page;
        txeGetRecord(mDocument->pageArea, 1, &page);
        return line.bounds.bottom - (page.top + offset.v);
    }
    // The line holding the offset, in a block that has lines.
    txeLineRecord LineAt(const txeTextBlock& block, std::int32_t offset) const
    {
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        return lines[LineHolding(&lines[0], offset - block.start)];
    }

private:
    // Laying the block out would change nothing.
    static bool Stands(const txeTextBlock& block) { return !NeedsLayout(block) && !(block.flags & kTxeBlockRemirror); }
    std::int32_t HalvingToFirstReaching(std::int32_t from, std::int32_t page) const
    {
        std::int32_t low = from;
        std::int32_t high = mBlockCount;
        while (low < high) {
            const std::int32_t middle = low + (high - low) / 2;
            if (PageOf(mBlocks[middle].lastLineCopy) >= page)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }
    std::int32_t WalkingToFirstReaching(std::int32_t from, std::int32_t page)
    {
        for (std::int32_t index = from; index < mBlockCount; ++index) {
            if (PageOf(LaidOut(index).lastLineCopy) >= page)
                return index;
        }
        return mBlockCount;
    }

    txeMemoryUse<txeDocument> mDocument;
    txeMemoryUse<txeTextBlock> mBlocks;
    std::int32_t mBlockCount;
};

} // namespace

OBGenericRange<int> OBTxePageRange(txeMemory document, std::int32_t page)
{
    PageWalk walk(document);
    const std::int32_t startBlock = std::min(walk.FirstBlockReaching(0, page), walk.BlockCount() - 1);
    const std::int32_t start = walk.LineStartOnPage(startBlock, page);
    const std::int32_t endBlock = walk.FirstBlockReaching(startBlock, page + 1);
    if (endBlock == walk.BlockCount())
        return {start, walk.TextSize()};
    if (walk.HasOneLine(endBlock))
        return {start, walk.Block(endBlock).end};
    return {start, walk.LineStartOnPage(endBlock, page + 1)};
}

std::int32_t OBTxePageAt(txeMemory document, std::int32_t offset, bool layOut)
{
    PageWalk walk(document);
    const std::int32_t index = walk.BlockIndexAt(offset);
    if (layOut)
        walk.LaidOut(index);
    const txeTextBlock& block = walk.Block(index);
    if (block.lineRecords == kTxeNoMemory)
        return walk.PageOf(block.lastLineCopy);
    return walk.PageOf(walk.LineAt(block, offset));
}

std::int32_t OBTxePageCount(txeMemory document)
{
    PageWalk walk(document);
    return walk.PageOf(walk.Block(walk.BlockCount() - 1).lastLineCopy) + 1;
}

bool OBTxeHasPage(txeMemory document, std::int32_t page)
{
    PageWalk walk(document);
    return walk.FirstBlockReaching(0, page) < walk.BlockCount();
}

txeRect OBTxeLineBounds(txeMemory document, std::int32_t offset)
{
    PageWalk walk(document);
    return walk.LineAt(walk.LaidOut(walk.BlockIndexAt(offset)), offset).bounds;
}

void OBTxeLineBoundsThrough(txeMemory document, std::int32_t start, std::int32_t end,
                            const std::function<void(const txeRect&)>& visit)
{
    for (std::int32_t position = start; position < end;) {
        // The layout those two calls make at the block's first line; at its other lines they find nothing to do.
        OBTxeLineBounds(document, position);
        OBTxeLayOutThrough(document, position);
        PageWalk walk(document);
        const std::int32_t index = walk.BlockIndexAt(position);
        const txeTextBlock& block = walk.Block(index);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        const std::int32_t count = txeGetRecordCount(block.lineRecords);
        // Line starts ascend, so each line is found from the one before rather than from the block's first.
        std::int32_t line = 0;
        while (position < end) {
            line = LineHoldingFrom(&lines[0], line, position - block.start);
            visit(lines[line].bounds);
            std::int32_t last = line;
            while (last < count - 2 && !(lines[last].flags & kTxeLineLast))
                ++last;
            const std::int32_t lineEnd = block.start + lines[last + 1].start;
            if (lineEnd <= position)
                return;
            position = lineEnd;
            // Where the block lookup would now find a later block.
            if (position >= block.end && index + 1 < walk.BlockCount())
                break;
        }
    }
}

std::int32_t OBTxeLineBottomOnPage(txeMemory document, std::int32_t offset)
{
    PageWalk walk(document);
    return walk.BottomOnPage(walk.LineAt(walk.LaidOut(walk.BlockIndexAt(offset)), offset));
}

void OBTxeLayOutThrough(txeMemory handle, std::int32_t offset)
{
    txeMemoryUse<txeDocument> document(handle);
    std::int32_t index = 0;
    txeTextBlock* block = txeFindBlock(document.get(), offset, &index, txeLoadText::No);
    txeBuildBlockLines(document.get(), block, nullptr, kTxeLayOutChanged);
    txeUnuseMemory(document->blocks);
}

bool OBTxeLayOutBlocks(txeMemory handle, std::int32_t count)
{
    txeMemoryUse<txeDocument> document(handle);
    const std::int32_t total = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::int32_t first = 0;
    while (first < total && !NeedsLayout(blocks[first]))
        ++first;
    const std::int32_t last = first + std::min(count, total - first) - 1;
    for (std::int32_t index = first; index <= last; ++index)
        txeBuildBlockLines(document.get(), &blocks[index], nullptr, kTxeLayOutChanged);
    return last + 1 >= total;
}
