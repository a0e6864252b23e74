/*
 * Carries out typing, string insertion and deletion, and moves the document's stored offsets along
 * with each change. Keys enter through txeInsertTyped, may wait in the key buffer, and are split
 * into plain text, editing keys and quotes; strings skip that split. Both ways of inserting end in
 * txeInsertIntoBlock, while deletions go block by block through txeDeleteInBlock. These two change
 * the bytes and textSize first, then call txeShiftOffsets, then repair styles and runs, and only
 * then lay lines out, because layout reads the finished runs. The stored selection points,
 * textSize and insertionStyle are shared by all these steps, so copies taken before an edit are
 * stale after it.
 */
#include "text-engine/txeInsertion.h"

#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txeCaretMove.h"
#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMarks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Document = txeMemoryUse<txeDocument>;


std::uint8_t Code(const txeDocument* document, int code)
{
    return txeCharacterCode(document->globals, code);
}

// The six codes that act as commands. A byte that matches none of them is handled as text, and the
// codes are looked up in the globals at each test rather than being compile-time constants.
bool IsEditingKey(const txeDocument* document, std::uint8_t byte)
{
    for (const int code : {kTxeBackspaceCode, kTxeLeftArrowCode, kTxeRightArrowCode, kTxeUpArrowCode, kTxeDownArrowCode,
                           kTxeDeleteCode}) {
        if (byte == Code(document, code))
            return true;
    }
    return false;
}

// Returns a copy of the first selection point, which is the caret when nothing is selected. Edits
// move the stored point and not the copy, so callers fetch it again after each insertion or
// deletion.
txeSelectionPoint FirstPoint(const txeDocument* document)
{
    txeSelectionPoint point;
    txeGetRecord(document->selectionPoints, 0, &point);
    return point;
}

// The counter grows in txeInsertIntoBlock, and InsertString sets it past the threshold to force
// this step. When blocks were rebalanced, the redraw start drops to 0, since the range worked out
// before no longer describes what changed. A null redrawFrom is allowed.
void RebalanceIfDue(txeDocument* document, std::int32_t* redrawFrom)
{
    if (document->insertedSinceRebalance <= kTxeRebalanceThreshold || (document->attributes2 & kTxeKeepAsIs))
        return;
    if (txeRebalanceBlocks(document) && redrawFrom)
        *redrawFrom = 0;
}

// Deletes [start, end) block by block; the range to redraw, up to where the lines laid out again stop changing or
// moving (the layout reports the rest of the text when lines below moved).
txeOffsetPair DeleteBlockByBlock(txeDocument* document, std::int32_t start, std::int32_t end)
{
    txeOffsetPair redraw{start, start};
    while (end > start) {
        // txeDeleteInBlock lowers clipped to the end of the block it worked in. The text behind it
        // then moves down to start, so start stays and only end shrinks: with blocks ending at 100
        // and 200, deleting [80, 130) first takes [80, 100), end becomes 110, and the remaining 30
        // bytes now stand at [80, 110). Progress depends on the lookup at start finding a block
        // that has text after it.
        std::int32_t clipped = end;
        txeChangedRange changed;
        redraw.start = std::min(redraw.start, txeDeleteInBlock(document, start, &clipped, &changed));
        redraw.end = std::max(redraw.end, changed.end);
        end -= clipped - start;
    }
    return redraw;
}

// Removes the runs between the first and the closing entry that start within the range and that the test picks.
// Runs stand in the order of their starts, so only those starting within the range are looked at.
void RemoveRunsWhere(txeDocument* document, txeMemory runs, bool styles, txeOffsetPair within, auto&& removes)
{
    const std::int32_t count = txeGetRecordCount(runs);
    // The first entry and the closing one are kept in all cases, so a table of two has nothing to
    // remove.
    if (count <= 2)
        return;
    std::vector<std::int32_t> doomed;
    {
        txeMemoryUse<txeRun> entries(runs);
        const txeRun* const first = std::lower_bound(
            entries.get() + 1, entries.get() + count - 1, within.start,
            [](const txeRun& run, std::int32_t offset) { return run.runStart < offset; });
        // The end of the range is included here, and the test decides about a run that starts
        // exactly there. Stopping before the closing entry means that index + 1 is a valid entry,
        // which the test uses as the run's end.
        for (auto index = static_cast<std::int32_t>(first - entries.get());
             index < count - 1 && entries[index].runStart <= within.end; ++index) {
            if (removes(entries[index], entries[index + 1]))
                doomed.push_back(index);
        }
    }
    // Going from the last index to the first keeps the smaller indexes correct while records are
    // deleted. The use count of the record each run pointed to is given back before the run goes.
    for (auto index = doomed.rbegin(); index != doomed.rend(); ++index) {
        txeRun run;
        txeGetRecord(runs, *index, &run);
        if (styles)
            txeAddStyleUses(document, run.runIndex, -1);
        else
            txeAddParUses(document, run.runIndex, -1);
        txeDeleteRecords(runs, *index, 1);
    }
}

// Takes out the third runs that start in [start, end). It has to run before txeShiftOffsets, which
// moves third runs without holding them at the deletion's start.
void RemoveThirdRuns(txeDocument* document, std::int32_t start, std::int32_t end)
{
    const txeMemory runs = document->thirdRuns;
    for (std::int32_t index = txeGetRecordCount(runs) - 1; index >= 0; --index) {
        txeRun run;
        txeGetRecord(runs, index, &run);
        if (run.runStart >= start && run.runStart < end)
            txeDeleteRecords(runs, index, 1);
    }
}

void ShiftTextRanges(txeDocument* document, std::int32_t offset, std::int32_t delta)
{
    if (document->textRanges == kTxeNoMemory)
        return;
    const std::int32_t count = txeGetRecordCount(document->textRanges);
    txeMemoryUse<txeOffsetPair> ranges(document->textRanges);
    for (std::int32_t index = 0; index < count; ++index) {
        txeOffsetPair& range = ranges[index];
        if (delta > 0) {
            // Starts stay, so a range can only grow.
            if (range.end >= offset)
                range.end += delta;
            continue;
        }
        // For a deletion of 5 at 10, the range [12, 20) becomes [10, 15). A range wholly inside
        // the deleted text, such as [11, 14), shrinks to the empty [10, 10) and stays in the
        // table.
        if (range.start > offset)
            range.start = std::max(range.start + delta, offset);
        if (range.end > offset)
            range.end = std::max(range.end + delta, offset);
    }
}

void ShiftSelection(txeDocument* document, std::int32_t offset, std::int32_t delta)
{
    // Without a selected range only the caret's point is in use; otherwise each range has two
    // points, its start and its end.
    const std::int32_t used = document->selectionRangeCount == 0 ? 1 : document->selectionRangeCount * 2;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t index = 0; index < used; ++index) {
        txeSelectionPoint& point = points[index];
        // Points that do not move are marked as well, because the edit may have changed the line
        // they stand on. txeDrawCaret locates a marked point again before it draws.
        point.flags |= kTxePointRecompute;
        // Text inserted exactly at a point pushes the point behind it, which is how the caret ends
        // up after typed characters. A deletion that starts at a point leaves it there.
        const bool moves = delta > 0 ? point.offset >= offset : point.offset > offset;
        // A point inside deleted text lands at the deletion's start.
        if (moves)
            point.offset = std::max(point.offset + delta, offset);
    }
    // A bare caret is its own anchor, so the two move together. With ranges selected the anchor is
    // left alone here.
    if (document->selectionRangeCount == 0)
        document->anchorOffset = points[0].offset;
}

void ShiftBlocks(txeDocument* document, std::int32_t blockIndex, std::int32_t delta)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    // The bounds are copied before they change, because the caches still hold old offsets and have
    // to be compared with old ones. With 4 bytes put into [0, 50), the block behind it goes from
    // [50, 90) to [54, 94), and its cached copy is recognised by its start of 50.
    const txeTextBlock edited = blocks[blockIndex];
    blocks[blockIndex].end += delta;
    for (std::int32_t index = blockIndex + 1; index < count; ++index) {
        blocks[index].start += delta;
        blocks[index].end += delta;
    }
    // An empty block starts where it ends: its own entry stays where it is.
    const auto isEdited = [&](const txeBlockCache& cache) {
        return cache.start == edited.start && cache.end == edited.end;
    };
    // The caches live in the globals and can belong to other documents, so the memory tag picks
    // out this document's entries. Entries with a start of -1 are passed over.
    for (txeBlockCache& cache : document->globals->blockCaches) {
        if (cache.tag == document->memoryTag && cache.start >= edited.end && cache.start != -1 && !isEdited(cache)) {
            cache.start += delta;
            cache.end += delta;
        }
    }
}

// Typing at the caret takes the insertion style when it differs from the text before. A typed key's style is
// prepared again first: what the preparation stamps (a revision set, say) may have changed since the caret last
// moved. Strings keep the style they were given, as an embedded object's characters must.
void ApplyInsertionStyle(txeDocument* document, std::int32_t offset, std::int32_t count, std::int16_t kind)
{
    if (document->insertionStyle == kTxeNoRecord)
        return;
    if (kind != kTxeInputString)
        txeRefreshInsertionStyle(document);
    std::uint16_t before = 0;
    txeRecordIndexesAt(document, std::max(offset - 1, 0), &before, nullptr, txeTakeUse::No);
    // The insertion was made with the style run joined to the text before it, so the new text
    // already has this style and nothing needs to be applied.
    if (before == document->insertionStyle)
        return;
    // The callback reads the style index through this address for each run it is asked about, so
    // it gets a local copy that stays the same while runs and records are being changed.
    const std::uint16_t wanted = document->insertionStyle;
    txeChangeRecord change;
    change.document = document;
    change.records = document->styles;
    change.leastStart = offset;
    change.greatestEnd = offset + count;
    txeApplyToRuns(
        document->styleRuns, &change,
        [](txeChangeRecord*, const txeRun*, void* context) { return *static_cast<const std::uint16_t*>(context); },
        const_cast<std::uint16_t*>(&wanted), offset, offset + count);
    // The clean-up keeps the insertion style and renumbers it past the records it deletes.
    const txeOffsetPair typed{offset, offset + count};
    txeCleanUp(document, txeRecordTables::Styles, &typed);
    txeRefreshInsertionStyle(document);
}

// Where the paragraph holding the offset ends: at its paragraph end, or the text's end.
std::int32_t JoinedParagraphEnd(txeDocument* document, std::int32_t offset)
{
    txeOffsetPair paragraph{offset, offset};
    document->hooks.ParagraphBoundsHook(document, &paragraph);
    // The hook's end lies just past the paragraph, so one less is the last offset that still
    // belongs to it: for a paragraph [10, 25) the answer is 24.
    return paragraph.end - 1;
}

// Lines that started inside deleted text no longer hold a line of their own: they are laid out again.
std::int32_t InvalidateDeletedLines(txeDocument* document, txeTextBlock* block, std::int32_t start,
                                    std::int32_t count, std::int32_t rebuildThrough)
{
    // Which lines are affected is noted before txeInvalidateBlockLines is told of the deletion,
    // while the records still hold the old starts. The indexes are used again afterwards, so that
    // call must keep the records in their places.
    std::vector<bool> inside;
    if (block->lineRecords != kTxeNoMemory && (block->flags & kTxeBlockLinesValid)) {
        const std::int32_t lines = txeGetRecordCount(block->lineRecords);
        txeMemoryUse<txeLineRecord> records(block->lineRecords);
        // Line starts count from the block's start. With a block at 100 and [110, 115) deleted,
        // local is 10 and the lines starting at 11 through 15 are marked; the line starting at 10
        // keeps its start and is left to the general invalidation.
        const std::int32_t local = start - block->start;
        for (std::int32_t index = 0; index < lines; ++index)
            inside.push_back(records[index].flags != kTxeEndRecordFlags && records[index].start > local &&
                             records[index].start <= local + count);
    }
    const std::int32_t redrawFrom = txeInvalidateBlockLines(document, block, start, -count, rebuildThrough);
    if (inside.empty() || block->lineRecords == kTxeNoMemory)
        return redrawFrom;
    txeMemoryUse<txeLineRecord> records(block->lineRecords);
    for (std::size_t index = 0; index < inside.size(); ++index) {
        if (inside[index])
            records[static_cast<std::int32_t>(index)].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
    }
    return redrawFrom;
}

void LayOutInto(txeDocument* document, std::int32_t blockIndex, txeChangedRange* changed, std::int32_t start,
                std::int32_t end)
{
    // Without a range to fill in, layout is put off: the lines stay marked as changed. Insertions
    // that draw nothing take this way out.
    if (!changed)
        return;
    *changed = txeChangedRange{0, start, end, -1, -1};
    {
        // The blocks are held only while the lines are built, because txeExtendChange takes its
        // own use of them.
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        txeBuildBlockLines(document, &blocks[blockIndex], changed, kTxeLayOutChanged);
    }
    txeExtendChange(document, blockIndex, changed);
}

// Inserts a string without looking for editing keys or quotes in it, and returns the offset where
// it went. An offset of -1 stands for the caret, with the selected text replaced; another offset
// is clamped to the text and leaves the selection's text alone.
std::int32_t InsertString(txeDocument* document, const std::uint8_t* bytes, std::int32_t count,
                          std::int32_t offset, txeDrawMode drawMode)
{
    if (drawMode != kTxeDrawNone)
        txeHideSelection(document, txeOwnBracket::Yes);
    txeClearSelectionFlag(document);
    ++document->changeCounter;
    if (offset == -1) {
        if (document->selectionRangeCount > 0)
            txeDeleteRange(document->self, nullptr, kTxeDrawNone);
        offset = txeClampOffset(document, -1);
    }
    offset = std::clamp(offset, 0, document->textSize);
    const std::int32_t maximum = document->globals->maximumBlockSize;
    // The range 0 to -1 stands when no narrower one is known; txeDeleteRange passes the same pair.
    // Only the single insertion with default drawing replaces it.
    std::int32_t redrawFrom = 0;
    std::int32_t redrawTo = -1;
    if (drawMode == kTxeDrawDefault && count <= maximum) {
        txeChangedRange changed;
        redrawFrom = txeInsertIntoBlock(document, bytes, count, offset, &changed, kTxeInputString);
        redrawTo = std::max(changed.end, offset + count);
    } else {
        if (count > maximum)
            txeForgetDocumentPositions(document);
        // Long strings go in by pieces so that no single insertion exceeds the block maximum. With
        // a maximum of 1000 and 2500 bytes, the pieces are 1000, 1000 and 500; blocks are
        // rebalanced after the first two, and the last is left to the call after the loop.
        for (std::int32_t done = 0; done < count;) {
            const std::int32_t piece = std::min(maximum, count - done);
            txeInsertIntoBlock(document, bytes + done, piece, offset + done, nullptr, kTxeInputString);
            done += piece;
            if (done < count && !(document->attributes2 & kTxeKeepAsIs))
                txeRebalanceBlocks(document);
        }
        // This puts the counter just past the threshold, so RebalanceIfDue acts however short the
        // string was, unless the document keeps its blocks as they are.
        document->insertedSinceRebalance = kTxeRebalanceThreshold + 1;
    }
    RebalanceIfDue(document, &redrawFrom);
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document, redrawFrom, redrawTo, drawMode);
    return offset;
}

// Deletes the selection if there is one, else one caret step before or after the caret. It edits
// the blocks directly instead of calling txeDeleteRange, which gives it a narrow range to redraw.
void DeleteKey(txeDocument* document, bool backspace, txeDrawMode drawMode)
{
    if (document->selectionRangeCount > 0) {
        txeDeleteRange(document->self, nullptr, txeEditingDrawMode(drawMode));
        return;
    }
    const std::int32_t caret = FirstPoint(document).offset;
    // At the edge of the text there is nothing to delete, so only the caret is drawn again and the
    // change counter stays as it was.
    if ((backspace && caret == 0) || (!backspace && caret >= document->textSize)) {
        txeDrawCaret(document, kTxeCaretAgain);
        return;
    }
    // The key does nothing when the character it would delete is hidden: the one before the caret
    // for backspace, the one at the caret for delete.
    if (txeHiddenAt(document, backspace ? caret - 1 : caret))
        return;
    ++document->changeCounter;
    // The step is only measured here, without moving the selection. The deletion therefore covers
    // as many bytes as the caret would have passed over, which may be more than one.
    const std::int32_t other = txeCaretStep(document, backspace ? -1 : 1, kTxeKeyPlain, txeSetSelection::No);
    if (drawMode != kTxeDrawNone && (document->attributes & kTxeCaretVisible))
        txeDrawCaret(document, kTxeCaretHide);
    const txeOffsetPair redraw = DeleteBlockByBlock(document, std::min(caret, other), std::max(caret, other));
    txeSetCaretOffset(document->self, std::min(caret, other));
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document, redraw.start, redraw.end, kTxeDrawErase);
}

// Up and down go to the vertical move first, so a key that is neither of them nor left is taken as
// right. The rest handles the edges of the text before it takes an ordinary step.
void ArrowKey(txeDocument* document, std::uint8_t key, std::uint32_t keyFlags)
{
    const bool left = key == Code(document, kTxeLeftArrowCode);
    if (key == Code(document, kTxeUpArrowCode) || key == Code(document, kTxeDownArrowCode)) {
        txeCaretVertical(document, keyFlags | kTxeKeyVertical, key == Code(document, kTxeUpArrowCode) ? -1 : 1);
        return;
    }
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(document->self, &least, &greatest);
    const std::int32_t edge = left ? 0 : document->textSize;
    const bool atEdge = left ? least == 0 : greatest == document->textSize;
    if (atEdge && document->selectionRangeCount == 0) {
        txeDrawCaret(document, kTxeCaretAgain);
        return;
    }
    // A selection that touches the edge collapses to a caret at that edge when the key does not
    // extend.
    if (atEdge && !(keyFlags & kTxeKeyExtend)) {
        txeSelectOffsets(document->self, edge, edge, kTxeClickCharacters, txeDraw::Yes);
        return;
    }
    // When extending, the end opposite the anchor is the one that moves. In a text of 50 with [30,
    // 50) selected, the right arrow does nothing if the anchor is 30, since the moving end is
    // already at 50; if the anchor is 50, the end at 30 can still step.
    if (atEdge && document->anchorOffset != edge)
        return;
    txeCaretStep(document, left ? -1 : 1, keyFlags | kTxeKeyArrow, txeSetSelection::Yes);
}

void EditingKey(txeDocument* document, std::uint8_t key, std::uint32_t keyFlags, txeDrawMode drawMode)
{
    if (key == Code(document, kTxeBackspaceCode) || key == Code(document, kTxeDeleteCode))
        DeleteKey(document, key == Code(document, kTxeBackspaceCode), drawMode);
    else
        ArrowKey(document, key, keyFlags);
    document->rememberedCaret = {};
}

// Asks whether the byte at the given position is a quote to be substituted. The class bits go to
// answer, which is left untouched when smart quotes are off, so the caller sets it to 0 first.
bool QuoteCandidate(txeDocument* document, const std::uint8_t* bytes, std::int32_t at, std::int32_t count,
                    std::uint32_t* answer)
{
    if (!(document->attributes & kTxeSmartQuotes))
        return false;
    // The class procedure of the style typed text receives, with that style's font.
    txeStyleRecord style;
    txeGetRecord(document->styles, document->insertionStyle == kTxeNoRecord ? 0 : document->insertionStyle,
                 &style);
    txeFontRecord font;
    txeGetRecord(document->fonts, style.fontIndex, &font);
    txeRunWalker walker;
    txeWalkBegin(document, txeClampOffset(document, -1), &walker, txeWalkParagraphs::Skip);
    // The walker is set to the text at the caret, but the typed byte will take the insertion
    // style, so its style and font are replaced. Both pointers refer to locals of this function,
    // and the walk has to end before it returns.
    walker.walkStyle = &style;
    walker.walkFont = &font;
    *answer =
        style.styleProcs.charClass(document, &walker, bytes, 0, 0, count, at, kTxeClassQuotes | kTxeClassFirstByte);
    txeWalkEnd(document, txeWalkParagraphs::Skip);
    return (*answer & kTxeClassQuotes) != 0;
}

// Collects plain bytes and inserts them in one go, stopping only at editing keys and quotes. For
// a, b, backspace, c, the bytes a and b are inserted at index 2, the backspace removes b,
// plainStart becomes 3, and the final flush inserts c.
void InsertTypedCharacters(txeDocument* document, const std::uint8_t* bytes, std::int32_t count,
                           std::uint32_t keyFlags, txeDrawMode drawMode)
{
    std::int32_t plainStart = 0;
    auto flushPlain = [&](std::int32_t upTo) {
        // The caret is read anew at each flush, because the keys handled in between have moved it.
        // When no plain bytes are waiting the count is 0 and txeInsertAtCaret returns at once.
        txeSelectionPoint point = FirstPoint(document);
        txeInsertAtCaret(document, &point, bytes, plainStart, upTo - plainStart, drawMode);
    };
    for (std::int32_t at = 0; at < count; ++at) {
        const std::uint8_t byte = bytes[at];
        std::uint32_t answer = 0;
        if (IsEditingKey(document, byte)) {
            flushPlain(at);
            EditingKey(document, byte, keyFlags, drawMode);
            plainStart = at + 1;
        } else if (QuoteCandidate(document, bytes, at, count, &answer)) {
            flushPlain(at);
            // The hook may rewrite the character and its length in place. A length of 0 drops the
            // character, and at most 3 bytes are inserted.
            std::uint8_t buffer[4] = {byte, 0, 0, 0};
            std::int32_t length = 1;
            if ((answer & kTxeClassFirstByte) && at + 1 < count)
                buffer[length++] = bytes[++at];
            // The plain text before the quote has been inserted by now, so the hook gets the
            // offset where the quote will stand and can look at the text in front of it.
            document->hooks.SubstituteCharHook(document, FirstPoint(document).offset, answer, buffer, &length);
            txeSelectionPoint point = FirstPoint(document);
            txeInsertAtCaret(document, &point, buffer, 0, std::clamp(length, 0, 3), drawMode);
            plainStart = at + 1;
        }
    }
    flushPlain(count);
}

// Only plain text that is to be drawn can wait. Key flags and editing keys need the caret and the
// text as they are at that moment, so such input is handled at once, after the waiting bytes have
// gone in.
bool Bufferable(txeDocument* document, const std::uint8_t* bytes, std::int32_t count, std::uint32_t keyFlags,
                txeDrawMode drawMode)
{
    if (drawMode == kTxeDrawNone || keyFlags != 0)
        return false;
    return std::none_of(bytes, bytes + count, [&](std::uint8_t byte) { return IsEditingKey(document, byte); });
}

void AppendToKeyBuffer(txeDocument* document, const std::uint8_t* bytes, std::int32_t count)
{
    auto* place = static_cast<std::uint8_t*>(txeAppendRecords(document->keyBuffer, count, txeClearRecords::No));
    // The buffer stays in use from the append until the bytes are copied, and that use is given
    // back right after.
    std::memcpy(place, bytes, static_cast<std::size_t>(count));
    txeUnuseMemory(document->keyBuffer);
}

std::int32_t InsertTyped(txeDocument* document, const std::uint8_t* bytes, std::int32_t count, std::int32_t offset,
                         std::int16_t kind, std::uint32_t keyFlags, txeDrawMode drawMode)
{
    if (document->attributes2 & kTxeInputRefused)
        return 0;
    const bool buffered = txeGetRecordCount(document->keyBuffer) > 0;
    // The hook is asked only for typed input while the buffer is empty. Once bytes are waiting,
    // further typed input joins them without asking, which keeps it in order.
    const bool wantsBuffer = kind == kTxeInputBufferable || (kind == kTxeInputTyped && buffered) ||
                             (kind == kTxeInputTyped && document->hooks.KeyBufferHook(document, bytes, count) == 1);
    if (wantsBuffer && Bufferable(document, bytes, count, keyFlags, drawMode)) {
        AppendToKeyBuffer(document, bytes, count);
        // The first input to wait decides the draw mode used when the buffer is flushed; later
        // input does not change it.
        if (!buffered) {
            document->keyBufferDrawMode = drawMode;
            return 0;
        }
        // With the new bytes added, the hook is asked again, and an answer of 0 ends the waiting:
        // the whole buffer goes into the text now.
        if (kind == kTxeInputTyped && document->hooks.KeyBufferHook(document, bytes, count) == 0)
            return txeFlushKeyBuffer(document->self);
        return 0;
    }
    // Waiting keys were typed earlier, so they go in first. The flush itself arrives here with its
    // own kind and skips this step. The caret is set to a given offset only afterwards, since the
    // flush inserts at the present caret.
    std::int32_t result = kind == kTxeInputFlush ? 0 : txeFlushKeyBuffer(document->self);
    if (!(keyFlags & kTxeKeyExtend) && document->selectionRangeCount > 0 && drawMode != kTxeDrawNone)
        txeHideSelection(document, txeOwnBracket::Yes);
    if (offset != -1)
        txeSetCaretOffset(document->self, offset);
    if (document->selectionRangeCount == 0 && (document->attributes & kTxeCaretVisible) && drawMode != kTxeDrawNone)
        txeDrawCaret(document, kTxeCaretHide);
    InsertTypedCharacters(document, bytes, count, keyFlags, drawMode);
    std::int32_t ignored = 0;
    RebalanceIfDue(document, &ignored);
    if (drawMode != kTxeDrawNone)
        result |= 1;
    return result;
}

} // namespace

// Returns 1 when something was drawn and 0 otherwise, including when the input is refused, empty
// or kept waiting in the buffer.
std::int32_t txeInsertTyped(txeMemory handle, const std::uint8_t* bytes, std::int32_t count, std::int32_t offset,
                            std::int16_t kind, std::uint32_t keyFlags, txeDrawMode drawMode)
{
    if (count <= 0)
        return 0;
    Document document(handle);
    // The input-method operation is empty in this system: it takes nothing.
    if (document->inputMethod != kTxeNoMemory && drawMode == kTxeDrawNone)
        return 0;
    if (kind != kTxeInputString)
        return InsertTyped(document.get(), bytes, count, offset, kind, keyFlags, drawMode);
    txeFlushKeyBuffer(handle);
    InsertString(document.get(), bytes, count, offset, drawMode);
    return drawMode == kTxeDrawNone ? 0 : 1;
}

std::int32_t txeFlushKeyBuffer(txeMemory handle)
{
    Document document(handle);
    const std::int32_t count = txeGetRecordCount(document->keyBuffer);
    if (count == 0)
        return 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    std::memcpy(bytes.data(), txeMemoryUse<std::uint8_t>(document->keyBuffer).get(), bytes.size());
    // The buffer is emptied and its mode reset before the copied bytes are inserted. Inserting
    // them can delete a selection, and txeDeleteRange flushes the buffer again; that inner call
    // then finds nothing and returns, where otherwise the same bytes would go in twice.
    txeSetMemorySize(document->keyBuffer, 0);
    const txeDrawMode mode = document->keyBufferDrawMode;
    document->keyBufferDrawMode = kTxeDrawNone;
    return InsertTyped(document.get(), bytes.data(), count, -1, kTxeInputFlush, kTxeKeyPlain, mode);
}

void txeDeleteRange(txeMemory handle, const txeOffsetPair* range, txeDrawMode drawMode)
{
    // Waiting keys go in first, because they change textSize and the selection, both of which are
    // read below.
    txeFlushKeyBuffer(handle);
    Document document(handle);
    ++document->changeCounter;
    std::vector<txeOffsetPair> ranges;
    if (range) {
        txeOffsetPair clamped{std::clamp(range->start, 0, document->textSize),
                              std::clamp(range->end, 0, document->textSize)};
        if (clamped.start > clamped.end)
            std::swap(clamped.start, clamped.end);
        ranges.push_back(clamped);
    } else {
        ranges = txeSelectedRanges(document.get());
    }
    std::erase_if(ranges, [](const txeOffsetPair& pair) { return pair.start >= pair.end; });
    if (ranges.empty())
        return;
    if (drawMode != kTxeDrawNone)
        txeHideSelection(document.get(), txeOwnBracket::Yes);
    const std::int32_t caret = txeClampOffset(document.get(), -1);
    std::int32_t newCaret = caret;
    std::int32_t removed = 0;
    // The ranges hold offsets from before the first deletion, so each is moved back by what is
    // already gone; this needs them in ascending order and not overlapping. With [5, 10) and [20,
    // 25) deleted and the caret at 30, the second becomes [15, 20) and the caret ends at 20. A
    // caret at 22 would land at 15, the start of its range.
    for (const txeOffsetPair& pair : ranges) {
        const txeOffsetPair shifted{pair.start - removed, pair.end - removed};
        DeleteBlockByBlock(document.get(), shifted.start, shifted.end);
        if (caret >= pair.end)
            newCaret = caret - removed - (pair.end - pair.start);
        else if (caret >= pair.start)
            newCaret = shifted.start;
        removed += pair.end - pair.start;
    }
    txeSetCaretOffset(handle, newCaret);
    document->anchorOffset = newCaret;
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document.get(), 0, -1, drawMode);
}

// Replaces the selection, if there is one, with count bytes taken from bytes + first. The caller's
// point is updated after such a deletion, and it then holds the offset where the text goes in.
void txeInsertAtCaret(txeDocument* document, txeSelectionPoint* point, const std::uint8_t* bytes,
                      std::int32_t first, std::int32_t count, txeDrawMode drawMode)
{
    if (count <= 0)
        return;
    ++document->changeCounter;
    if (document->selectionRangeCount > 0) {
        txeDeleteRange(document->self, nullptr, kTxeDrawNone);
        *point = FirstPoint(document);
    }
    txeChangedRange changed;
    // The insertion moves the stored caret but not this copy of the point, so point->offset +
    // count is the end of the new text in the redraw below. When nothing is drawn, a null range
    // leaves the layout for later.
    const std::int32_t redrawFrom = txeInsertIntoBlock(document, bytes + first, count, point->offset,
                                                       drawMode != kTxeDrawNone ? &changed : nullptr,
                                                       kTxeInputTyped);
    txeClearSelectionFlag(document);
    std::int32_t from = redrawFrom;
    RebalanceIfDue(document, &from);
    // The one-line shortcut is not taken: redrawing the changed lines is always right.
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document, from, std::max(changed.end, point->offset + count), drawMode);
}

// Puts the bytes into the block holding the offset and brings runs, selection, styles and lines up
// to date, in that order. Returns where redrawing starts. The count must be above 0, since the
// first byte of typed input is read without a test.
std::int32_t txeInsertIntoBlock(txeDocument* document, const std::uint8_t* bytes, std::int32_t count,
                                std::int32_t offset, txeChangedRange* changed, std::int16_t kind)
{
    const std::int32_t caret = txeClampOffset(document, -1);
    document->insertedSinceRebalance += count;
    std::int32_t blockIndex = 0;
    txeTextBlock* found = txeFindBlock(document, offset, &blockIndex, txeLoadText::Yes);
    found->flags |= kTxeBlockTextChanged;
    found->textState |= kTxeTextEdited;
    txeUnuseMemory(document->blocks);
    if (kind != kTxeInputString && bytes[0] == Code(document, kTxeIgnoredCode))
        return offset;
    // This is read before textSize grows; afterwards the offset would no longer equal the text's
    // size.
    const bool atEnd = offset == document->textSize;
    std::int32_t redrawFrom = offset;
    {
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        txeTextBlock& block = blocks[blockIndex];
        if (block.text == kTxeNoMemory)
            block.text =
                txeAllocMemoryWithTag(document->globals->memory, 1, 0, 0, txeClearRecords::No, document->memoryTag);
        auto* place = static_cast<std::uint8_t*>(txeInsertRecords(block.text, offset - block.start, count));
        std::memcpy(place, bytes, static_cast<std::size_t>(count));
        txeUnuseMemory(block.text);
        // A block that refused to be split gets another chance when its length passes a multiple
        // of half the maximum. With a maximum of 1000, growing from 480 to 510 bytes clears the
        // refusal, while 510 to 530 keeps it. The block's end is still the old one here, so count
        // is added by hand.
        const std::int32_t half = std::max(document->globals->maximumBlockSize / 2, 1);
        const std::int32_t length = block.end - block.start;
        if (length / half != (length + count) / half)
            block.flags &= static_cast<std::uint16_t>(~kTxeBlockSplitRefused);
    }
    document->textSize += count;
    // At the end of a text without a final break, new characters continue the last paragraph, so
    // its run has to stretch over them. After a final break they begin a new paragraph, and a run
    // starting there keeps its place.
    const bool paragraphJoins = atEnd && !(document->attributes & kTxeEndsWithBreak);
    txeShiftOffsets(document, blockIndex, offset, count, txeJoinRun::Yes,
                    paragraphJoins ? txeJoinRun::Yes : txeJoinRun::No);
    // The first test uses the caret from before the insertion, the second the stored point as it
    // has been moved. Text put in elsewhere keeps the style of the run it joined.
    if (offset == caret || offset + count == FirstPoint(document).offset)
        ApplyInsertionStyle(document, offset, count, kind);
    {
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        txeTextBlock& block = blocks[blockIndex];
        // The cached positions are updated first, because the offset they return, relative to the
        // block, tells the line invalidation how far to rebuild.
        const std::int32_t movedApart = txeInsertCachedPositions(document, &block, offset - block.start, count);
        redrawFrom = txeInvalidateBlockLines(document, &block, offset, count, block.start + movedApart);
    }
    LayOutInto(document, blockIndex, changed, offset, offset + count);
    if (offset + count == document->textSize)
        txeCheckFinalBreak(document);
    return redrawFrom;
}

// Deletes from start to the end given or to the end of start's block, whichever comes first, and
// writes the end really used back through the pointer. Callers with a longer range call it again.
// Returns where redrawing starts.
std::int32_t txeDeleteInBlock(txeDocument* document, std::int32_t start, std::int32_t* end,
                              txeChangedRange* changed)
{
    std::int32_t blockIndex = 0;
    txeTextBlock* found = txeFindBlock(document, start, &blockIndex, txeLoadText::Yes);
    found->flags |= kTxeBlockTextChanged;
    found->textState |= kTxeTextEdited;
    // The block's old bounds are kept by value, since the block table is released here and its
    // entries change later on.
    const txeTextBlock before = *found;
    txeUnuseMemory(document->blocks);
    *end = std::min(*end, before.end);
    const std::int32_t count = *end - start;
    if (count <= 0)
        return start;
    txeOffsetPair atStart{start, start};
    // The paragraph bounds are taken while the text is still complete; after the deletion the
    // breaks that show them may be gone.
    const bool startsParagraph = document->hooks.ParagraphBoundsHook(document, &atStart) == 1;
    std::int32_t paragraphEnd = atStart.end;
    if (!(txeCharClassAt(document->self, *end - 1, kTxeClassParagraphEnd) & kTxeClassParagraphEnd)) {
        txeOffsetPair atEnd{*end, *end};
        document->hooks.ParagraphBoundsHook(document, &atEnd);
        paragraphEnd = atEnd.end;
    }
    // With paragraphs [0, 10) and [10, 20), deleting [0, 10) takes a whole paragraph. Deleting [4,
    // 12) does not, and it removes the break at 9, so the two paragraphs join.
    const bool wholeParagraph = startsParagraph && *end == paragraphEnd;
    // Taking out a paragraph's end joins the next paragraph to it: all its lines take the joined one's format.
    const bool joins = !wholeParagraph && atStart.end <= *end && *end < document->textSize;
    txeNotifyStyleRanges(document, 13, start, count, kTxeRangeNotice);

    std::uint16_t styleIndex = 0;
    std::uint16_t parIndex = 0;
    // These are the records of the text just after the deletion, given to txeSetRunsAt below.
    // Their use is taken now so that they still count as used while the runs pointing to them are
    // removed.
    txeRecordIndexesAt(document, *end, &styleIndex, &parIndex, txeTakeUse::Yes);
    txeRecordIndexesAt(document, start, &document->insertionStyle, nullptr, txeTakeUse::No);
    document->attributes |= kTxeChanged;
    const std::int32_t stop = *end;
    const txeOffsetPair taken{start, stop};
    // A style run starting exactly at stop belongs to text that remains, so it is kept although
    // the search includes it.
    RemoveRunsWhere(document, document->styleRuns, true, taken,
                    [&](const txeRun& run, const txeRun&) { return run.runStart < stop; });
    RemoveRunsWhere(document, document->paragraphRuns, false, taken, [&](const txeRun& run, const txeRun& next) {
        // For a whole paragraph, the runs that end by stop go with it. Otherwise a run at start
        // stays, and one starting after it goes even if it starts exactly at stop: after deleting
        // [4, 10), a run at 10 would begin in the middle of the joined paragraph.
        return wholeParagraph ? next.runStart <= stop : run.runStart > start;
    });
    RemoveThirdRuns(document, start, stop);
    {
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        txeDeleteRecords(blocks[blockIndex].text, start - before.start, count);
    }
    document->textSize -= count;

    const std::int32_t blockCount = txeGetRecordCount(document->blocks);
    const bool emptied = before.end - before.start == count;
    const bool tailOfInner = stop == before.end && blockIndex + 1 < blockCount;
    // When a block is emptied, or loses its tail while another block follows, it is marked for
    // merging and the blocks are rebalanced, which reports the whole text as changed. With blocks
    // [0, 100) and [100, 200), deleting [80, 100) goes this way and [80, 90) does not. A single
    // block is never treated so, even when emptied.
    const bool wholeBlock = blockCount > 1 && (emptied || tailOfInner);
    std::int32_t redrawFrom = start;
    txeShiftOffsets(document, blockIndex, start, -count, txeJoinRun::No, txeJoinRun::No);
    txeSetRunsAt(document, styleIndex, parIndex, start);
    // Only runs that meet where the text was taken out can have become alike neighbours.
    const txeOffsetPair touched{start, start};
    txeCleanUp(document, txeRecordTables::Styles, &touched);
    txeDropInnerParRuns(document, start, start);
    // Only a deletion that reaches the end of the text gives it a new last character.
    if (start >= document->textSize)
        txeCheckFinalBreak(document);
    txeCleanUp(document, txeRecordTables::Paragraphs, &touched);
    if (wholeBlock) {
        {
            txeMemoryUse<txeTextBlock> blocks(document->blocks);
            txeTextBlock& block = blocks[blockIndex];
            if (tailOfInner && !emptied)
                block.flags |= kTxeBlockMergeNext;
            block.flags = static_cast<std::uint16_t>((block.flags & ~kTxeBlockLinesValid) | kTxeBlockNeedsLayout);
            if (emptied)
                block.flags |= kTxeBlockMergeNext;
        }
        txeRebalanceBlocks(document);
        if (changed)
            *changed = txeChangedRange{0, document->textSize, document->textSize, -1, -1};
    } else {
        // Found after the shift, so it is an offset in the shortened text. The -1 for no join
        // drops out of the maximum taken below.
        const std::int32_t joinedEnd = joins ? JoinedParagraphEnd(document, start) : -1;
        {
            // Measured again over the runs as they are after the deletion.
            txeMemoryUse<txeTextBlock> blocks(document->blocks);
            txeTextBlock& block = blocks[blockIndex];
            const std::int32_t movedApart = txeDeleteCachedPositions(document, &block, start - block.start, count);
            redrawFrom = InvalidateDeletedLines(document, &block, start, count,
                                                std::max(block.start + movedApart, joinedEnd));
        }
        LayOutInto(document, blockIndex, changed, start, start);
    }
    // This comes last, because the clean-ups above can renumber the style records that the
    // insertion style refers to.
    txeRefreshInsertionStyle(document);
    return std::min(redrawFrom, start);
}

// Moves the stored offsets at or after the edit by delta, which is negative for a deletion. The
// block's bytes and textSize must already be changed, while the blocks' bounds must still be old,
// since ShiftBlocks adds delta to them. The hook comes last and so finds the offsets already
// moved.
void txeShiftOffsets(txeDocument* document, std::int32_t blockIndex, std::int32_t offset, std::int32_t delta,
                     txeJoinRun styleRuns, txeJoinRun paragraphRuns)
{
    ShiftBlocks(document, blockIndex, delta);
    txeShiftRuns(document->styleRuns, offset, delta, styleRuns);
    txeShiftRuns(document->paragraphRuns, offset, delta, paragraphRuns);
    {
        const std::int32_t count = txeGetRecordCount(document->thirdRuns);
        txeMemoryUse<txeRun> runs(document->thirdRuns);
        for (std::int32_t index = 0; index < count; ++index) {
            // No limit is applied here: for a deletion, the runs that started inside it must
            // already be gone, or they would land in front of the offset.
            if (runs[index].runStart >= offset)
                runs[index].runStart += delta;
        }
    }
    ShiftSelection(document, offset, delta);
    ShiftTextRanges(document, offset, delta);
    txeShiftMarks(document, document->firstMarks, offset, delta);
    txeShiftMarks(document, document->secondMarks, offset, delta);
    document->rememberedCaret = {};
    document->hooks.OffsetsShiftedHook(document, offset, delta);
}

void txeShiftRuns(txeMemory runs, std::int32_t offset, std::int32_t delta, txeJoinRun join)
{
    // The pivot decides who gets text inserted where two runs meet. With runs at 0 and 5, a
    // closing entry at 10 and 3 bytes put in at 5, joining moves the run at 5 to 8, so the first
    // run grows. Without joining it stays at 5 and takes the new text, and in both cases the
    // closing entry moves to 13.
    const std::int32_t pivot = join == txeJoinRun::Yes ? offset - 1 : offset;
    const std::int32_t count = txeGetRecordCount(runs);
    txeMemoryUse<txeRun> entries(runs);
    txeRun* const end = entries.get() + count;
    // Starts ascend, so the runs at or before the pivot are passed over by a search.
    txeRun* run = std::upper_bound(entries.get(), end, pivot,
                                   [](std::int32_t at, const txeRun& entry) { return at < entry.runStart; });
    // The first run after the pivot stays when it starts the text or shares its start with the next; the rest
    // move in a loop of nothing else, as every key moves them all. A run that began inside deleted text begins
    // where the deletion did, never in the text kept before it.
    if (run != end && (run->runStart == 0 || (run + 1 != end && run->runStart == run[1].runStart)))
        ++run;
    for (; run != end; ++run)
        run->runStart = std::max(run->runStart + delta, offset);
}

// Removes paragraph runs around [start, end] that do not begin a paragraph, as the bounds hook
// judges it, and gives back their records' uses. Such runs are left behind when a deletion takes
// out the break in front of them.
void txeDropInnerParRuns(txeDocument* document, std::int32_t start, std::int32_t end)
{
    // Adding 1 brings a run that starts exactly at end into the check, while the text's size keeps
    // runs standing at the very end of the text out of it.
    const std::int32_t limit = std::min(end + 1, document->textSize);
    std::int32_t entry = 0;
    txeFindRun(document->paragraphRuns, std::max(start - 1, 0), &entry);
    txeUnuseMemory(document->paragraphRuns);
    // The first run is never a candidate, and neither is the closing entry. The count is read
    // again on each pass, and after a deletion the index stays, because the next run has moved
    // into its place.
    for (std::int32_t index = std::max(entry, 1); index < txeGetRecordCount(document->paragraphRuns) - 1;) {
        txeRun run;
        txeGetRecord(document->paragraphRuns, index, &run);
        if (run.runStart >= limit)
            break;
        txeOffsetPair bounds{run.runStart, run.runStart};
        if (document->hooks.ParagraphBoundsHook(document, &bounds) == 1) {
            ++index;
            continue;
        }
        txeAddParUses(document, run.runIndex, -1);
        txeDeleteRecords(document->paragraphRuns, index, 1);
    }
}

// Works the flag out anew from the last character, and an empty text has no final break.
// txeInsertIntoBlock reads the flag to decide whether text added at the end continues the last
// paragraph, so an edit that changes the last character has to call this.
void txeCheckFinalBreak(txeDocument* document)
{
    document->attributes &= ~kTxeEndsWithBreak;
    if (document->textSize > 0 &&
        (txeCharClassAt(document->self, document->textSize - 1, kTxeClassParagraphEnd) & kTxeClassParagraphEnd))
        document->attributes |= kTxeEndsWithBreak;
}

// Keys still waiting in the key buffer are not flushed, so the offset does not count them yet.
std::int32_t txeSelectionStart(txeMemory handle)
{
    Document document(handle);
    return FirstPoint(document.get()).offset;
}

void txeClearSelectionFlag(txeDocument* document)
{
    txeMemoryUse<txeSelectionPoint>(document->selectionPoints)[0].flags &= ~kTxePointAtLineEnd;
}

// Carries a change over into the next block when the edited block's last line continues there and
// the change reached the block's end. Only that one block is laid out as well, and the changed
// range can only grow.
void txeExtendChange(txeDocument* document, std::int32_t blockIndex, txeChangedRange* changed)
{
    if (blockIndex + 1 >= txeGetRecordCount(document->blocks))
        return;
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    const txeTextBlock& block = blocks[blockIndex];
    txeTextBlock& next = blocks[blockIndex + 1];
    if (!(block.flags & kTxeBlockContinues) || changed->end < block.end || block.end >= document->textSize)
        return;
    txeChangedRange more;
    txeBuildBlockLines(document, &next, &more, kTxeLayOutChanged);
    changed->end = std::max(changed->end, more.end);
}

// Passes the mode on to the caret hook, for a bare caret only. With a range selected there is no
// caret, and the call does nothing.
void txeDrawCaret(txeDocument* document, std::int16_t mode)
{
    if (document->selectionRangeCount > 0)
        return;
    // An inactive text draws no caret; it only takes away one still shown.
    if ((document->attributes & kTxeCaretOff) && !(document->attributes & kTxeCaretVisible))
        return;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    // A point placed by offset alone, or moved by an edit, does not know its line yet; the hook draws at that line.
    if (points[0].flags & kTxePointRecompute)
        txeLocatePoint(document, &points[0]);
    document->hooks.CaretHook(document, &points[0], mode);
}
