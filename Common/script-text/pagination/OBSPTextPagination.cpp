#include "Common/script-text/pagination/OBSPTextPagination.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBBlockText.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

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

// The split after the paragraph end nearest the middle of the characters, 0 when none leaves both sides text.
std::int32_t SplitAfterParagraphEndNearMiddle(std::string_view characters)
{
    const auto length = static_cast<std::int32_t>(characters.size());
    std::int32_t best = 0;
    for (std::int32_t split = 1; split < length; ++split) {
        const bool nearer = best == 0 || std::abs(2 * split - length) < std::abs(2 * best - length);
        if (static_cast<std::uint8_t>(characters[static_cast<std::size_t>(split - 1)]) == OBBlockText::kReturn &&
            nearer)
            best = split;
    }
    return best;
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
            const OBBlockText text(document, block);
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
        const OBBlockText text(pass.document, pass.block);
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
        const OBBlockText text(pass.document, pass.block);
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
    if (document->forcedBreakOffset != 0 || !OBBreakWindow::InPageLayout(document) ||
        (block->flags & kTxeBlockAllHidden))
        return;
    text->Pagination().BlockLaidOut(document, block, changed, first, end, mode);
}

std::int32_t OBSPTextBlockSplitHook(txeDocument* document, txeTextBlock* block)
{
    constexpr std::int32_t kBlocksOneParagraphMayFill = 4;
    const std::int32_t split = txeDefaultBlockSplit(document, block);
    const OBBlockText text(document, block);
    const std::string_view characters = text.Characters();
    if (split > 0 && static_cast<std::uint8_t>(characters[static_cast<std::size_t>(split - 1)]) == OBBlockText::kReturn)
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
