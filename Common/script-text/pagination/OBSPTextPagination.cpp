#include "Common/script-text/pagination/OBSPTextPagination.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBSPTextBreakRules.h"
#include "Common/script-text/pagination/StPageBreakAt.h"
#include "Core/Common/base/StSetValue.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kReturn = 13;

bool InPageLayout(const txeDocument* document)
{
    return document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide);
}

// The block's characters, loaded when they were dropped; good while the use lasts.
class BlockText {
public:
    BlockText(txeDocument* document, txeTextBlock* block) : mBlock(block)
    {
        if (block->text == kTxeNoMemory)
            document->hooks.LoadBlockTextHook(document, block);
        mCharacters = static_cast<const char*>(txeUseMemory(block->text));
    }
    ~BlockText() { txeUnuseMemory(mBlock->text); }
    BlockText(const BlockText&) = delete;
    BlockText& operator=(const BlockText&) = delete;

    std::string_view Characters() const
    {
        return {mCharacters, static_cast<std::size_t>(mBlock->end - mBlock->start)};
    }

private:
    txeTextBlock* mBlock;
    const char* mCharacters;
};

// Where a split leaves a page: after the last sentence end before the line, else nowhere (-1), with the start of
// the paragraph the scan reached.
struct SentenceSplit {
    std::int32_t split = -1;
    std::int32_t paragraphStart = 0;
};

SentenceSplit FindSentenceSplit(std::string_view characters, std::int32_t blockStart, std::int32_t from)
{
    SentenceSplit found{-1, blockStart};
    std::int32_t nearestPrintable = -1;
    for (std::int32_t offset = from; offset >= 0; --offset) {
        const auto character = static_cast<std::uint8_t>(characters[static_cast<std::size_t>(offset)]);
        if (character == kReturn) {
            found.paragraphStart = blockStart + offset + 1;
            return found;
        }
        const bool mark = character == '.' || character == '?' || character == '!' || character == ';';
        if (mark && OBSPTextIsSentenceEnd(characters, offset)) {
            found.split = nearestPrintable >= 0 ? nearestPrintable : blockStart + offset + 1;
            return found;
        }
        if (OBSPTextIsPrintable(character))
            nearestPrintable = blockStart + offset;
    }
    return found;
}

// Holds the list the run-length hook ends lines at for as long as a block is broken again.
class StForcedBreaks {
public:
    StForcedBreaks(OBSPText& text, const std::vector<std::int32_t>& breaks) : mText(text)
    {
        mText.SetForcedBreaks(&breaks);
    }
    ~StForcedBreaks() { mText.SetForcedBreaks(nullptr); }
    StForcedBreaks(const StForcedBreaks&) = delete;
    StForcedBreaks& operator=(const StForcedBreaks&) = delete;

private:
    OBSPText& mText;
};

// Puts the block's flags back however the rebuild ends.
class StBlockFlags {
public:
    explicit StBlockFlags(txeTextBlock* block) : mBlock(block), mFlags(block->flags) {}
    ~StBlockFlags() { mBlock->flags = mFlags; }
    StBlockFlags(const StBlockFlags&) = delete;
    StBlockFlags& operator=(const StBlockFlags&) = delete;

private:
    txeTextBlock* mBlock;
    std::uint16_t mFlags;
};

// The line of the block that holds the block-relative offset, and the page of the line before it.
struct HoldingLine {
    std::int32_t page = 0;
    std::int32_t pageBefore = -1;
    bool firstOfText = false;
};

HoldingLine LineHolding(txeDocument* document, const txeTextBlock* block, std::int32_t offset)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    std::int32_t index = 0;
    while (index + 1 < count && lines[index + 1].flags != kTxeEndRecordFlags && lines[index + 1].start <= offset)
        ++index;
    HoldingLine holding;
    holding.page = OBBreakWindow::PageOfLine(document, lines[index]);
    holding.firstOfText = block->start == 0 && index == 0;
    if (index > 0)
        holding.pageBefore = OBBreakWindow::PageOfLine(document, lines[index - 1]);
    else if (block->start > 0)
        holding.pageBefore = OBBreakWindow::PageOfLine(document, (block - 1)->lastLineCopy);
    return holding;
}

// Counts a pass in the passes under way for as long as it lasts. A pass that an error ends leaves no placing open,
// nor the block's records and runs held for it.
class StPass {
public:
    StPass(int& depth, OBPendingPlacement& pending) : mDepth(depth), mPending(pending) { ++mDepth; }
    ~StPass()
    {
        --mDepth;
        if (std::uncaught_exceptions() > mExceptions)
            mPending.Drop();
    }
    StPass(const StPass&) = delete;
    StPass& operator=(const StPass&) = delete;

private:
    int& mDepth;
    OBPendingPlacement& mPending;
    int mExceptions = std::uncaught_exceptions();
};

std::vector<std::uint16_t> FlagsOfBlocksAfter(txeDocument* document, const txeTextBlock* block)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    const txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::vector<std::uint16_t> flags;
    for (const txeTextBlock* next = block + 1; next < blocks.get() + count; ++next)
        flags.push_back(next->flags);
    return flags;
}

// The split after the paragraph end nearest the middle of the characters, 0 when none leaves both sides text.
std::int32_t SplitAfterParagraphEndNearMiddle(std::string_view characters)
{
    const auto length = static_cast<std::int32_t>(characters.size());
    std::int32_t best = 0;
    for (std::int32_t split = 1; split < length; ++split) {
        const bool nearer = best == 0 || std::abs(2 * split - length) < std::abs(2 * best - length);
        if (static_cast<std::uint8_t>(characters[static_cast<std::size_t>(split - 1)]) == kReturn && nearer)
            best = split;
    }
    return best;
}

// The records a split breaks again, [first, end): from the second last line start before the split, as the split
// may join the two lines before it differently, up to the line that begins the paragraph after the split's. The
// split changes no break after its paragraph.
struct LinesToBreak {
    std::int32_t first = 0;
    std::int32_t end = 0;
};

LinesToBreak LinesBrokenAgain(const txeTextBlock* block, std::int32_t position)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    std::int32_t candidates[2] = {0, 0};
    std::int32_t index = 0;
    for (; index < count && lines[index].flags != kTxeEndRecordFlags && lines[index].start < position - block->start;
         ++index) {
        if (lines[index].flags & kTxeLineFirst) {
            candidates[0] = candidates[1];
            candidates[1] = index;
        }
    }
    std::int32_t end = candidates[0];
    while (end < count && lines[end].flags != kTxeEndRecordFlags &&
           (end < index || !(lines[end].flags & kTxeLineBeginsParagraph)))
        ++end;
    return {candidates[0], end};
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

// The characters before the offset of a line a pass read, and the one at it when the character before is printable:
// whether a sentence ends before a line reads the character after its last mark.
std::string_view ReadCharacters(std::string_view characters, std::int32_t offset)
{
    const bool next = offset > 0 && OBSPTextIsPrintable(static_cast<std::uint8_t>(characters[offset - 1]));
    return characters.substr(0, static_cast<std::size_t>(offset + (next ? 1 : 0)));
}

// A split breaks again the two visual lines before its own, and a build may begin one line earlier still.
constexpr int kVisualLinesASplitReaches = 4;

// The start of the count-th visual line after the one at the position; the block's end when the block ends before.
std::int32_t VisualLineStartAfter(const txeTextBlock* block, std::int32_t position, int count)
{
    const std::int32_t records = txeGetRecordCount(block->lineRecords);
    const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    for (std::int32_t index = 0; index < records && lines[index].flags != kTxeEndRecordFlags; ++index) {
        if (block->start + lines[index].start > position && OBBreakWindow::IsBreakCandidate(lines[index]) &&
            --count == 0)
            return block->start + lines[index].start;
    }
    return block->end;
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

namespace {

// Apart from RunLength, which most runs leave at once: it then keeps few registers to save.
[[gnu::noinline]] std::int32_t LimitedRunLength(const OBLockedPageMgr& lockedPages,
                                                const std::vector<std::int32_t>* breaks, std::int32_t start,
                                                std::int32_t length)
{
    std::int32_t limit = length;
    if (lockedPages.HasLockedPages()) {
        const std::int32_t boundary = lockedPages.NextBoundary(0, {start, start + length});
        if (boundary > start)
            limit = std::min(length, boundary - start);
    }
    if (breaks != nullptr) {
        for (const std::int32_t position : *breaks) {
            if (position > start && position < start + length && position - start < limit)
                return position - start;
        }
    }
    return limit;
}

} // namespace

std::int32_t OBSPTextPagination::RunLength(std::int32_t start, std::int32_t length) const
{
    const OBLockedPageMgr& lockedPages = mText.Data().Data().mLockedPageMgr;
    const std::vector<std::int32_t>* breaks = mText.GetForcedBreaks();
    if (!lockedPages.HasLockedPages() && breaks == nullptr)
        return length;
    return LimitedRunLength(lockedPages, breaks, start, length);
}

void OBSPTextPagination::BlockLaidOut(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                                      std::int32_t first, std::int32_t end, std::int16_t kind)
{
    // Good only for the pass right after the one that made it: anything laid out between may have moved lines.
    const ReadAhead readBefore = std::exchange(mReadAhead, {});
    if (mText.GetPaginationEnabled())
        NoteRepaginatedFrom(block->start);
    const bool restored = TakeRestored(*block, kind);
    // Laid out again over an edit from its unsplit lines, the block stands as built in full.
    if (restored && kind == kTxeLinesPartial) {
        kind = kTxeLinesFull;
        first = block->start;
        end = block->end;
    }
    if (first == end)
        return;
    // Lines built all afresh without the splits hold none, so a later placing of them has none to undo.
    if (kind == kTxeLinesFull && mText.GetForcedBreaks() == nullptr) {
        block->blockWord3 = 0;
        KeepUnsplitLines(document, block);
    }
    const Pass pass{document, block, changed, first, end};
    const StPass inPass(mPassDepth, mPending);
    const std::uint64_t movesAtStart = mMoves;
    ForceLockedBreaks(pass, block->start - 1, block->end);
    if (!mText.GetPaginationEnabled()) {
        mCheckpoints.Forget(block->start);
        return;
    }
    if (mText.GetForcedBreaks() != nullptr) {
        ReforcePageBreaks(pass);
        return;
    }
    // Lines built afresh hold none of the splits of the block's last pass: only kept lines need building again,
    // unless that pass may be taken up before them.
    const bool splitLinesKept =
        !(block->flags & kTxeBlockTextChanged) && block->blockWord3 != 0 && kind != kTxeLinesFull;
    if (splitLinesKept && !MayTakeUpLastPass(pass)) {
        RebuildWithoutSplits(pass);
        return;
    }
    RevisitBlockBefore(pass, readBefore);
    if (splitLinesKept) {
        std::optional<OBPassCheckpoints::Checkpoint> checkpoint;
        {
            const BlockText text(document, block);
            checkpoint = mCheckpoints.Take(*block, text.Characters(), first);
        }
        // Moved by the revisit, the lines are built afresh after all.
        if (!checkpoint) {
            RebuildWithoutSplits(pass);
            return;
        }
        PaginateBlock(pass, Lines::FromCheckpoint, &*checkpoint);
    } else {
        PaginateBlock(pass, kind == kTxeLinesFull || restored ? Lines::Fresh : Lines::Kept);
    }
    block->blockWord3 = static_cast<std::int32_t>(mSentenceBreaks.size());
    RevisitBlockAfter(pass, movesAtStart);
}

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
    const BlockText text(document, block);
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
    const BlockText text(document, block);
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
        const BlockText text(document, block);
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

void OBSPTextPagination::PaginateBlock(const Pass& pass, Lines lines, OBPassCheckpoints::Checkpoint* checkpoint)
{
    mCheckpoints.Forget(pass.block->start);
    mForcedBreaks.clear();
    mSentenceBreaks.clear();
    std::int32_t start = -1;
    // The block's lines read at the last break looked at, and the last line read before it.
    OBPassCheckpoints::Checkpoint read{};
    if (checkpoint) {
        read = std::move(*checkpoint);
        mForcedBreaks = std::move(read.forcedBreaks);
        mSentenceBreaks = std::move(read.sentenceBreaks);
        start = read.resume;
    }
    mWindow.Init(mText);
    mBrokeInEarlierBlock = false;
    // Lines still split by an earlier pass are not the lines a pass run again would start from, unless the pass
    // takes up the one that split them.
    bool readKnown = checkpoint || pass.block->blockWord3 == 0;
    bool crossed = false;
    ReadAhead readAhead;
    readAhead.start = pass.block->start;
    readAhead.end = pass.block->end;
    bool retrying = false;
    std::int32_t lastSplit = 0;
    int attempts = 0;
    std::optional<std::uint64_t> movesAtLastBreak;
    for (;;) {
        const std::uint64_t movesBeforeFill = mMoves;
        mWindow.Clear();
        if (!mWindow.Fill(pass.document, pass.block, start, mPending)) {
            mPending.Finish(pass.document);
            if (movesAtLastBreak)
                read.movedAtLastBreak = mMoves != *movesAtLastBreak;
            if (readKnown && !mBrokeInEarlierBlock) {
                readAhead.last = pass.block->lastLineCopy;
                mReadAhead = std::move(readAhead);
            }
            // A pass that read the next block read more than this block's lines.
            if (lines != Lines::Kept && start >= 0 && !crossed)
                KeepCheckpoint(pass, start, read);
            return;
        }
        if (!retrying)
            movesAtLastBreak = movesBeforeFill;
        const auto [heldFirst, heldLast] = mWindow.HeldRange();
        read.lastReadFrom = std::max(heldFirst, pass.block->start);
        read.readTo = std::max(read.readTo, heldLast);
        crossed = crossed || mWindow.Crossed();
        readKnown = NoteReadAhead(pass, readAhead) && readKnown;
        const Outcome outcome = BreakPage(pass, retrying, lastSplit);
        if (outcome == Outcome::MovedBefore) {
            start = -1;
            continue;
        }
        const bool changed = outcome == Outcome::Moved;
        // The same page is looked at again after each change of its break, a few times at most.
        retrying = changed && ++attempts < kAttemptsPerPage;
        if (!retrying) {
            attempts = 0;
            start = mWindow.PositionAt(OBBreakWindow::kFirstOfNextPage);
        }
    }
}

void OBSPTextPagination::KeepCheckpoint(const Pass& pass, std::int32_t resume, OBPassCheckpoints::Checkpoint& read)
{
    // A pass that broke in an earlier block read more than this block's lines.
    if (mBrokeInEarlierBlock || !TakesShortcuts() || read.lastReadFrom > read.readTo)
        return;
    read.resume = resume;
    read.forcedBreaks = mForcedBreaks;
    read.sentenceBreaks = mSentenceBreaks;
    {
        const BlockText text(pass.document, pass.block);
        read.characters = ReadCharacters(text.Characters(), read.readTo - pass.block->start);
    }
    read.lastRead = mWindow.Candidates(pass.document, *pass.block, read.lastReadFrom, read.readTo);
    mCheckpoints.Keep(*pass.block, std::move(read));
}

bool OBSPTextPagination::MayTakeUpLastPass(const Pass& pass)
{
    if (!TakesShortcuts())
        return false;
    const OBPassCheckpoints::Checkpoint* checkpoint = nullptr;
    {
        const BlockText text(pass.document, pass.block);
        checkpoint = mCheckpoints.Standing(*pass.block, text.Characters(), pass.first);
    }
    if (checkpoint == nullptr ||
        mWindow.Candidates(pass.document, *pass.block, checkpoint->lastReadFrom, checkpoint->readTo) !=
            checkpoint->lastRead)
        return false;
    // The pass of the block before reads this block's first lines, built afresh without the breaks.
    const std::vector<OBBreakWindow::HeadLine> head = mWindow.Head(pass.document, *pass.block);
    if (head.empty())
        return false;
    const std::int32_t clear = VisualLineStartAfter(pass.block, head.back().position, kVisualLinesASplitReaches);
    const auto beforeClear = [clear](std::int32_t position) { return position <= clear; };
    return std::none_of(checkpoint->forcedBreaks.begin(), checkpoint->forcedBreaks.end(), beforeClear) &&
           std::none_of(checkpoint->sentenceBreaks.begin(), checkpoint->sentenceBreaks.end(), beforeClear);
}

bool OBSPTextPagination::NoteReadAhead(const Pass& pass, ReadAhead& read)
{
    if (!mWindow.Crossed())
        return true;
    std::vector<OBBreakWindow::HeadLine> head = mWindow.Head(pass.document, *(pass.block + 1));
    if (read.crossed)
        return head == read.head;
    read.crossed = true;
    read.head = std::move(head);
    return true;
}

OBSPTextPagination::Outcome OBSPTextPagination::BreakPage(const Pass& pass, bool retrying, std::int32_t& lastSplit)
{
    const std::int32_t nextPage = mWindow.PositionAt(OBBreakWindow::kFirstOfNextPage);
    if (OBSPTextParagraphStartsNewPage(pass.document, nextPage) ||
        mText.Data().Data().mLockedPageMgr.IsLockedPageStart(nextPage))
        return Outcome::Stays;
    int lineIndex = -1;
    const std::int32_t position = OBSPTextFindBreak(pass.document, *pass.block, mWindow, lineIndex);
    if (position < 0)
        return SplitAtSentence(pass, OBBreakWindow::kFirstOfNextPage, lastSplit) ? Outcome::Moved : Outcome::Stays;
    if (retrying)
        UndoLastChange(pass, lastSplit);
    if (lineIndex >= 0 && SplitAtSentence(pass, lineIndex, lastSplit))
        return Outcome::Moved;
    if (position < pass.block->start)
        return BreakInEarlierBlock(pass, position) ? Outcome::MovedBefore : Outcome::Stays;
    if (!OBBreakWindow::IsPageStart(pass.document, pass.block, position))
        ForcePageBreak(pass, Remember::Yes, position);
    return Outcome::Stays;
}

bool OBSPTextPagination::BreakInEarlierBlock(const Pass& pass, std::int32_t position)
{
    txeTextBlock* holding = pass.block;
    while (holding->start > position)
        --holding;
    if (mBrokeInEarlierBlock || OBBreakWindow::IsPageStart(pass.document, holding, position))
        return false;
    mBrokeInEarlierBlock = true;
    mPending.Finish(pass.document);
    mCheckpoints.Forget(holding->start);
    RepageFrom(pass.document, holding, nullptr, position);
    // The blocks after it follow its new last line; their own breaks are this pass's to make again.
    for (txeTextBlock* block = holding + 1; block <= pass.block; ++block)
        PlaceAgain(pass.document, block);
    LowerChangedStart(pass, position);
    NoteRepaginatedFrom(position);
    return true;
}

void OBSPTextPagination::UndoLastChange(const Pass& pass, std::int32_t split)
{
    if (split != 0 && !mSentenceBreaks.empty())
        mSentenceBreaks.pop_back();
    if (!mForcedBreaks.empty())
        mForcedBreaks.pop_back();
    // A paragraph moved whole keeps its break until the block is next broken again.
    if (split != 0)
        RebreakLines(pass, split, Split::Undone);
}

bool OBSPTextPagination::SplitAtSentence(const Pass& pass, int lineIndex, std::int32_t& split)
{
    split = 0;
    if (!mText.SplitsAtSentences() || mWindow.IsFirstLine(lineIndex))
        return false;
    const std::int32_t type = mWindow.TypeAt(lineIndex);
    if (mWindow.TypeAt(lineIndex - 1) != type ||
        (type != OBElement::kDialogue && type != OBElement::kParenthetical && type != OBElement::kAction))
        return false;
    if (!InBlock(pass, mWindow.PositionAt(lineIndex - 1)))
        return false;
    SentenceSplit found;
    {
        // The page as it would end: up to the line the break comes before. A page that already ends a sentence
        // keeps its break, so a page looked at again after its split stays as it is.
        const BlockText text(pass.document, pass.block);
        const std::int32_t from = std::min(mWindow.PositionAt(lineIndex), pass.block->end) - 1 - pass.block->start;
        if (OBSPTextIsSentenceEnd(text.Characters(), from))
            return false;
        found = FindSentenceSplit(text.Characters(), pass.block->start, from);
    }
    if (found.split < 0) {
        // No sentence ends on the page: the whole paragraph goes to the next one.
        if (found.paragraphStart == 0 || OBBreakWindow::IsPageStart(pass.document, pass.block, found.paragraphStart))
            return false;
        ForcePageBreak(pass, Remember::Yes, found.paragraphStart);
        return true;
    }
    split = found.split;
    if (OBBreakWindow::IsPageStart(pass.document, pass.block, split))
        return false;
    LowerChangedStart(pass, split - 1);
    mForcedBreaks.push_back(split);
    mSentenceBreaks.push_back(split);
    RebreakLines(pass, split, Split::StartsPage);
    return true;
}

void OBSPTextPagination::RebreakLines(const Pass& pass, std::int32_t position, Split split)
{
    txeTextBlock* block = pass.block;
    // The split line is built onto its new page rather than placed there again once the block is built.
    const bool shortcut = split == Split::StartsPage && TakesShortcuts();
    const LinesToBreak lines = LinesBrokenAgain(block, position);
    // Building the lines again starts from placed lines and from where they stand. Lines the placing of a forced
    // break has yet to reach past the paragraph after the split's are not placed first: the build places them.
    const bool placesRest = shortcut && txeLineWidthsFixed(pass.document) &&
                            mPending.PlaceThroughAndLeave(pass.document, block, static_cast<std::size_t>(lines.end));
    mPending.Finish(pass.document);
    const StForcedBreaks breaks(mText, mSentenceBreaks);
    const StBlockFlags flags(block);
    block->flags |= kTxeBlockTextChanged | kTxeBlockLinesValid;
    {
        txeMemoryUse<txeLineRecord> records(block->lineRecords);
        for (std::int32_t at = lines.first; at < lines.end; ++at)
            records[at].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
    }
    if (!shortcut) {
        txeBuildBlockLines(pass.document, block, nullptr, kTxeLayOutFully);
        return;
    }
    {
        const StPageBreakAt pageBreak(pass.document, position);
        if (placesRest)
            txeRebuildBlockLinesPlacingRest(pass.document, block);
        else
            txeBuildBlockLines(pass.document, block, nullptr, kTxeLayOutFully);
    }
    // The engine left the hook alone while the break was set: what it does after a build is done now.
    BlockLaidOut(pass.document, block, nullptr, block->start, block->end, kTxeLinesPartial);
}

void OBSPTextPagination::ForcePageBreak(const Pass& pass, Remember remember, std::int32_t position)
{
    if (!InBlock(pass, position))
        return;
    if (remember == Remember::Yes)
        mForcedBreaks.push_back(position);
    if (PlacesAsRead())
        mPending.Start(pass.document, pass.block, position);
    else
        RepageFrom(pass.document, pass.block, pass.changed, position);
    LowerChangedStart(pass, position);
    // The locked starts after the break, through the block's end: the lines placed again past where the engine laid
    // out lose theirs too.
    ForceLockedBreaks(pass, position, pass.block->end);
}

void OBSPTextPagination::RepageFrom(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                                    std::int32_t position)
{
    const StPageBreakAt pageBreak(document, position);
    txeReplaceBlockLines(document, block, position, changed);
}

void OBSPTextPagination::ReforcePageBreaks(const Pass& pass)
{
    for (const std::int32_t position : mForcedBreaks) {
        if (!OBBreakWindow::IsPageStart(pass.document, pass.block, position))
            ForcePageBreak(pass, Remember::No, position);
    }
}

void OBSPTextPagination::ForceLockedBreaks(const Pass& pass, std::int32_t after, std::int32_t end)
{
    // Read from the locked pages each time rather than kept: a pass nested in this one, for this block or one
    // beside it, forces its own block's starts in between.
    const OBLockedPageMgr& lockedPages = mText.Data().Data().mLockedPageMgr;
    for (std::int32_t boundary = after;
         (boundary = lockedPages.NextBoundary(boundary, {pass.block->start, end})) >= 0;)
        ForceLockedBreakAt(pass, boundary);
}

void OBSPTextPagination::ForceLockedBreakAt(const Pass& pass, std::int32_t boundary)
{
    txeDocument* document = pass.document;
    if (!InPageLayout(document))
        return;
    const HoldingLine line = LineHolding(document, pass.block, boundary - pass.block->start);
    if (line.firstOfText || line.page != line.pageBefore)
        return;
    if (mText.GetLaidOutFrom() < 0 || mText.GetLaidOutFrom() > pass.block->start)
        mText.SetLaidOutFrom(pass.block->start);
    mCheckpoints.Forget(pass.block->start);
    RepageFrom(document, pass.block, pass.changed, boundary);
    if (pass.changed)
        pass.changed->start = pass.block->start;
}

void OBSPTextPagination::LowerChangedStart(const Pass& pass, std::int32_t position)
{
    ++mMoves;
    if (pass.changed && position < pass.changed->start)
        pass.changed->start = position;
}

void OBSPTextPagination::LinesLaidOut(const txeTextBlock& block, std::int32_t first, std::int32_t end,
                                      std::int16_t kind)
{
    const std::vector<std::int32_t>* splits = mText.GetForcedBreaks();
    const bool brokenAtSplits = splits != nullptr && std::any_of(splits->begin(), splits->end(), [&](std::int32_t at) {
        return at >= block.start && at < block.end;
    });
    mUnsplitLines.DropAside();
    // After an edit the lines kept may yet be laid out again over it, by the pass of this layout.
    if (kind == kTxeLinesPartial && !brokenAtSplits)
        mUnsplitLines.SetAside(block, first, end);
    else if (kind != kTxeLinesReplaced && !brokenAtSplits)
        mUnsplitLines.Forget(block);
    // Laid out again, the block revisited, or one before it whose last lines its pass reads, may read otherwise.
    if (mRevisited && block.start <= mRevisited->read.start)
        mRevisited.reset();
}

void OBSPTextPagination::NoteRepaginatedFrom(std::int32_t position)
{
    if (mText.GetRepaginateFrom() < 0 || mText.GetRepaginateFrom() > position)
        mText.SetRepaginateFrom(position);
}

void OBSPTextPagination::PlaceAgain(txeDocument* document, txeTextBlock* block)
{
    mCheckpoints.Forget(block->start);
    mText.SetPaginationEnabled(false);
    try {
        txeReplaceBlockLines(document, block, block->start, nullptr);
    } catch (...) {
        mText.SetPaginationEnabled(true);
        throw;
    }
    mText.SetPaginationEnabled(true);
}

bool OBSPTextPagination::TakesShortcuts() const
{
    // Locked page starts are forced again between the steps a shortcut leaves out: running the pass before again
    // leaves this pass that block's locked starts to force after a moved break, and a split line is placed again
    // after them. A text with locked pages takes the long way.
    return mTakesShortcuts && !mText.Data().Data().mLockedPageMgr.HasLockedPages();
}

bool OBSPTextPagination::PlacesAsRead() const
{
    // The block's own pass reads on after a break, and so does the pass of the block beside it that it revisits: a
    // block revisited whole would otherwise place all its later lines again at each of its breaks. A pass nested in
    // either places at once.
    return TakesShortcuts() && mPassDepth == (mRevisiting ? 2 : 1);
}

bool OBSPTextPagination::InBlock(const Pass& pass, std::int32_t position) const
{
    return position >= pass.block->start && position < pass.block->end;
}

std::int32_t OBSPTextRunLengthHook(txeDocument* document, txeLayoutState*, const std::uint8_t*, txeStyleRecord*,
                                   std::int32_t runStart, std::int32_t length)
{
    const OBSPText* text = OBSPText::OwnerOf(document);
    return text ? text->Pagination().RunLength(runStart, length) : length;
}

void OBSPTextBlockHook(txeDocument* document, txeTextBlock* block, txeChangedRange* changed, std::int32_t first,
                       std::int32_t end, std::int16_t mode)
{
    OBSPText* text = OBSPText::OwnerOf(document);
    if (!text) {
        txeDefaultBlockLaidOut(document, block, changed, first, end, mode);
        return;
    }
    text->Pagination().LinesLaidOut(*block, first, end, mode);
    if (document->forcedBreakOffset != 0 || !InPageLayout(document) || (block->flags & kTxeBlockAllHidden))
        return;
    text->Pagination().BlockLaidOut(document, block, changed, first, end, mode);
}

std::int32_t OBSPTextBlockSplitHook(txeDocument* document, txeTextBlock* block)
{
    constexpr std::int32_t kBlocksOneParagraphMayFill = 4;
    const std::int32_t split = txeDefaultBlockSplit(document, block);
    const BlockText text(document, block);
    const std::string_view characters = text.Characters();
    if (split > 0 && static_cast<std::uint8_t>(characters[static_cast<std::size_t>(split - 1)]) == kReturn)
        return split;
    if (const std::int32_t atParagraphEnd = SplitAfterParagraphEndNearMiddle(characters))
        return atParagraphEnd;
    const auto longest = static_cast<std::int64_t>(document->globals->maximumBlockSize) * kBlocksOneParagraphMayFill;
    return static_cast<std::int64_t>(characters.size()) > longest ? split : 0;
}

bool OBSPTextParagraphStartsNewPage(txeDocument* document, std::int32_t position)
{
    const bool newPage = txeParAt(document, position)->parFlags & kTxeParPageBreakBefore;
    txeUnuseMemory(document->paragraphs);
    return newPage;
}
