/*
 * Breaks the text of blocks into line records and keeps those records current as text, places or
 * page shapes change. A build request goes through the stale blocks that lead up to the asked one.
 * Each has its existing lines placed again, or is laid out inside a scope that holds its text and
 * measured places, and the finished records are written back to it. Edits must first be reported
 * through txeInvalidateBlockLines, as the valid flag on each record decides where rebuilding
 * starts. Pagination answers through the document's forcedBreakOffset, which brings another pass
 * over the same block.
 */
#include "text-engine/txeBlockLayout.h"

#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txeDirection.h"
#include "text-engine/internal/txeLineRecords.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/internal/txePagination.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeBlockReplacement.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeLinePlacement.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

// A block with none of these bits set leaves BuildBlockLines at once, untouched.
constexpr std::uint16_t kNeedsWork = 0x0883;
// Shares no bit with kNeedsWork, as 0x0883 & 0xF734 is 0, and drops kNotLaidOut too. A block just
// laid out is therefore skipped until something marks it again, and its lines are counted from its
// records.
constexpr std::uint16_t kKeptAfterLayout = 0xF734;
constexpr std::uint16_t kLineStart = kTxeLineFirst | kTxeLineValid;
// A lone block without valid lines reports progress only when it is longer than this many
// characters.
constexpr std::int32_t kProgressLength = 500;
constexpr std::uint16_t kNotLaidOut = 0x8;
constexpr int kParagraphEndCode = 1;
// Each pagination request moves a line to a new page, so a block settles within a few passes.
constexpr int kPaginationPasses = 8;

// Holds what laying out one block uses: its text, measured places and a run walk, released however layout ends.
class BlockLayoutScope {
public:
    BlockLayoutScope(txeDocument* document, txeTextBlock* block, std::int32_t blockIndex, txeLayoutState* state)
        : mDocument(document), mBlock(block)
    {
        // Set before the text is loaded and cleared last in the destructor, so the flag covers the
        // whole time state->text points into the block's memory.
        block->textState |= kTxeTextNeverDropped;
        if (block->text == kTxeNoMemory)
            document->hooks.LoadBlockTextHook(document, block);
        mPositions = txeBlockPositions(document, block);
        state->positions = static_cast<const std::int32_t*>(txeUseMemory(mPositions));
        state->text = static_cast<const std::uint8_t*>(txeUseMemory(block->text));
        state->block = block;
        state->blockIndex = blockIndex;
        txeWalkBegin(document, block->start, &state->walker, txeWalkParagraphs::Walk);
        // The document points at this layout's own class table while the scope lives. The outer
        // pointer is kept because a layout can run inside another one, which must find its own
        // table again afterwards.
        mOuterBreakClasses = std::exchange(document->breakClasses, state->breakClasses.data());
    }
    // Undoes the constructor roughly backwards. The positions stop being in use before they are
    // released to the cache, and the pointers in the layout state must not be read after this.
    ~BlockLayoutScope()
    {
        txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
        mDocument->breakClasses = mOuterBreakClasses;
        txeUnuseMemory(mBlock->text);
        txeUnuseMemory(mPositions);
        txeReleaseCachedPositions(mDocument, mPositions);
        mBlock->textState &= static_cast<std::uint16_t>(~kTxeTextNeverDropped);
    }
    BlockLayoutScope(const BlockLayoutScope&) = delete;
    BlockLayoutScope& operator=(const BlockLayoutScope&) = delete;

private:
    txeDocument* mDocument;
    txeTextBlock* mBlock;
    txeMemory mPositions = kTxeNoMemory;
    std::uint32_t* mOuterBreakClasses = nullptr;
};

// Builds lines until one the accept hook keeps.
void BuildAcceptedLine(txeDocument* document, txeLayoutState* state)
{
    // The last record is always the open one, where the next line starts. It is copied here
    // because building writes over it.
    const std::size_t lineFirst = state->records.size() - 1;
    const txeLineRecord free = state->records.back();
    const std::uint16_t flags = state->lineFlags;
    for (;;) {
        document->hooks.BuildLineHook(document, state);
        if (document->hooks.AcceptLineHook(document, state))
            return;
        // A refused line may have added several records, so all but the open one are cut off and
        // that one is put back. Nothing else in the state is restored, so whatever the accept hook
        // changed there carries into the next attempt.
        state->records.resize(lineFirst + 1);
        state->records.back() = free;
        state->lineFlags = flags;
    }
}

// Whether an old line from the index on can stay as it is after the line just accepted.
bool OldLinesFit(const txeLayoutState& state, const std::vector<txeLineRecord>& old, std::size_t index)
{
    // The start, the rectangle and the top must all agree, as the old record is then copied
    // unchanged. If the new lines reached offset 40 at top 120, an old line that starts at 40 with
    // top 132 does not fit.
    const txeLineRecord& record = old[index];
    return record.flags != kTxeEndRecordFlags && (record.flags & kLineStart) == kLineStart &&
           record.start == state.records.back().start &&
           static_cast<std::int32_t>(record.shapeIndex) == state.currentIndex &&
           record.bounds.top == state.available.top;
}

// Whether the old lines from the index on keep their breaks after the line just accepted, to be placed again lower
// or higher: an old paragraph starts where the new lines reached.
bool OldLinesMove(const txeLayoutState& state, const std::vector<txeLineRecord>& old, std::size_t index)
{
    // Neither the top nor the rectangle is compared here, because the lines that pass are placed
    // again in any case. The end record is ruled out, as it is no line.
    const txeLineRecord& record = old[index];
    return state.pageMode && record.flags != kTxeEndRecordFlags && (record.flags & kLineStart) == kLineStart &&
           (record.flags & kTxeLineBeginsParagraph) && record.start == state.records.back().start;
}

// Only the block that reaches the end of the document gets the extra empty line. The line goes
// straight to BuildLineHook without being offered to the accept hook, and it must join the block's
// bounds before the end record closes the records.
void EndBlockLayout(txeDocument* document, txeLayoutState* state)
{
    txeTextBlock* block = state->block;
    // A text that ends with a break ends with an empty line.
    if (block->end >= document->textSize && (state->lineFlags & kTxeLineBroken)) {
        document->hooks.LayoutNoticeHook(document, state, kTxeLayoutBeforeLine);
        document->hooks.BuildLineHook(document, state);
        txePlaceSingleLine(document, &state->records[static_cast<std::size_t>(state->lineFirst)], state);
        txeUniteBounds(&block->bounds, state->line);
    }
    txeWriteEndRecord(document, state);
}

bool AllHidden(txeDocument* document, txeLayoutState* state)
{
    if (!(document->attributes & kTxeHiddenText))
        return false;
    // Steps from one style run to the next, so each run is tested once, and the first visible one
    // settles the answer. The walker is left at the last offset tested.
    for (std::int32_t offset = state->block->start; offset < state->block->end;
         offset = state->walker.walkNextStyleRun->runStart) {
        txeWalkSetOffset(&state->walker, offset);
        if (!txeIsHiddenStyle(document, state->walker.walkStyle))
            return false;
    }
    return true;
}

// The one line of an empty block, or of a block whose text is all hidden, which then takes no room at all.
std::int16_t LayOutEmptyBlock(txeDocument* document, txeLayoutState* state, bool hidden)
{
    txeTextBlock* block = state->block;
    // The line is filled in by hand instead of by BuildLineHook, so everything the later hooks
    // read from the state, such as the line's first record and its index, has to be set here.
    state->records.assign(1, txeLineRecord{});
    txeBeginBlockLayout(document, state);
    txeWalkSetOffset(&state->walker, block->start);
    const txeStyleRecord& style = *state->walker.walkStyle;
    txeParRecord* paragraph = state->walker.walkPar;
    // Only the low 16 bits count, and they are signed: 0xFFFD shifts by -3.
    const std::int32_t shift = static_cast<std::int16_t>(style.scaledValue2 & 0xFFFF);
    state->lineFirst = 0;
    state->recordsInLine = 1;
    state->lineStart = 0;
    state->lineIndex = state->currentIndex;
    state->line = state->available;
    // The sum of the indents is held at 0 or more. A left indent of 18 with a first indent of -30
    // gives -12, which becomes 0, so the line cannot start left of the available room.
    state->line.left += std::max(paragraph->leftIndent + paragraph->extraLeftIndent + paragraph->firstIndent, 0);
    state->line.right -= std::max(paragraph->rightIndent + paragraph->extraRightIndent, 0);
    // With ascent 9, descent 3, leading 2 and nothing extra, a top of 100 gives a bottom of 114,
    // and the baseline value set below is 5, the descent plus the leading.
    state->line.bottom = state->line.top + style.ascent + style.descent + style.leading + style.scaledValue1 + shift;
    txeLineRecord end{};
    end.start = static_cast<std::uint16_t>(block->end - block->start);
    end.flags = kTxeEndRecordFlags;
    state->records.push_back(end);
    // Taken only after the end record is pushed, since growing the vector may move the records and
    // leave an earlier reference dangling.
    txeLineRecord& line = state->records.front();
    line.flags = hidden ? kLineStart | kTxeLineBeginsParagraph | kTxeLineHidden
                        : kTxeLineLast | kLineStart | kTxeLineBeginsParagraph;
    line.baseline = static_cast<std::int16_t>(style.descent + style.leading + shift);
    line.shapeIndex = static_cast<std::uint32_t>(state->currentIndex);
    line.bounds = state->line;
    document->hooks.LayoutNoticeHook(document, state, kTxeLayoutBeforeLine);
    document->hooks.LineBuiltHook(document, state, &line, 1, &state->line, paragraph);
    // Placing the line mirrors it, except in a document without text, where it is not placed.
    if (document->textSize == 0 && txeParagraphDirection(document->globals, paragraph) == kTxeRightToLeft) {
        txeMirrorSpan(&state->areaBounds, &line.bounds, kTxeRightToLeft);
        txeMirrorSpan(&state->areaBounds, &state->line, kTxeRightToLeft);
    }
    txePlaceSingleLine(document, &line, state);
    // Copied after the line is placed, because placing may change its bounds.
    block->bounds = line.bounds;
    block->lastLineCopy = line;
    if (hidden) {
        // The rectangle shrinks to the line's top left corner, with no width or height, in both
        // the block's bounds and its copy of the last line.
        block->bounds = {line.bounds.top, line.bounds.left, line.bounds.top, line.bounds.left};
        block->lastLineCopy.bounds = block->bounds;
        block->flags |= kTxeBlockAllHidden;
    }
    state->records.back().shapeIndex = line.shapeIndex;
    state->records.back().bounds = {line.bounds.bottom, line.bounds.right, line.bounds.bottom, line.bounds.right};
    return kTxeLinesEmpty;
}

// Whether a page or column break follows the visual line that ends before the index.
bool EndsWithBreak(txeDocument* document, txeLayoutState* state, const std::vector<txeLineRecord>& old,
                   std::size_t next)
{
    // A visual line may be made of several records, and any of them may carry the break, so their
    // flags are joined before asking. The index must be above 0 and name an existing record, whose
    // start is where the text after the break begins.
    std::uint16_t flags = 0;
    for (std::size_t index = txeVisualLineFirst(old, next - 1); index < next; ++index)
        flags |= old[index].flags;
    return txeBreakAfterLine(document, state, flags, state->block->start + old[next].start) != 0;
}

// Outside page layout the page area's last rectangle ends where the text ends. Page layout repeats the page's
// rectangles, so its page area never grows.
void GrowPageArea(txeDocument* document, std::int32_t textBottom)
{
    // Record 0 is never stretched: with fewer than two records there is no rectangle to grow.
    const std::int32_t last = txeGetRecordCount(document->pageArea) - 1;
    if (last < 1)
        return;
    txeMemoryUse<txeRect> rects(document->pageArea);
    // The rectangle stays at least one point tall. Text that ends at 50 in a rectangle whose top
    // is 80 gives a bottom of 81.
    const std::int32_t bottom = std::max(textBottom, rects[last].top + 1);
    if (rects[last].bottom == bottom)
        return;
    rects[last].bottom = bottom;
    // The shape's bounds depend on its rectangles, so they are computed again after a change, and
    // the early return above saves that work when nothing changed.
    txeComputeShapeBounds(document->pageArea);
}

// Continuous text that starts below the page area is left unbroken, one placeholder line just below the area.
bool PlaceholderNeeded(txeDocument* document, const txeLayoutState& state)
{
    // A later rectangle still ahead may have room for the text, so the placeholder is considered
    // only in the last one.
    if (state.pageMode || state.currentIndex < state.lastIndex ||
        (document->layout.layoutFlags & kTxeNoLazyPlaceholders))
        return false;
    txeRect last;
    txeGetRecord(document->pageArea, txeGetRecordCount(document->pageArea) - 1, &last);
    return state.available.top > last.bottom;
}

std::int16_t LayOutPlaceholder(txeLayoutState* state)
{
    txeTextBlock* block = state->block;
    // One point tall: with an area bottom of 700 the line stands from 701 to 702.
    const txeRect below{state->areaBounds.bottom + 1, state->areaBounds.left, state->areaBounds.bottom + 2,
                        state->areaBounds.right};
    txeLineRecord line{};
    line.flags = kTxeLineLast | kLineStart;
    line.shapeIndex = static_cast<std::uint32_t>(state->currentIndex);
    line.bounds = below;
    txeLineRecord end = line;
    // Line and end record share one rectangle and differ only in start and flags. The line starts
    // at 0 and the end at the block's length, so together they still cover all the text.
    end.start = static_cast<std::uint16_t>(block->end - block->start);
    end.flags = kTxeEndRecordFlags;
    state->records = {line, end};
    block->bounds = below;
    block->lastLineCopy = line;
    block->flags |= kTxeBlockPlaceholder;
    return kTxeLinesPlaceholder;
}

// Which of the old lines after those built again a layout may keep where they stand.
enum class OldLines { MayStand, PlacedAgain };

// Keeps valid lines at the front, builds from the first stale one, and stops early where an old
// line starts exactly where the new ones end. The rest is then copied or placed again. The result
// tells the hook how the lines came about: empty, placeholder, partial or full.
std::int16_t LayOutLines(txeDocument* document, txeLayoutState* state, txeChangedRange* changed, OldLines oldLines)
{
    txeTextBlock* block = state->block;
    const std::int32_t length = block->end - block->start;
    block->flags &= static_cast<std::uint16_t>(~kTxeBlockAllHidden);
    if (length == 0 || AllHidden(document, state)) {
        if (changed)
            *changed = {0, block->start, block->end, 1, 1};
        // Reached with a nonzero length only when all the text is hidden, so the length alone
        // tells the two cases apart.
        return LayOutEmptyBlock(document, state, length > 0);
    }
    std::vector<txeLineRecord> old = txeReadLineRecords(*block);
    // A placeholder's one line stands for text never broken, so it is laid out in full.
    const bool partial = (block->flags & kTxeBlockLinesValid) &&
                         !(block->flags & (kTxeBlockMoved | kTxeBlockRebuildAll | kTxeBlockPlaceholder)) &&
                         document->inputMethod == kTxeNoMemory;
    block->flags &= static_cast<std::uint16_t>(~kTxeBlockPlaceholder);
    std::size_t kept = 0;
    if (partial) {
        // Counts the leading valid records and stops at the first stale one or at the end record.
        // Going back to the start of the visual line then keeps a line made of several records
        // from being split between old and new.
        while (kept + 1 < old.size() && (old[kept].flags & kTxeLineValid) && old[kept].flags != kTxeEndRecordFlags)
            ++kept;
        kept = txeVisualLineFirst(old, kept);
        // The line before may now take the first word of the changed one, and a line before a break decides it.
        if (kept > 0)
            kept = txeVisualLineFirst(old, kept - 1);
        while (kept > 0 && EndsWithBreak(document, state, old, kept))
            kept = txeVisualLineFirst(old, kept - 1);
    }
    // Built again, the lines mostly take about as many records as they had: room for them is made at once.
    state->records.reserve(old.size());
    // The returned record is the open one, and its start is where rebuilding begins, relative to
    // the block.
    const txeLineRecord free = txeKeepLinesBefore(state, old, kept);
    txeBeginBlockLayout(document, state);
    // Only building lines reads the classes: placing them again goes without.
    txeRecallByteClasses(document->globals, state);
    // Asked only when no line is kept, as a placeholder replaces all the block's records. It needs
    // the available rectangle, so it comes after txeBeginBlockLayout.
    if (kept == 0 && PlaceholderNeeded(document, *state)) {
        if (changed)
            *changed = {0, block->start, block->end, 1, 1};
        return LayOutPlaceholder(state);
    }
    const std::int32_t firstChanged = block->start + free.start;
    // Old breaks hold at another height only where every line has the same width.
    const bool movable = partial && txeLineWidthsFixed(document);
    std::int16_t rebuilt = 0;
    std::size_t oldCursor = kept;
    bool rest = false;
    bool moved = false;
    std::size_t rebuiltEnd = kept;
    // The open record's start moves on with each accepted line, and the loop ends once it reaches
    // the block's length.
    while (state->records.back().start < length) {
        if (document->hooks.LayoutNoticeHook != txeDefaultLayoutNotice)
            document->hooks.LayoutNoticeHook(document, state, kTxeLayoutBeforeLine);
        BuildAcceptedLine(document, state);
        txeUniteBounds(&block->bounds, state->line);
        // Has to come before the comparison with the old lines, which looks at where the next line
        // will stand and not at the one just built.
        txeAdvanceLine(document, state);
        ++rebuilt;
        rebuiltEnd = state->records.size() - 1;
        if (!partial)
            continue;
        // Both lists ascend by start, so the cursor never goes back. If the new lines reach 60 and
        // the old starts are 40, 58 and 63, it stops at 63, nothing matches, and another line is
        // built.
        while (oldCursor < old.size() && old[oldCursor].start < state->records.back().start)
            ++oldCursor;
        if (oldCursor < old.size() && OldLinesFit(*state, old, oldCursor)) {
            if (oldLines == OldLines::PlacedAgain) {
                moved = true;
                break;
            }
            // The open record goes because the old line with the same start takes its place. The
            // old records bring their own end record along, so EndBlockLayout is not called on
            // this path.
            state->records.pop_back();
            state->records.insert(state->records.end(), old.begin() + static_cast<std::ptrdiff_t>(oldCursor), old.end());
            // The end record is left out of the block's bounds.
            for (std::size_t index = oldCursor; index + 1 < old.size(); ++index)
                txeUniteBounds(&block->bounds, old[index].bounds);
            rest = true;
            break;
        }
        if (movable && oldCursor < old.size() && OldLinesMove(*state, old, oldCursor)) {
            moved = true;
            break;
        }
    }
    // Copied lines did not change, so the range ends where they start. Lines placed again may
    // stand elsewhere, so then it runs to the block's end.
    const std::int32_t changedEnd = rest ? block->start + old[oldCursor].start : block->end;
    if (moved) {
        // The lines built so far, then the old ones from there, each placed again where it now falls.
        std::vector<txeLineRecord> lines(state->records.begin(), state->records.end() - 1);
        lines.insert(lines.end(), old.begin() + static_cast<std::ptrdiff_t>(oldCursor), old.end());
        txeLinePlacement(document, state, std::move(lines), block->start + old[oldCursor].start).PlaceAll();
    } else if (!rest) {
        EndBlockLayout(document, state);
    }
    // The last two numbers count visual lines built and the records they take: two lines made of
    // three records give 2 and 3.
    if (changed) {
        *changed = {0, firstChanged, changedEnd, rebuilt, static_cast<std::int16_t>(rebuiltEnd - kept)};
        // One rebuilt line with a tab may have moved only the text after the tab.
        const auto first = state->records.begin() + static_cast<std::ptrdiff_t>(kept);
        if (rebuilt == 1 && !moved && std::any_of(first, state->records.begin() + static_cast<std::ptrdiff_t>(rebuiltEnd),
                                        [](const txeLineRecord& record) { return record.flags & kTxeLineTabSegment; }))
            changed->flags |= kTxeChangedOneTabLine;
    }
    return partial ? kTxeLinesPartial : kTxeLinesFull;
}

// The hook learns the range the lines were laid out over, whether or not the caller keeps it.
void FinishBlock(txeDocument* document, txeTextBlock* block, txeLayoutState* state, txeChangedRange* changed,
                 txeChangedRange laidOut, std::int16_t kind)
{
    // The records and flags are stored before the hooks run, so a hook that reads the block finds
    // the new lines. Counting comes last and relies on the flags just cleared.
    txeWriteLineRecords(block, state->records);
    block->flags = static_cast<std::uint16_t>((block->flags & kKeptAfterLayout) | kTxeBlockLinesValid);
    document->hooks.LayoutNoticeHook(document, state, kTxeLayoutBlockEnds);
    document->hooks.BlockLaidOutHook(document, block, changed, laidOut.start, laidOut.end, kind);
    txeCountBlockLines(document, block);
}

void LayOutBlock(txeDocument* document, txeTextBlock* blocks, std::int32_t index, txeChangedRange* changed,
                 OldLines oldLines)
{
    txeTextBlock* block = &blocks[index];
    block->flags &= static_cast<std::uint16_t>(~kTxeBlockWraps);
    // Lines that only moved keep their breaks unless line widths depend on where a line stands.
    const bool replace = (block->flags & kTxeBlockLinesValid) &&
                         !(block->flags & (kTxeBlockTextChanged | kTxeBlockRebuildAll)) && txeLineWidthsFixed(document);
    std::int32_t from = block->start;
    // Each pass lays out or places the block once, and its hooks may leave an offset in
    // forcedBreakOffset. The number of passes is bounded because every new break can bring about
    // another one.
    for (int pass = 0; pass < kPaginationPasses; ++pass) {
        if (replace) {
            txeReplaceBlockLines(document, block, from, changed);
        } else {
            txeLayoutState state;
            std::int16_t kind = 0;
            txeChangedRange unkept;
            txeChangedRange* laidOut = changed ? changed : &unkept;
            {
                // The scope closes before FinishBlock, so the hooks called there run with this
                // layout's text and positions released and the outer break classes back in place.
                BlockLayoutScope scope(document, block, index, &state);
                kind = LayOutLines(document, &state, laidOut, oldLines);
            }
            FinishBlock(document, block, &state, changed, *laidOut, kind);
        }
        from = document->forcedBreakOffset;
        // Only a break strictly inside the block asks for another pass. In a block from 100 to
        // 300, an offset of 180 repeats the layout, while 100 or 300 ends it.
        if (from <= block->start || from >= block->end)
            return;
        // Makes the next LayOutLines keep no old line, as the lines before the break may have to
        // change too. A block being replaced goes on being replaced, now from the break.
        block->flags |= kTxeBlockRebuildAll;
    }
    // A break that no line start could take is dropped rather than carried to another block.
    document->forcedBreakOffset = 0;
}

// Moves every block after the index by the change of its bottom, to be placed again.
void MoveFollowingBlocks(txeTextBlock* blocks, std::int32_t count, std::int32_t index, std::int32_t delta)
{
    // The blocks are marked even when the change is 0, which happens when only the right edge of
    // the last line changed.
    for (std::int32_t next = index + 1; next < count; ++next) {
        blocks[next].bounds.top += delta;
        blocks[next].bounds.bottom += delta;
        blocks[next].flags |= kTxeBlockMoved;
    }
}

// In one column without pages a moved block's lines only move down or up with it.
void ShiftBlockLines(txeDocument* document, txeLayoutState* state, std::vector<txeLineRecord>& records)
{
    txeTextBlock* block = state->block;
    // Laying out starts from an open record, so an empty one is supplied. This state only serves
    // to find the new top, and the caller's records are the ones written back.
    state->records.push_back({});
    txeBeginBlockLayout(document, state);
    // A first line that stood at 200 and now belongs at 230 moves everything by 30, the end record
    // included. The records must not be empty, and nothing moves sideways.
    const std::int32_t delta = state->available.top - records.front().bounds.top;
    for (txeLineRecord& record : records) {
        record.bounds.top += delta;
        record.bounds.bottom += delta;
    }
    txeWriteLineRecords(block, records);
    block->bounds.top += delta;
    block->bounds.bottom += delta;
    block->lastLineCopy.bounds.top += delta;
    block->lastLineCopy.bounds.bottom += delta;
}

// A block left unbroken in fixed-height mode stands in the page area one fixed line per paragraph tall.
void EstimateBlock(txeDocument* document, txeTextBlock* blocks, std::int32_t index)
{
    txeTextBlock& block = blocks[index];
    // Comes first because the height below is made from the paragraph count it stores.
    txeCountBlockLines(document, &block);
    txeStyleRecord style;
    txeGetRecord(document->styles, 0, &style);
    const std::int32_t lineHeight = style.ascent + style.descent + style.leading;
    txeRect area;
    txeShapeBounds(&area, document->pageArea);
    const std::int32_t top = index > 0 ? blocks[index - 1].bounds.bottom : area.top;
    block.bounds = {top, area.left, top + lineHeight * block.paragraphCount, area.right};
    block.lastLineCopy = txeLineRecord{};
    // The estimate ends its visual line, so the next block starts below it.
    block.lastLineCopy.flags = kTxeLineLast | kTxeLineEndsParagraph;
    block.lastLineCopy.bounds = {block.bounds.bottom - lineHeight, area.left, block.bounds.bottom, area.right};
}

// Marks the block whose lines are being built. A build of the same block nested in it, as pagination makes, starts
// from lines the outer build has half placed: the blocks after it are moved once, by the outer build, from where
// they stood before either began.
class BuildScope {
public:
    // The index is stored plus one, so that block 0 differs from a plain zero.
    BuildScope(txeDocument* document, std::int32_t index)
        : mDocument(document), mOuter(std::exchange(document->blockInBuild, index + 1))
    {
    }
    ~BuildScope() { mDocument->blockInBuild = mOuter; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    // Compares the value found on entry with the current one, so it holds only when the build
    // directly around this one is of the same block.
    bool Nested() const { return mOuter == mDocument->blockInBuild; }

private:
    txeDocument* mDocument;
    std::int32_t mOuter;
};

// The next block's first line goes on beside this block's last one, so it is built again with it.
void InvalidateFirstLine(txeTextBlock* block)
{
    // Clearing the valid flag of record 0 makes LayOutLines keep nothing at the front, while the
    // block's later lines can still be taken over if they fit. A block without records only needs
    // the mark.
    block->flags |= kTxeBlockNeedsLayout;
    if (txeGetRecordCount(block->lineRecords) == 0)
        return;
    txeMemoryUse<txeLineRecord> records(block->lineRecords);
    records[0].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
}

} // namespace

namespace {

void BuildBlockLines(txeDocument* document, txeTextBlock* block, txeChangedRange* changed, txeBlockLayoutMode mode,
                     OldLines oldLines)
{
    const std::uint16_t flags = block->flags;
    if (!(flags & kNeedsWork))
        return;
    // There is work, but neither the text nor the place changed, so the lines keep their breaks
    // and are only mirrored.
    if (!(flags & (kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll))) {
        txeRemirrorBlock(document, block);
        return;
    }
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    // The block must be an element of the document's own array, as its index comes from pointer
    // subtraction.
    const auto index = static_cast<std::int32_t>(block - blocks.get());
    // In fixed-height mode only the block a caller asks to lay out fully is laid out; the others are estimated.
    const bool fixedHeight = document->attributes & kTxeFixedHeight;
    std::int32_t first = index;
    // A block's top depends on the one before it, so building starts at the earliest of the stale
    // blocks directly ahead. If 2, 3 and 4 are stale and 4 is asked for, all three are built, in
    // that order.
    while (!(fixedHeight && mode == kTxeLayOutFully) && first > 0 &&
           (blocks[first - 1].flags & (kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll)))
        --first;
    if (first != index && changed)
        *changed = {0, block->start, document->textSize, -1, -1};
    const std::int32_t total = index - first + 1;
    const bool progress = total > 1 || (!(flags & kTxeBlockLinesValid) && block->end - block->start > kProgressLength);
    for (std::int32_t at = first; at <= index; ++at) {
        if (progress)
            document->hooks.ProgressHook(document, kTxeProgressLayout, at - first, total);
        // A copy and not a reference, because laying out the block writes over it before the
        // comparison.
        const txeLineRecord before = blocks[at].lastLineCopy;
        const BuildScope scope(document, at);
        // In fixed-height mode a block that is neither the one asked for nor marked as estimated
        // keeps its bounds as they are.
        if (!fixedHeight || (at == index && mode == kTxeLayOutFully))
            LayOutBlock(document, blocks.get(), at, at == index ? changed : nullptr,
                        at == index ? oldLines : OldLines::MayStand);
        else if (blocks[at].flags & kTxeBlockEstimated)
            EstimateBlock(document, blocks.get(), at);
        const txeLineRecord& after = blocks[at].lastLineCopy;
        if (after.bounds.bottom != before.bounds.bottom || after.bounds.right != before.bounds.right) {
            if (!scope.Nested())
                MoveFollowingBlocks(blocks.get(), count, at, after.bounds.bottom - before.bounds.bottom);
            // Everything below the block has moved as well, so the range grows to the end of the
            // document and the line counts, which no longer describe it, become -1.
            if (changed && at == index)
                *changed = {changed->flags, changed->start, document->textSize, -1, -1};
        }
        if ((blocks[at].flags & kTxeBlockContinues) && at + 1 < count)
            InvalidateFirstLine(&blocks[at + 1]);
    }
    // Passing No matters: with Yes, the update would call back into building the last block.
    if (document->inputMethod == kTxeNoMemory)
        txeUpdateDocumentHeight(document, txeLayOutLast::No);
    if (progress)
        document->hooks.ProgressHook(document, kTxeProgressLayout, total, total);
}

} // namespace

void txeBuildBlockLines(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                        txeBlockLayoutMode mode)
{
    BuildBlockLines(document, block, changed, mode, OldLines::MayStand);
}

void txeRebuildBlockLinesPlacingRest(txeDocument* document, txeTextBlock* block)
{
    // Old lines that fit exactly are not copied here but go through txeLinePlacement with the
    // rest, so each gets its place worked out anew.
    BuildBlockLines(document, block, nullptr, kTxeLayOutFully, OldLines::PlacedAgain);
}

void txeRestoreBlockLines(txeDocument* document, txeTextBlock* block, const std::vector<txeLineRecord>& lines)
{
    txeWriteLineRecords(block, lines);
    // Valid but moved is the state in which LayOutBlock only places lines again, so the given
    // breaks survive where line widths are fixed. Elsewhere the moved flag makes LayOutLines build
    // the block in full.
    block->flags = static_cast<std::uint16_t>((block->flags & ~(kTxeBlockTextChanged | kTxeBlockRebuildAll)) |
                                              kTxeBlockLinesValid | kTxeBlockMoved);
    BuildBlockLines(document, block, nullptr, kTxeLayOutFully, OldLines::MayStand);
    // Lines placed again are counted as lines built are: they may be other lines than the block held.
    txeCountBlockLines(document, block);
}

void txeRelayEditedBlockLines(txeDocument* document, txeTextBlock* block, const std::vector<txeLineRecord>& lines,
                              std::int32_t editOffset, std::int32_t lengthChange, std::int32_t rebuiltStart,
                              std::int32_t rebuiltEnd)
{
    txeWriteLineRecords(block, lines);
    // The moved and rebuild flags must be off, or LayOutLines would keep none of the lines. The
    // valid flag must be on, or the invalidation that follows would return without doing anything.
    block->flags = static_cast<std::uint16_t>((block->flags & ~(kTxeBlockMoved | kTxeBlockRebuildAll)) |
                                              kTxeBlockLinesValid);
    txeInvalidateBlockLines(document, block, editOffset, lengthChange);
    // Lines that started inside deleted text now start at the edit, and are in the range.
    const std::int32_t from = std::min(rebuiltStart, editOffset) - block->start;
    // Both ends are relative to the block. With a block start of 100, a rebuilt range of 140 to
    // 180 and an edit at 130, lines are marked from 30 to 80.
    const std::int32_t to = std::max(rebuiltEnd, editOffset) - block->start;
    std::vector<txeLineRecord> records = txeReadLineRecords(*block);
    std::size_t first = 0;
    // Finds the last line that starts at or before the range, since the range may begin in the
    // middle of it.
    while (first + 1 < records.size() && records[first + 1].flags != kTxeEndRecordFlags &&
           records[first + 1].start <= from)
        ++first;
    for (std::size_t at = first; at + 1 < records.size() && records[at].start <= to; ++at)
        records[at].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
    txeWriteLineRecords(block, records);
    BuildBlockLines(document, block, nullptr, kTxeLayOutFully, OldLines::MayStand);
}

// Tells whether a line would break the same way at any height. Differing rectangle widths or an
// exclusion area make the width depend on where the line stands, and old breaks could then no
// longer be reused after a move.
bool txeLineWidthsFixed(txeDocument* document)
{
    return !(txeShapeKind(document->pageArea) & (kTxeShapeWidthsDiffer | kTxeShapeTouches)) &&
           txeShapeIsEmpty(document->exclusionArea);
}

void txeReplaceBlockLines(txeDocument* document, txeTextBlock* block, std::int32_t from, txeChangedRange* changed)
{
    const bool columnOnly = !(document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide)) &&
                            txeGetRecordCount(document->pageArea) <= 2;
    // With pages or several columns, lines may cross into another rectangle, so each is placed on
    // its own from the given offset. In a single column one common shift is enough, and that
    // offset is not used.
    if (!columnOnly) {
        txeBlockReplacement(document, block, from).Finish(changed);
        return;
    }
    std::vector<txeLineRecord> old = txeReadLineRecords(*block);
    txeLayoutState state;
    state.block = block;
    state.blockIndex = txeBlockIndexOf(document, block);
    ShiftBlockLines(document, &state, old);
    txeEndReplacingLines(document, block, &state, changed);
}

void txeEndReplacingLines(txeDocument* document, txeTextBlock* block, txeLayoutState* state,
                          txeChangedRange* changed)
{
    block->flags = static_cast<std::uint16_t>((block->flags & kKeptAfterLayout) | kTxeBlockLinesValid);
    document->hooks.LayoutNoticeHook(document, state, kTxeLayoutBlockEnds);
    // Mirroring rewrites the records and bounds, so it comes before the hook that is told the
    // block is ready.
    if (block->flags & kTxeBlockRemirror)
        txeRemirrorBlock(document, block);
    document->hooks.BlockLaidOutHook(document, block, changed, block->start, block->end, kTxeLinesReplaced);
}

// Marks the visual lines an edit touched, moves the starts of those after it, and returns the
// document offset of the first line marked. Starts are compared as they were before the edit, so
// this must run once for each edit.
std::int32_t txeInvalidateBlockLines(txeDocument*, txeTextBlock* block, std::int32_t editOffset,
                                     std::int32_t lengthChange, std::int32_t rebuildThrough)
{
    if (!(block->flags & kTxeBlockLinesValid) || (block->flags & kTxeBlockRebuildAll))
        return block->start;
    block->flags |= kTxeBlockNeedsLayout;
    const std::int32_t edit = editOffset - block->start;
    // A deletion reaches no further than the edit itself: 5 characters inserted at 20 touch up to
    // 25, 5 deleted there touch up to 20.
    const std::int32_t touchedEnd = edit + std::max(lengthChange, 0);
    std::vector<txeLineRecord> records = txeReadLineRecords(*block);
    std::size_t index = 0;
    while (index + 1 < records.size() && records[index + 1].flags != kTxeEndRecordFlags &&
           records[index + 1].start <= edit)
        ++index;
    const std::size_t first = txeVisualLineFirst(records, index);
    std::size_t last = first;
    // Also takes in records that continue a visual line, so that a line is marked as a whole.
    while (last + 1 < records.size() && records[last + 1].flags != kTxeEndRecordFlags &&
           (records[last + 1].start <= touchedEnd || !(records[last + 1].flags & kTxeLineFirst)))
        ++last;
    for (std::size_t at = first; at <= last; ++at)
        records[at].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
    // Lines after the edit keep their breaks unless their places moved apart; their starts move with the text.
    for (std::size_t at = last + 1; at < records.size(); ++at) {
        const std::int32_t start = records[at].start;
        // With starts of 40 and 65 and an edit at 20, inserting 5 gives 45 and 70. Deleting 30
        // gives 20 and 35, as a start inside the deleted text stops at the edit.
        records[at].start = static_cast<std::uint16_t>(std::max(start + lengthChange, edit));
        if (records[at].flags != kTxeEndRecordFlags && block->start + records[at].start <= rebuildThrough)
            records[at].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
    }
    txeWriteLineRecords(block, records);
    const std::int32_t result = block->start + records[first].start;
    // When only the end record is left after the marked lines, no line is worth keeping, and the
    // block counts as having none.
    if (first == 0 && last + 2 >= records.size())
        block->flags &= static_cast<std::uint16_t>(~kTxeBlockLinesValid);
    return result;
}

void txeRemirrorBlock(txeDocument* document, txeTextBlock* block)
{
    txeRect area;
    txeShapeBounds(&area, document->pageArea);
    block->flags &= static_cast<std::uint16_t>(~kTxeBlockRemirror);
    // The lines will be built anew anyway, so mirroring the bounds is enough.
    if (block->flags & kTxeBlockRebuildAll) {
        txeMirrorSpan(&area, &block->bounds, txeSystemDirection());
        return;
    }
    std::vector<txeLineRecord> records = txeReadLineRecords(*block);
    block->bounds = {};
    // Takes one visual line at a time, as its records have to be mirrored together. The end record
    // is never the start of a group.
    for (std::size_t first = 0; first + 1 < records.size();) {
        std::size_t next = first + 1;
        while (next + 1 < records.size() && !(records[next].flags & kTxeLineFirst))
            ++next;
        const txeParRecord* paragraph = txeParAt(document, block->start + records[first].start);
        // A paragraph with a direction of its own, 1 or -1, stays as it is. This is worked out
        // before the paragraphs are released, as the pointer must not be read afterwards.
        const bool followsSystem = paragraph->writingDirection != 1 && paragraph->writingDirection != -1;
        txeUnuseMemory(document->paragraphs);
        if (followsSystem)
            txeMirrorLineSegments(document, &area, txeSystemDirection(), &records[first],
                                  static_cast<std::int32_t>(next - first));
        for (std::size_t index = first; index < next; ++index)
            txeUniteBounds(&block->bounds, records[index].bounds);
        first = next;
    }
    txeWriteLineRecords(block, records);
}

void txeCountBlockLines(txeDocument* document, txeTextBlock* block)
{
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    const auto index = static_cast<std::int32_t>(block - blocks.get());
    // Running totals: a block before with 12 lines ahead of it and 5 of its own gives 17. They are
    // only right if that block was counted first.
    block->linesBefore = index > 0 ? blocks[index - 1].linesBefore + blocks[index - 1].lineCount : 0;
    block->paragraphsBefore = index > 0 ? blocks[index - 1].paragraphsBefore + blocks[index - 1].paragraphCount : 0;
    block->lineCount = 0;
    block->paragraphCount = 0;
    if (block->end == block->start || (block->flags & kTxeBlockAllHidden))
        return;
    // Without current lines the paragraph ends in the text stand in for both counts, so a block
    // with three of them counts as three lines.
    if (block->flags & (kTxeBlockTextChanged | kNotLaidOut)) {
        const std::uint8_t paragraphEnd = txeCharacterCode(document->globals, kParagraphEndCode);
        const std::int32_t length = txeGetRecordCount(block->text);
        txeMemoryUse<std::uint8_t> text(block->text);
        const auto ends = static_cast<std::uint16_t>(std::count(text.get(), text.get() + length, paragraphEnd));
        block->lineCount = block->paragraphCount = ends;
        return;
    }
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    const txeMemoryUse<txeLineRecord> records(block->lineRecords);
    // Counted in locals and without branches: stored through the block, the counts would be written back for every
    // record.
    std::int32_t lines = 0;
    std::int32_t paragraphs = 0;
    for (const txeLineRecord& record : std::span(records.get(), static_cast<std::size_t>(count))) {
        const std::uint16_t flags = record.flags;
        // A record that only continues a visual line adds nothing: a paragraph of three lines kept
        // in four records gives 3 lines and 1 paragraph.
        const bool counted = flags != kTxeEndRecordFlags && (flags & (kTxeLineFirst | kTxeLineBeginsParagraph)) != 0 &&
                             (flags & kTxeLineHidden) == 0;
        lines += counted;
        paragraphs += counted && (flags & kTxeLineBeginsParagraph) != 0;
    }
    block->lineCount = static_cast<decltype(block->lineCount)>(lines);
    block->paragraphCount = static_cast<decltype(block->paragraphCount)>(paragraphs);
}

void txeUpdateDocumentHeight(txeDocument* document, txeLayOutLast layOutLast)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    // Building the last block comes back into this function, but with No, so it goes only one
    // level deep. The document must hold at least one block.
    if (layOutLast == txeLayOutLast::Yes)
        txeBuildBlockLines(document, &blocks[count - 1], nullptr, kTxeLayOutFully);
    document->firstTextTop = blocks[0].bounds.top;
    std::int32_t bottom = blocks[count - 1].bounds.bottom;
    // With any of these shape bits set, the last block is not taken to be the lowest: bottoms of
    // 700 and 320 give 700.
    if (txeShapeKind(document->pageArea) & 0x1E) {
        for (std::int32_t index = 0; index < count; ++index)
            bottom = std::max(bottom, blocks[index].bounds.bottom);
    }
    document->extent.bottom = bottom;
    document->lastBlockBottom = blocks[count - 1].bounds.bottom;
    if (!(document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide | kTxePageAreaFixed)))
        GrowPageArea(document, bottom);
    if (document->attributes & kTxeExclusionInExtent) {
        // Replaces the extent just set with one taken from the page area, so it has to follow the
        // growth of that area above.
        txeSetExtentFromPageArea(document);
        txeRect exclusion;
        txeShapeBounds(&exclusion, document->exclusionArea);
        if (!txeShapeIsEmpty(document->exclusionArea))
            txeUniteBounds(&document->extent, exclusion);
    }
}

std::int32_t txeVisualLineAt(txeDocument*, const txeTextBlock* block, std::int32_t* index, std::int32_t* start,
                             std::int32_t* end)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    txeMemoryUse<txeLineRecord> records(block->lineRecords);
    // An index out of range goes to the nearest record, so -1 means the first. There must be at
    // least one record.
    std::int32_t first = std::clamp(*index, 0, count - 1);
    if (records[first].flags == kTxeEndRecordFlags) {
        *index = first;
        *start = *end = block->start + records[first].start;
        return 1;
    }
    std::int32_t next = first + 1;
    while (first > 0 && !(records[first].flags & kTxeLineFirst))
        --first;
    // The search forward starts after the record asked for, not after the line's first. With a
    // line kept in records 0 and 1, asking for 1 gives first 0, next 2 and a result of 2.
    while (next < count && records[next].flags != kTxeEndRecordFlags && !(records[next].flags & kTxeLineFirst))
        ++next;
    *index = first;
    *start = block->start + records[first].start;
    *end = block->start + (next < count ? records[next].start : block->end - block->start);
    return next - first;
}

std::int32_t txeLineTextHeight(std::int32_t blockStart, const txeLineRecord* record, txeRunWalker* walker)
{
    // The walker belongs to the caller and may be in the middle of a walk, so its offset is put
    // back before returning.
    const std::int32_t saved = walker->walkOffset;
    // Goes back with no lower limit, so the block's first record must be marked as starting a
    // line.
    while (!(record->flags & kTxeLineFirst))
        --record;
    std::int32_t height = 0;
    do {
        txeWalkSetOffset(walker, blockStart + record->start);
        // Each record counts by the style at its first character: 9 + 3 and 14 + 4 give 18.
        height = std::max(height, walker->walkStyle->ascent + walker->walkStyle->descent);
        ++record;
    } while (record->flags != kTxeEndRecordFlags && !(record->flags & kTxeLineFirst));
    txeWalkSetOffset(walker, saved);
    return height;
}

void txeDefaultBlockLaidOut(txeDocument* document, txeTextBlock* block, txeChangedRange*, std::int32_t,
                            std::int32_t, std::int16_t)
{
    if (!(document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide)))
        return;
    const std::int32_t offset = txeFindPaginationBreak(document, block);
    // LayOutBlock reads this right after the hook returns and runs another pass. An offset at the
    // block's start would change nothing, so it is not stored.
    if (offset > block->start)
        document->forcedBreakOffset = offset;
}

void txeDefaultLineBuilt(txeDocument* document, txeLayoutState* state, txeLineRecord* first, std::int32_t count,
                         txeRect* line, txeParRecord* paragraph)
{
    // Record starts count from the block's start, so that start is passed along with them.
    txeFormatLineRecords(document, state->block->start, first, count, line, paragraph);
}
