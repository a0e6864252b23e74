#include "Common/script-text/pagination/OBSPTextPagination.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBBlockText.h"
#include "Core/Common/base/StSetValue.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"

#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace {

std::vector<std::uint16_t> FlagsOfBlocksAfter(txeDocument* document, const txeTextBlock* block)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    const txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::vector<std::uint16_t> flags;
    for (const txeTextBlock* next = block + 1; next < blocks.get() + count; ++next)
        flags.push_back(next->flags);
    return flags;
}

// The offset of the first line on the page that holds the block's last line; -1 when that page begins before it.
std::int32_t LastPageStart(const txeDocument* document, const txeTextBlock* block)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    const std::int32_t page = OBBreakWindow::PageOfLine(document, block->lastLineCopy);
    std::int32_t first = -1;
    for (std::int32_t index = count - 1; index >= 0; --index) {
        if (lines[index].flags == kTxeEndRecordFlags)
            continue;
        if (OBBreakWindow::PageOfLine(document, lines[index]) != page)
            return first;
        first = block->start + lines[index].start;
    }
    return -1;
}

bool SamePlace(const txeLineRecord& one, const txeLineRecord& other)
{
    return one.shapeIndex == other.shapeIndex && one.bounds.top == other.bounds.top &&
           one.bounds.bottom == other.bounds.bottom && one.start == other.start;
}

// Every field alike, compared byte for byte as the records hold no padding.
static_assert(std::has_unique_object_representations_v<txeLineRecord>);
bool SameRecords(std::span<const txeLineRecord> one, std::span<const txeLineRecord> other)
{
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

bool SameRecords(const txeLineRecord& one, const txeLineRecord& other)
{
    return SameRecords(std::span(&one, 1), std::span(&other, 1));
}

// The last line of the block before, which the block's lines are placed below; none for the first block.
txeLineRecord LineAbove(const txeTextBlock* block)
{
    return block->start > 0 ? (block - 1)->lastLineCopy : txeLineRecord{};
}

// Where the block's lines are built now; their places follow from it alone.
OBUnsplitLines::Place PlaceOf(txeDocument* document, const txeTextBlock* block)
{
    const txeMemoryUse<txeRect> rects(document->pageArea);
    return {LineAbove(block), {rects.get(), rects.get() + txeGetRecordCount(document->pageArea)}};
}

bool SameBuildPlace(const OBUnsplitLines::Place& one, const OBUnsplitLines::Place& other)
{
    return SameRecords(one.lineAbove, other.lineAbove) && one.area == other.area;
}

// Whether one of the blocks before whose last lines a pass of the block reads, those ending on the page of its first
// line or the page before, waits to be laid out again: its lines may read otherwise once it is.
bool BlockAboveWaits(const txeDocument* document, const txeTextBlock* block)
{
    if (block->start == 0 || txeGetRecordCount(block->lineRecords) == 0)
        return false;
    std::int32_t page = 0;
    {
        const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
        if (lines[0].flags == kTxeEndRecordFlags)
            return false;
        page = OBBreakWindow::PageOfLine(document, lines[0]) - 1;
    }
    for (const txeTextBlock* above = block - 1;; --above) {
        if (above->flags & OBBreakWindow::kBlockNeedsLayout)
            return true;
        if (above->start == 0 || OBBreakWindow::PageOfLine(document, above->lastLineCopy) < page)
            return false;
    }
}

} // namespace

void OBSPTextPagination::RevisitBlockBefore(const Pass& pass, const ReadAhead& readBefore)
{
    txeTextBlock* before = pass.block - 1;
    if (pass.block->start == 0 || !MayRevisit(before) || ReadAsItStands(pass, readBefore) ||
        !OBBreakWindow::PageStartsNear(pass.document, before, OBBreakWindow::End::Last))
        return;
    if (RevisitLeavesAsItStands(pass)) {
        // As after that pass, which would read this block next.
        mReadAhead = mRevisited->read;
        NoteRepaginatedFrom(before->start);
        return;
    }
    const bool fromUnsplit = UnsplitLinesOf(pass.document, before) != nullptr;
    if (!PaginateBeside(pass.document, before)) {
        NoteRevisit(pass, fromUnsplit);
        return;
    }
    PlaceAgain(pass.document, pass.block);
    LowerChangedStart(pass, before->start);
}

bool OBSPTextPagination::ReadAsItStands(const Pass& pass, const ReadAhead& readBefore)
{
    const txeTextBlock* before = pass.block - 1;
    if (!TakesShortcuts() || readBefore.start != before->start || readBefore.end != before->end ||
        !SamePlace(readBefore.last, before->lastLineCopy))
        return false;
    return !readBefore.crossed || readBefore.head == mWindow.Head(pass.document, *pass.block);
}

bool OBSPTextPagination::RevisitLeavesAsItStands(const Pass& pass)
{
    txeTextBlock* before = pass.block - 1;
    if (!mRevisited || !ReadAsItStands(pass, mRevisited->read) || BlockAboveWaits(pass.document, before) ||
        UnsplitLinesOf(pass.document, before) == nullptr)
        return false;
    const Standing& left = mRevisited->left;
    const txeMemoryUse<txeLineRecord> records(before->lineRecords);
    const std::span lines(records.get(), static_cast<std::size_t>(txeGetRecordCount(before->lineRecords)));
    return before->text == left.text && SameRecords(LineAbove(before), left.lineAbove) && mPassDepth == left.depth &&
           before->flags == left.flags && before->blockWord3 == left.splits && SameRecords(lines, left.lines);
}

void OBSPTextPagination::NoteRevisit(const Pass& pass, bool fromUnsplit)
{
    txeTextBlock* before = pass.block - 1;
    // Its pass, which read no further than the block after, is known to have started from the lines it would start
    // from again only when they were the unsplit lines kept.
    if (!fromUnsplit || mReadAhead.start != before->start || mReadAhead.end != before->end)
        return;
    mRevisited = Revisited{mReadAhead,
                           {before->text, LineAbove(before), mPassDepth, before->flags, before->blockWord3,
                            txeLineRecordsOf(*before)}};
}

void OBSPTextPagination::RevisitBlockAfter(const Pass& pass, std::uint64_t movesAtStart)
{
    txeTextBlock* after = pass.block + 1;
    // The lines of the last page, built before and placed where they stood, read as the block after last read them:
    // its pass would break its first page where it did.
    const bool tailAsItStood = TakesShortcuts() && mMoves == movesAtStart &&
                               pass.end <= LastPageStart(pass.document, pass.block);
    if (tailAsItStood || pass.block->end >= pass.document->textSize || !MayRevisit(after) ||
        !OBBreakWindow::PageStartsNear(pass.document, after, OBBreakWindow::End::First) ||
        !PaginateBeside(pass.document, after))
        return;
    // The blocks after it stand elsewhere now, as after any block whose height changed.
    const std::int32_t count = txeGetRecordCount(pass.document->blocks);
    const txeMemoryUse<txeTextBlock> blocks(pass.document->blocks);
    for (txeTextBlock* next = after + 1; next < blocks.get() + count; ++next)
        next->flags |= kTxeBlockMoved;
}

bool OBSPTextPagination::MayRevisit(const txeTextBlock* block) const
{
    return !mRevisiting && !(block->flags & (OBBreakWindow::kBlockNeedsLayout | kTxeBlockAllHidden));
}

bool OBSPTextPagination::PaginateBeside(txeDocument* document, txeTextBlock* block)
{
    const txeLineRecord last = block->lastLineCopy;
    const std::vector<std::uint16_t> flagsAfter = FlagsOfBlocksAfter(document, block);
    {
        const StSetValue revisiting(mRevisiting, true);
        if (!RestoreUnsplitLines(document, block))
            txeReplaceBlockLines(document, block, block->start, nullptr);
    }
    if (!SamePlace(last, block->lastLineCopy))
        return true;
    // Its pass may have moved the blocks after it and back again on the way: with its last line where it stood,
    // they stand where they stood, and left marked to be placed again they would be laid out for ever at idle.
    txeTextBlock* next = block + 1;
    for (const std::uint16_t flags : flagsAfter) {
        next->flags = static_cast<std::uint16_t>((next->flags & ~kTxeBlockMoved) | (flags & kTxeBlockMoved));
        ++next;
    }
    return false;
}

void OBSPTextPagination::KeepUnsplitLines(txeDocument* document, txeTextBlock* block)
{
    if (!TakesShortcuts())
        return;
    const OBBlockText text(document, block);
    mUnsplitLines.Keep(*block, text.Characters(), PlaceOf(document, block));
}

bool OBSPTextPagination::TakeRestored(const txeTextBlock& block, std::int16_t kind)
{
    // Only the placing or the laying out of the restored lines, the block's first: the passes their pass sets off
    // place lines of their own. Built afresh instead, they are no restored lines.
    if (block.start != mRestoredStart)
        return false;
    mRestoredStart = -1;
    return kind == kTxeLinesReplaced || kind == kTxeLinesPartial;
}

const std::vector<txeLineRecord>* OBSPTextPagination::UnsplitLinesOf(txeDocument* document,
                                                                     txeTextBlock* block) const
{
    if (!TakesShortcuts() || block->blockWord3 == 0)
        return nullptr;
    const OBBlockText text(document, block);
    return mUnsplitLines.Of(*block, text.Characters());
}

bool OBSPTextPagination::RestoreUnsplitLines(txeDocument* document, txeTextBlock* block)
{
    const std::vector<txeLineRecord>* kept = UnsplitLinesOf(document, block);
    if (kept == nullptr)
        return false;
    // A copy: the passes the placing sets off keep and forget lines.
    const std::vector<txeLineRecord> lines = *kept;
    block->blockWord3 = 0;
    const StSetValue restored(mRestoredStart, block->start);
    txeRestoreBlockLines(document, block, lines);
    return true;
}

bool OBSPTextPagination::RelayUnsplitLines(txeDocument* document, txeTextBlock* block)
{
    std::optional<OBUnsplitLines::Edited> edited;
    {
        const OBBlockText text(document, block);
        edited = mUnsplitLines.TakeAside(*block, text.Characters());
    }
    // Hidden text moves where a block starts without moving the line above it.
    if (!edited || !TakesShortcuts() || (document->attributes & kTxeHiddenText) ||
        !SameBuildPlace(edited->place, PlaceOf(document, block)))
        return false;
    block->blockWord3 = 0;
    const StSetValue restored(mRestoredStart, block->start);
    txeRelayEditedBlockLines(document, block, edited->records, edited->offset, edited->lengthChange,
                             edited->rebuiltStart, edited->rebuiltEnd);
    return true;
}

void OBSPTextPagination::RebuildWithoutSplits(const Pass& pass)
{
    txeTextBlock* block = pass.block;
    // The pass hands the block over to the one the rebuild's hook runs, which is then no pass nested in it.
    const StSetValue handedOver(mPassDepth, mPassDepth - 1);
    if (!RestoreUnsplitLines(pass.document, block) && !RelayUnsplitLines(pass.document, block)) {
        block->blockWord3 = 0;
        block->flags = static_cast<std::uint16_t>((block->flags & ~kTxeBlockLinesValid) | kTxeBlockTextChanged);
        txeBuildBlockLines(pass.document, block, nullptr, kTxeLayOutFully);
    }
    // Every line of the block may stand elsewhere now.
    LowerChangedStart(pass, block->start);
}
