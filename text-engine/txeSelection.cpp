/*
 * Turns points of the view into places in the text and back, keeps the selection, and draws or
 * removes its highlight. The state shared here is document->selectionPoints, two points a range,
 * with selectionRangeCount 0 meaning a caret held in the first point. A click runs through
 * txeTrackClick: the screen point becomes a document point, PointToOffsetHook finds the offset,
 * txeSelectPoint changes the last range or starts one, and mouse up tidies and merges the ranges.
 * For drawing, the ranges become a shape, line by line, that HighlightHook receives. The old
 * selection has to be hidden before the points change, because hiding works from the ranges still
 * stored.
 */
#include "text-engine/txeSelection.h"

#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txeCaretMove.h"
#include "text-engine/internal/txeDirection.h"
#include "text-engine/internal/txeDrawClip.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbedPlacement.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMarks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

using Document = txeMemoryUse<txeDocument>;

// Bits 2 to 5 are the flags a point keeps when txeLocatePoint places it anew; the other bits are
// cleared there. kTxePointAtLineEnd is read before the mask is applied, so that decision does not
// depend on the mask.
constexpr std::uint16_t kPointKeptFlags = 0x3C;
// Style flags: clicks go to the style, a click selects the whole run, a drag stays inside the run where it began.
constexpr std::uint32_t kStyleTakesClicks = 0x4;
constexpr std::uint32_t kStyleSelectsRun = 0x8;
constexpr std::uint32_t kStyleKeepsDrag = 0x40;
// Style flag: text in the style stays unhighlighted inside a selection.
constexpr std::uint32_t kStyleNeverHighlighted = 0x1;
// Limits on the count of scrolls already made in one drag. Steps 0 to 7 wait until more than 5
// ticks have passed, steps 8 to 23 until more than 1 has, and from step 24 on one tick is enough.
constexpr std::int32_t kSlowScrollSteps = 8;
constexpr std::int32_t kMediumScrollSteps = 24;

// A point at the offset whose places are still to be computed.
txeSelectionPoint PointAt(std::int32_t offset)
{
    txeSelectionPoint point{};
    point.offset = point.unitStart = point.unitEnd = offset;
    point.flags = kTxePointRecompute;
    return point;
}

// The block holding the offset, laid out; a copy.
txeTextBlock LaidOutBlock(txeDocument* document, std::int32_t offset, std::int32_t* blockIndex)
{
    // txeFindBlock leaves document->blocks in use, so the pointer holds until txeUnuseMemory. The
    // copy is taken between the layout and that release: earlier it would lack the new lines,
    // later the pointer could no longer be relied on.
    txeTextBlock* block = txeFindBlock(document, offset, blockIndex, txeLoadText::Yes);
    txeBuildBlockLines(document, block, nullptr, kTxeLayOutChanged);
    const txeTextBlock copy = *block;
    txeUnuseMemory(document->blocks);
    return copy;
}

// Line starts count from the block's start, so a segment's length is the distance to the next
// record's start, or to the block's length after the last record. Starts of 0 and 12 in a block of
// 30 give 12 and 18. A negative difference becomes 0, which keeps the size of the place list
// valid.
std::int32_t SegmentLength(const txeTextBlock& block, const std::vector<txeLineRecord>& lines, std::size_t index)
{
    const std::int32_t next = index + 1 < lines.size() ? lines[index + 1].start : block.end - block.start;
    return std::max(next - lines[index].start, 0);
}

// The places of the segment's boundaries from its left.
std::vector<std::int32_t> SegmentPlaces(txeDocument* document, std::int32_t blockIndex,
                                        const txeLineRecord& line, std::int32_t count)
{
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    const txeMemory places = txeSegmentPositions(document, &blocks[blockIndex], &line, count, txeExtraToSigned(&line));
    // A segment of 5 characters has 6 boundaries, counting both its ends, hence one value more
    // than the count.
    std::vector<std::int32_t> result(static_cast<std::size_t>(count) + 1);
    {
        // The inner scope ends this use before the memory is disposed of below.
        txeMemoryUse<std::int32_t> values(places);
        std::copy(values.get(), values.get() + count + 1, result.begin());
    }
    txeDisposeMemory(places);
    return result;
}

// The top edge belongs to the rectangle and the bottom edge does not. For 10 to 20, a v of 10 or
// 19 gives 0, while 9 and 20 both give 1. Where one line ends and the next begins at the same v,
// the point therefore belongs to the lower line alone.
std::int32_t VerticalDistance(const txeRect& rect, std::int32_t v)
{
    return v < rect.top ? rect.top - v : v >= rect.bottom ? v - rect.bottom + 1 : 0;
}

// The same measure across: a point on the right edge is already 1 away, so it goes to a
// neighbouring segment that starts there.
std::int32_t HorizontalDistance(const txeRect& rect, std::int32_t h)
{
    return h < rect.left ? rect.left - h : h >= rect.right ? h - rect.right + 1 : 0;
}

// The visible blocks' index nearest the point, laid out.
std::int32_t BlockNear(txeDocument* document, txePoint at)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    std::int32_t best = 0;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    // One use for the whole walk: a point far down a long script passes over hundreds of blocks.
    const txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index) {
        txeBuildBlockLines(document, &blocks[index], nullptr, kTxeLayOutChanged);
        // A wholly hidden block cannot be the answer and does not end the walk. If no block is
        // visible the result stays 0.
        if (blocks[index].flags & kTxeBlockAllHidden)
            continue;
        const std::int32_t distance = VerticalDistance(blocks[index].bounds, at.v);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
        // Blocks are taken to run downwards, so once one holds the point or starts below it, later
        // ones cannot be nearer. With blocks at 0 to 100 and 120 to 200 and a v of 115, the
        // distances are 16 and 5: the second is chosen and, since it starts below 115, the walk
        // ends there.
        if (distance == 0 || blocks[index].bounds.top > at.v)
            break;
    }
    return best;
}

// The record index of the segment nearest the point: the visual line nearest vertically, then the segment.
std::size_t SegmentNear(const std::vector<txeLineRecord>& lines, txePoint at)
{
    std::size_t best = 0;
    // Wide enough for a point half a long document away.
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t index = 0; index < lines.size() && lines[index].flags != kTxeEndRecordFlags; ++index) {
        // The horizontal part is capped at 65535, so one pixel of vertical distance outweighs
        // whatever lies beside the point. A segment on the point's own line but 300 pixels aside
        // scores 300, and one directly below but 1 pixel off scores 65536. On equal scores the
        // earlier record stays.
        const std::int64_t distance = std::int64_t{VerticalDistance(lines[index].bounds, at.v)} * 65536 +
                                      std::min(HorizontalDistance(lines[index].bounds, at.h), 65535);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

// A laid-out block by index; a copy.
txeTextBlock LaidOutBlockAt(txeDocument* document, std::int32_t index)
{
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    txeBuildBlockLines(document, &blocks[index], nullptr, kTxeLayOutChanged);
    return blocks[index];
}

// The last record closes the list and holds no text, so it is not counted. A block without records
// and one with just the closing record both give 0.
std::size_t RecordCount(const std::vector<txeLineRecord>& lines)
{
    return lines.empty() ? 0 : lines.size() - 1;
}

// Calls the function with each line's part of the text from start to end, in document coordinates: the start's
// visual line from the start's place, every line between whole, the end's visual line up to the end's place. The
// start record's baseline.
template <typename Function>
std::int32_t ForEachRangeLine(txeDocument* document, std::int32_t start, std::int32_t end, Function function)
{
    txeSelectionPoint from = PointAt(start);
    txeLocatePoint(document, &from);
    txeSelectionPoint to = PointAt(end);
    // An end where a visual line ends stays on that line.
    if (end > start)
        to.flags |= kTxePointAtLineEnd;
    txeLocatePoint(document, &to);
    std::int32_t fromBlock = 0;
    std::int32_t toBlock = 0;
    // These two calls are made for the block indexes; the copies they return are dropped.
    LaidOutBlock(document, start, &fromBlock);
    LaidOutBlock(document, end, &toBlock);
    std::int32_t baseline = 0;
    for (std::int32_t blockIndex = fromBlock; blockIndex <= toBlock; ++blockIndex) {
        const std::vector<txeLineRecord> lines = txeLineRecordsOf(LaidOutBlockAt(document, blockIndex));
        const std::size_t records = RecordCount(lines);
        if (records == 0)
            continue;
        const std::size_t first = blockIndex == fromBlock ? std::min<std::size_t>(from.lineIndex, records - 1) : 0;
        const std::size_t last = blockIndex == toBlock ? std::min<std::size_t>(to.lineIndex, records - 1) : records - 1;
        // Backs up from the end's record to the first segment of the same visual line, so that
        // each segment of that line is cut at the end's place. If the end lies in record 5 and its
        // line begins at record 3, cutting starts at 3. The search stops at the start's record
        // when both ends share a line.
        std::size_t endLineFirst = last;
        while (blockIndex == toBlock && endLineFirst > first && !(lines[endLineFirst].flags & kTxeLineFirst))
            --endLineFirst;
        // The baseline returned is that of the record holding the start. It remains 0 when the
        // start's block has no line records.
        if (blockIndex == fromBlock)
            baseline = lines[first].baseline;
        // Stays true until a record flagged as the last of its visual line has been passed, since
        // one visual line may consist of several segments and the left cut applies to them all.
        bool onStartLine = blockIndex == fromBlock;
        for (std::size_t index = first; index <= last; ++index) {
            txeRect part = lines[index].bounds;
            if (onStartLine)
                part.left = std::max(part.left, lines[first].bounds.left + from.primaryX);
            if (blockIndex == toBlock && index >= endLineFirst)
                part.right = std::min(part.right, lines[last].bounds.left + to.primaryX);
            // A segment wholly outside the cut would come out with its right edge before its left.
            // It is passed on with zero width instead: txeRangesToShape drops such a part, while
            // RangeBounds still counts its top and bottom, which gives an empty range its height.
            part.right = std::max(part.right, part.left);
            function(part);
            if (lines[index].flags & kTxeLineLast)
                onStartLine = false;
        }
    }
    return baseline;
}

// The bounding rectangle, in document coordinates, of the text from start to end; the start record's baseline.
std::int32_t RangeBounds(txeDocument* document, std::int32_t start, std::int32_t end, txeRect* rect)
{
    *rect = txeRect{};
    // Tells the first part from later ones. Joining the first part with the zeroed rectangle would
    // stretch the result to the document's origin. With no parts the rectangle stays zero.
    bool any = false;
    return ForEachRangeLine(document, start, end, [&](const txeRect& part) {
        *rect = any ? txeRect{std::min(rect->top, part.top), std::min(rect->left, part.left),
                              std::max(rect->bottom, part.bottom), std::max(rect->right, part.right)}
                    : part;
        any = true;
    });
}

// After a click: empty ranges go, ranges that touch their neighbour join it, and each range runs forwards.
void TidyRanges(txeDocument* document)
{
    // txeRemoveEmptyRange finds two neighbouring points with equal offsets, and deleting them
    // either drops an empty range or joins two that touch. Offsets 3, 7, 7, 12 lose the records at
    // 1 and 2, leaving the single range 3 to 12. The loop ends because each find lowers the range
    // count.
    std::int32_t index = 0;
    while (const std::int32_t count = txeRemoveEmptyRange(document, &index))
        txeDeleteRecords(document->selectionPoints, index, count);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t range = 0; range < document->selectionRangeCount; ++range) {
        if (points[range * 2].offset > points[range * 2 + 1].offset)
            txeSwapPoints(&points[range * 2]);
    }
}

// Ranges that still overlap after tidying become one; their points are placed anew.
void MergeOverlappingRanges(txeDocument* document)
{
    // The ranges come sorted by start, so comparing with the last merged one is enough. Ranges 2
    // to 9, 5 to 12 and 20 to 25 become 2 to 12 and 20 to 25; a range that starts exactly where
    // the last one ends is joined too.
    const std::vector<txeOffsetPair> ranges = txeSelectedRanges(document);
    if (ranges.size() < 2)
        return;
    std::vector<txeOffsetPair> merged{ranges.front()};
    for (std::size_t index = 1; index < ranges.size(); ++index) {
        if (ranges[index].start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, ranges[index].end);
        else
            merged.push_back(ranges[index]);
    }
    // With nothing joined, the stored points are left alone together with their computed places
    // and flags.
    if (merged.size() == ranges.size())
        return;
    document->selectionRangeCount = static_cast<std::uint16_t>(merged.size());
    txeSetMemorySize(document->selectionPoints, static_cast<std::int32_t>(merged.size()) * 2);
    // Taken after the size is set, so that the pointer refers to the resized memory.
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::size_t index = 0; index < merged.size(); ++index) {
        points[index * 2] = PointAt(merged[index].start);
        points[index * 2 + 1] = PointAt(merged[index].end);
    }
}

// The style flags of the run holding the offset, and the run's stretch of text.
std::uint32_t StyleRunFlags(txeDocument* document, std::int32_t offset, txeOffsetPair* stretch)
{
    // The stretch reaches to the start of the next run, or to the text's end if that comes first.
    // Both records stay in use after their lookup, so each value is copied out before its memory
    // is released. The offset has to lie inside the text; KeepInsideStartRun turns away the text's
    // end beforehand.
    std::int32_t entry = 0;
    const txeRun* run = txeStyleRunAt(document, offset, &entry);
    *stretch = {run[0].runStart, std::min(run[1].runStart, document->textSize)};
    txeUnuseMemory(document->styleRuns);
    const std::uint32_t flags = txeStyleAt(document, offset)->styleFlags;
    txeUnuseMemory(document->styles);
    return flags;
}

// Once the mouse is down, a click that began in a run whose style keeps drags stays a pixel inside that run's text.
void KeepInsideStartRun(txeDocument* document, txePoint* at)
{
    // This is the first point of the last range, the end that a drag leaves in place.
    const std::int32_t offset = txeCurrentPoints(document)->offset;
    txeUnuseMemory(document->selectionPoints);
    if (offset >= document->textSize)
        return;
    txeOffsetPair stretch{};
    if (!(StyleRunFlags(document, offset, &stretch) & kStyleKeepsDrag))
        return;
    txeRect bounds;
    RangeBounds(document, stretch.start, stretch.end, &bounds);
    // The upper limit is raised to the lower one where needed, because std::clamp requires limits
    // in order. For a top of 10 and a bottom of 11 both limits are 11, where a plain bottom - 1
    // would give 10.
    at->v = std::clamp(at->v, bounds.top + 1, std::max(bounds.top + 1, bounds.bottom - 1));
    at->h = std::clamp(at->h, bounds.left + 1, std::max(bounds.left + 1, bounds.right - 1));
}

// Scrolls towards a point dragged outside the view, slowly for the first steps and then faster.
void AutoScrollStep(txeDocument* document, const txePoint* point)
{
    txeRect bounds;
    txeShapeBounds(&bounds, document->visibleArea);
    // 1 scrolls towards the start and -1 towards the end. The point is compared as it was passed
    // in, before txeTrackClick converts it to document coordinates.
    const std::int32_t horizontal = point->h < bounds.left ? 1 : point->h >= bounds.right ? -1 : 0;
    const std::int32_t vertical = point->v < bounds.top ? 1 : point->v >= bounds.bottom ? -1 : 0;
    if (horizontal == 0 && vertical == 0) {
        // Coming back into the view resets the speed, so the next excursion starts slowly again.
        document->autoScrollSteps = 0;
        return;
    }
    const std::uint32_t now = txeGraphics().TickCount();
    const std::int32_t steps = document->autoScrollSteps;
    const std::uint32_t delay = steps < kSlowScrollSteps ? 5 : steps < kMediumScrollSteps ? 1 : 0;
    // Unsigned subtraction gives the right elapsed time even when the tick count wraps past zero.
    // Returning here leaves the step count alone, so the speed grows with scrolls made and not
    // with calls.
    if (now - document->lastAutoScrollTick <= delay)
        return;
    document->hooks.AutoScrollHook(document, horizontal, vertical, point, document->autoScrollDrawMode);
    ++document->autoScrollSteps;
    document->lastAutoScrollTick = now;
    // Closes and reopens the draw bracket that txeTrackClick holds around this call. It must be
    // open again on return, since the caller goes on drawing and ends it itself.
    txeEndDraw(document, nullptr);
    txeBeginDraw(document, nullptr);
}

// The click loop hook hears of each phase with the last range's two points (the caret's point twice).
void TellClickLoop(txeDocument* document, std::int16_t phase, std::uint32_t modifiers, std::int32_t resultSoFar)
{
    const txeSelectionPoint* range = txeCurrentPoints(document);
    // The points are copied and the array released before the hook runs, so the hook receives
    // pointers to these copies and not into the selection.
    const txeSelectionPoint first = range[0];
    const txeSelectionPoint second = range[document->selectionRangeCount > 0 ? 1 : 0];
    txeUnuseMemory(document->selectionPoints);
    document->hooks.ClickLoopHook(document, phase, static_cast<std::int32_t>(modifiers), resultSoFar, &first,
                                  &second);
}

// The style runs whose style is never highlighted (style flag 0x1) that meet a selected range, as point pairs.
std::vector<txeSelectionPoint> UnhighlightedRuns(txeDocument* document, const txeSelectionPoint* points,
                                                 std::int32_t rangeCount)
{
    // Whole runs are returned even where they stick out of the selected range, because
    // txeBuildHighlightShape subtracts them from the range's shape. Ranges may run backwards at
    // this point, hence the minimum and maximum below.
    std::vector<txeSelectionPoint> bare;
    for (std::int32_t range = 0; range < rangeCount; ++range) {
        const std::int32_t start = std::min(points[range * 2].offset, points[range * 2 + 1].offset);
        const std::int32_t end = std::max(points[range * 2].offset, points[range * 2 + 1].offset);
        for (std::int32_t at = start; at < end;) {
            txeOffsetPair stretch{};
            if (StyleRunFlags(document, at, &stretch) & kStyleNeverHighlighted) {
                bare.push_back(PointAt(stretch.start));
                bare.push_back(PointAt(stretch.end));
            }
            // Moves on by at least one offset, so the loop ends even if a run comes back with an
            // end at or before the current offset.
            at = std::max(stretch.end, at + 1);
        }
    }
    return bare;
}

// The page-area rectangle at the index counted over all pages, moved to its page.
txeRect PageRectAt(txeDocument* document, std::int32_t index)
{
    txePoint offset;
    const std::int32_t local = txePageOffset(&offset, document, index);
    txeShapeWalk walk;
    txeBeginShapeWalk(document->pageArea, &walk);
    // A shape without a rectangle list is described by its bounds alone. The rectangle is copied
    // before the shape is released, and then moved from its place on the first page to the page
    // asked for.
    txeRect rect = walk.count > 0 ? walk.rects[local % walk.count] : *walk.bounds;
    txeUnuseMemory(document->pageArea);
    txeOffsetRect(&rect, offset.h, offset.v);
    return rect;
}

// The shape has one record more than its rectangles. A shape with a single record still counts as
// one rectangle, which matches PageRectAt's use of the bounds in that case.
std::int32_t RectsPerPage(const txeDocument* document)
{
    return std::max(txeGetRecordCount(document->pageArea) - 1, 1);
}

// The index, counted over all pages, of the page-area rectangle holding the document point, or -1.
std::int32_t PageIndexHolding(txeDocument* document, txePoint point)
{
    const std::int32_t page =
        txePageAtPoint(document->self, &point, nullptr, nullptr, nullptr, nullptr, txeCoordinates::Document);
    // The indexes of one page lie together: with 3 rectangles a page, page 2 is tested at 6, 7 and
    // 8. A point on the page but outside these rectangles gives -1.
    const std::int32_t perPage = RectsPerPage(document);
    for (std::int32_t index = page * perPage; index < (page + 1) * perPage; ++index) {
        const txeRect rect = PageRectAt(document, index);
        if (txePointInRect(&point, &rect))
            return index;
    }
    return -1;
}

// Takes the highlight off a rectangle of the view by erasing it and drawing the text there again.
void RedrawPlain(txeDocument* document, const txeRect& rect)
{
    txeErasePageRect(document, &rect);
    const txeMemory area = txeNewShape(document->globals->memory, &rect);
    // Lines are redrawn whole; the clip keeps the highlight beside the rectangle.
    txeSetDrawClip(document, txeClipKind::ShapeBounds, area);
    txeRedisplay(document, nullptr, 0, -1, area, nullptr, kTxeDrawErase, txeCaretAfter::Leave);
    // The document's clip is restored before the shape that served as the clip is disposed of.
    txeSetDrawClip(document, txeClipKind::Document, kTxeNoMemory);
    txeDisposeShape(area);
}

} // namespace

// Finds the text offset nearest a document point in three steps: the nearest block, the nearest
// segment in it, then the nearest character boundary in that segment. The result also carries the
// line index and place needed to draw a caret there. An empty block gives its start, with the
// other fields left at zero apart from the saved point.
void txeHitTest(txeDocument* document, const txePoint* point, std::int32_t flags, txeSelectionPoint* result)
{
    *result = txeSelectionPoint{};
    result->savedPoint = *point;
    // Finding the block lays out the blocks down to the point and no further.
    const std::int32_t blockIndex = BlockNear(document, *point);
    txeUpdateDocumentHeight(document, txeLayOutLast::No);
    txeTextBlock block;
    txeGetRecord(document->blocks, blockIndex, &block);
    const std::vector<txeLineRecord> lines = txeLineRecordsOf(block);
    if (block.end == block.start || lines.empty()) {
        result->offset = block.start;
        return;
    }
    // Beyond the text the point clamps to its first or last line.
    txePoint at = *point;
    // Half the integer range is far enough to lie beyond the line's places, yet leaves room for
    // the differences taken further down, such as x - at.h, without overflow.
    if (at.v >= document->lastBlockBottom && blockIndex + 1 == txeGetRecordCount(document->blocks))
        at.h = std::numeric_limits<std::int32_t>::max() / 2;
    else if (at.v < block.bounds.top && blockIndex == 0)
        at.h = std::numeric_limits<std::int32_t>::min() / 2;
    const std::size_t index = SegmentNear(lines, at);
    const txeLineRecord& line = lines[index];
    const std::int32_t count = SegmentLength(block, lines, index);
    const std::int32_t lineStart = block.start + line.start;
    result->lineIndex = static_cast<std::uint16_t>(index);
    result->segmentOffset = lineStart;
    if (txeStyleAt(document, lineStart)->styleFlags & kStyleTakesClicks)
        result->flags |= kTxePointTakesClicks;
    txeUnuseMemory(document->styles);

    const std::vector<std::int32_t> places = SegmentPlaces(document, blockIndex, line, count);
    // A segment flagged as broken loses its last boundary. With 10 characters the candidates are 0
    // to 9, so a click past its right end lands before the last character instead of after it.
    std::int32_t candidates = count;
    if (count > 0 && (line.flags & kTxeLineBroken))
        --candidates;
    std::int32_t bestOffset = 0;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t boundary = 0; boundary <= candidates; ++boundary) {
        std::int32_t x = line.bounds.left + places[static_cast<std::size_t>(boundary)];
        if (boundary == count && (line.flags & kTxeLineTabSegment))
            x = line.bounds.right;
        // With this flag the search stops at the first boundary right of the point. For boundaries
        // at 0, 8 and 16 and a point at 13, the nearest would be 16, but the flag gives 8.
        // Boundary 0 is exempt, so a point left of the segment still has an answer.
        if ((flags & kTxeHitAtOrBefore) && x > at.h && boundary > 0)
            break;
        const std::int32_t distance = std::abs(x - at.h);
        // Ties go to the later boundary.
        if (distance <= bestDistance) {
            bestDistance = distance;
            bestOffset = boundary;
        }
    }
    result->offset = lineStart + bestOffset;
    result->primaryX = places[static_cast<std::size_t>(bestOffset)];
    result->secondaryX = result->primaryX;
    // The offset behind a line's last character can also be the first of the next line. The flag
    // records that the click was on the earlier line, so the caret is drawn there. At the text's
    // end no line follows and the flag is not needed.
    if (bestOffset == candidates && bestOffset > 0 && (line.flags & kTxeLineLast) &&
        result->offset < document->textSize)
        result->flags |= kTxePointAtLineEnd;
    txeAdjustCaretForDirection(document, &block, result);
    // Stepping off hidden text changes the offset, so the line index and places found above no
    // longer fit and are computed again.
    if (!(flags & kTxeHitKeepsHidden) && txeStepOffHidden(document, &result->offset))
        txeLocatePoint(document, result);
}

// Fills in a point's line index, segment start and horizontal place from its offset and its
// line-end flag. It is the counterpart of txeHitTest, which starts from a pixel position. The
// block is laid out first if needed, so the answer fits the current text.
void txeLocatePoint(txeDocument* document, txeSelectionPoint* point)
{
    std::int32_t blockIndex = 0;
    const txeTextBlock block = LaidOutBlock(document, point->offset, &blockIndex);
    const bool atLineEnd = (point->flags & kTxePointAtLineEnd) != 0;
    point->flags &= kPointKeptFlags;
    const std::vector<txeLineRecord> lines = txeLineRecordsOf(block);
    const std::int32_t local = point->offset - block.start;
    point->lineIndex = 0;
    point->primaryX = 0;
    point->segmentOffset = block.start;
    if (lines.empty()) {
        point->secondaryX = 0;
        return;
    }
    if (local <= 0) {
        // A right-to-left line begins at its right edge.
        if (lines[0].flags & kTxeLineRightToLeft)
            point->primaryX = lines[0].bounds.right - lines[0].bounds.left;
        txeAdjustCaretForDirection(document, &block, point);
        return;
    }
    std::size_t index = 0;
    // Ends on the last record that starts at or before the offset, without running into the
    // closing record.
    while (index + 1 < lines.size() && lines[index + 1].flags != kTxeEndRecordFlags &&
           lines[index + 1].start <= local)
        ++index;
    // An offset on a line break has two places. With starts of 0, 12 and 25 and a local offset of
    // 12, record 1 is found and the caret goes to its beginning. If the point asks for the line
    // end, record 0 is taken instead and the caret goes behind its last character. The flag is set
    // again just in that case.
    if (atLineEnd && index > 0 && lines[index].start == local) {
        --index;
        point->flags |= kTxePointAtLineEnd;
    }
    const txeLineRecord& line = lines[index];
    const std::int32_t count = SegmentLength(block, lines, index);
    const std::vector<std::int32_t> places = SegmentPlaces(document, blockIndex, line, count);
    point->lineIndex = static_cast<std::uint16_t>(index);
    point->segmentOffset = block.start + line.start;
    // The list has count + 1 entries, so clamping to 0 and count keeps the index inside it.
    point->primaryX = places[static_cast<std::size_t>(std::clamp(local - line.start, 0, count))];
    txeAdjustCaretForDirection(document, &block, point);
}

// An offset of -1 takes the selection's stored first point with its flags, so a caret at a line
// end is found on the right line. Other offsets are clamped to the text and treated as plain
// points. Returns 1 when the selection is a caret and 0 when it has ranges.
std::int32_t txeCaretRect(txeMemory handle, std::int32_t offset, txeRect* rect)
{
    Document document(handle);
    txeSelectionPoint point;
    txeGetRecord(document->selectionPoints, 0, &point);
    if (offset != -1)
        point = PointAt(std::clamp(offset, 0, document->textSize));
    txeLocatePoint(document.get(), &point);
    std::int32_t blockIndex = 0;
    const txeTextBlock block = LaidOutBlock(document.get(), point.offset, &blockIndex);
    const std::vector<txeLineRecord> lines = txeLineRecordsOf(block);
    txeRect line{};
    if (!lines.empty())
        line = lines[std::min<std::size_t>(point.lineIndex, lines.size() - 1)].bounds;
    // The rectangle is one pixel wide and lies just left of the place: an x of 40 gives 39 to 40.
    const std::int32_t x = line.left + point.primaryX;
    *rect = txeRect{line.top, x - 1, line.bottom, x};
    // Shifts from document to device coordinates without scaling. txeRangesToShape undoes exactly
    // this shift when it builds a column from two caret rectangles.
    txeOffsetRect(rect, document->device.origin.h - document->drawingOrigin.h,
                  document->device.origin.v - document->drawingOrigin.v);
    return document->selectionRangeCount == 0 ? 1 : 0;
}

// Makes the selection a caret at the clamped offset and moves the anchor with it. Nothing is drawn
// or hidden here, so a caller showing the selection has to do both around the call.
void txeSetCaretOffset(txeMemory handle, std::int32_t offset)
{
    Document document(handle);
    const std::int32_t at = std::clamp(offset, 0, document->textSize);
    document->selectionRangeCount = 0;
    txeSetMemorySize(document->selectionPoints, 2);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    points[0] = PointAt(at);
    points[0].flags = kTxePointRecompute;
    points[1] = points[0];
    document->anchorOffset = at;
}

void txeSelectionBounds(txeMemory handle, std::int32_t* least, std::int32_t* greatest)
{
    Document document(handle);
    // A caret uses one point although a second record may be stored, and that one is not read. The
    // ends may be in either order: offsets 9, 4, 20 and 25 give 4 and 25.
    const std::int32_t used = document->selectionRangeCount == 0 ? 1 : document->selectionRangeCount * 2;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    *least = *greatest = points[0].offset;
    for (std::int32_t index = 1; index < used; ++index) {
        *least = std::min(*least, points[index].offset);
        *greatest = std::max(*greatest, points[index].offset);
    }
}

std::int32_t txeRangeCount(txeMemory handle)
{
    return Document(handle)->selectionRangeCount;
}

std::int32_t txeCaretVisible(txeMemory handle)
{
    return (Document(handle)->attributes & kTxeCaretVisible) ? 1 : 0;
}

// Gives the ranges in text order with start before end, whichever way they were dragged or added.
// MergeOverlappingRanges depends on this sorting. A caret gives an empty list.
std::vector<txeOffsetPair> txeSelectedRanges(txeDocument* document)
{
    std::vector<txeOffsetPair> ranges;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t range = 0; range < document->selectionRangeCount; ++range) {
        const std::int32_t a = points[range * 2].offset;
        const std::int32_t b = points[range * 2 + 1].offset;
        ranges.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(ranges.begin(), ranges.end(), [](const auto& x, const auto& y) { return x.start < y.start; });
    return ranges;
}

// Widens an offset to the unit the modifiers ask for. The first matching kind wins, so words go
// before paragraphs, lines, fields and style runs. Without a unit modifier the range stays empty
// at the offset. The direction is passed on for words alone.
void txeUnitRange(txeDocument* document, std::uint32_t modifiers, std::int32_t offset, std::int32_t* start,
                  std::int32_t* end, txeBoundsDirection direction)
{
    *start = *end = offset;
    if (modifiers & kTxeClickWords)
        txeWordBounds(document->self, offset, start, end,
                      direction, txeWordBlanks::Exclude);
    else if (modifiers & kTxeClickParagraphs)
        txeGetParagraphBounds(offset, start, end, document->self);
    else if (modifiers & kTxeClickLines)
        txeLineRangeAt(offset, start, end, document->self);
    else if (modifiers & kTxeClickFields)
        txeFieldBounds(document->self, offset, start, end, txeBoundsDirection::Forward);
    else if ((modifiers & kTxeClickStyleRuns) && document->textSize > 0) {
        std::int32_t entry = 0;
        // The text's end lies in no run, so it is moved back one to take the last run.
        const txeRun* run = txeStyleRunAt(document, std::min(offset, document->textSize - 1), &entry);
        *start = run[0].runStart;
        *end = std::min(run[1].runStart, document->textSize);
        txeUnuseMemory(document->styleRuns);
    }
}

// Selects the text between two offsets, given in either order, and widens both ends to whole units
// if asked. Equal ends make a caret, which also moves the anchor. With drawing, the old selection
// is hidden first, while its points are still stored, and the new one is shown after the points
// are written.
void txeSelectOffsets(txeMemory handle, std::int32_t start, std::int32_t end, std::uint32_t units, txeDraw draw)
{
    Document document(handle);
    document->rememberedCaret = {};
    if (draw == txeDraw::Yes) {
        txeBeginDraw(document.get(), nullptr);
        txeHideSelection(document.get(), txeOwnBracket::No);
    }
    std::int32_t from = txeClampOffset(document.get(), start);
    std::int32_t to = txeClampOffset(document.get(), end);
    // Extending from the selection start (-1) keeps that start where it is; only the other end takes its unit.
    bool widenFrom = !((units & kTxeClickExtend) && start == -1);
    bool widenTo = !((units & kTxeClickExtend) && end == -1);
    if (from > to) {
        std::swap(from, to);
        // The widening flags change places with the offsets, so the end that must stay put is
        // still the one left alone.
        std::swap(widenFrom, widenTo);
    }
    if (units & kTxeClickUnits) {
        std::int32_t ignored = 0;
        // The start is widened forwards and the end backwards, so an end lying on the border
        // between two words takes the word before it and not the next one.
        if (widenFrom)
            txeUnitRange(document.get(), units, from, &from, &ignored, txeBoundsDirection::Forward);
        if (widenTo)
            txeUnitRange(document.get(), units, to, &ignored, &to, txeBoundsDirection::Backward);
    }
    const std::uint16_t flags = (units & kTxeClickWords) && from != to ? 0x11 : kTxePointRecompute;
    // A range is added when there is already one to add to and the new one is not empty. Otherwise
    // the new selection replaces the old.
    if ((units & kTxeClickAddRange) && document->selectionRangeCount > 0 && from != to) {
        const std::int32_t count = txeGetRecordCount(document->selectionPoints);
        txeSetMemorySize(document->selectionPoints, count + 2);
        ++document->selectionRangeCount;
    } else {
        txeSetMemorySize(document->selectionPoints, 2);
        document->selectionRangeCount = from == to ? 0 : 1;
        if (from == to)
            document->anchorOffset = from;
    }
    {
        // Index of the first point of the pair to write: 0 for a caret or a single range, 4 for
        // the third range.
        const std::int32_t last = std::max<std::int32_t>(document->selectionRangeCount, 1) * 2 - 2;
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        points[last] = PointAt(from);
        points[last + 1] = PointAt(to);
        points[last].flags = points[last + 1].flags = flags;
    }
    if (draw == txeDraw::Yes) {
        txeUpdateHighlightShape(document.get());
        txeShowSelection(document.get(), kTxeCaretAgain);
        txeEndDraw(document.get(), nullptr);
    }
    // A caret takes its typing style from its place, so the style is refreshed whether or not
    // drawing was asked for.
    if (document->selectionRangeCount == 0)
        txeUpdateInsertionStyle(document.get());
}

// Applies a hit to the selection. Replace starts a new range at the hit, or adds one beside the
// others; Extend moves one end of the last range to it. With unit modifiers the ends are widened
// to whole units. A single range that ends up empty becomes a caret.
void txeSelectPoint(txeDocument* document, const txeSelectionPoint* hit, std::uint32_t modifiers,
                    txeSelectionChange change, std::int16_t caretMode, txeDraw draw)
{
    txeSelectionPoint point = *hit;
    if (modifiers & kTxeClickUnits)
        point.flags |= kTxePointInUnits;
    point.unitStart = point.unitEnd = point.offset;
    if (draw == txeDraw::Yes)
        txeHideSelection(document, txeOwnBracket::No);
    const bool wasCaret = document->selectionRangeCount == 0;
    if (change == txeSelectionChange::Extend) {
        if (wasCaret) {
            txeSetMemorySize(document->selectionPoints, 2);
            document->selectionRangeCount = 1;
        }
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        txeSelectionPoint* range = &points[(document->selectionRangeCount - 1) * 2];
        // range[0] is the end that stays and range[1] the end that moves, so swapping chooses
        // between them. For a range 10 to 20 and a hit at 12, the distances are 2 and 8: the ends
        // swap, 20 stays and the other end becomes 12. With both modifiers set, the ends swap when
        // range[0] lies before the anchor.
        const bool fromAnchor = (modifiers & (kTxeClickFromAnchor | kTxeClickExtend)) ==
                                (kTxeClickFromAnchor | kTxeClickExtend);
        // The end nearer the new offset moves, unless the anchor decides which end stays.
        if (!wasCaret && (fromAnchor ? range[0].offset < document->anchorOffset
                                     : std::abs(range[0].offset - point.offset) <
                                           std::abs(range[1].offset - point.offset)))
            txeSwapPoints(range);
        // A caret has no second end, so the range grows from the anchor offset.
        if (wasCaret)
            range[0] = PointAt(document->anchorOffset);
        range[0].flags |= kTxePointRecompute;
        if (modifiers & kTxeClickUnits) {
            std::int32_t start = 0;
            std::int32_t end = 0;
            const bool backwards = point.offset < range[0].offset;
            const bool fromWordEnd = backwards && (modifiers & (kTxeClickWords | kTxeClickStyleRuns));
            txeUnitRange(document, modifiers, point.offset, &start, &end,
                         fromWordEnd ? txeBoundsDirection::Backward : txeBoundsDirection::Forward);
            // With a first unit of 10 to 15, dragging into a unit at 20 to 26 gives 10 to 26.
            // Dragging back into one at 3 to 7 puts the moving end at 3 and the fixed end at 15,
            // so the first unit is covered both ways.
            point.offset = backwards ? std::min(start, document->firstClickUnit.start)
                                     : std::max(end, document->firstClickUnit.end);
            // The unit where the click began stays selected.
            range[0].offset = backwards ? std::max(range[0].offset, document->firstClickUnit.end)
                                        : std::min(range[0].offset, document->firstClickUnit.start);
            document->lastClickUnit = {start, end};
            point.flags |= kTxePointRecompute;
            // The offsets were moved to unit borders, so a line-end flag from the original hit no
            // longer describes them.
            range[0].flags &= ~kTxePointAtLineEnd;
            point.flags &= ~kTxePointAtLineEnd;
            // A field ends where its line ends, so the end of a field selection stays on that line.
            if (modifiers & kTxeClickFields)
                (backwards ? range[0] : point).flags |= kTxePointAtLineEnd;
        }
        range[1] = point;
    } else {
        if ((modifiers & kTxeClickAddRange) && !wasCaret) {
            txeSetMemorySize(document->selectionPoints, (document->selectionRangeCount + 1) * 2);
            ++document->selectionRangeCount;
        } else {
            txeSetMemorySize(document->selectionPoints, 2);
            document->selectionRangeCount = 1;
        }
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        txeSelectionPoint* range = &points[(document->selectionRangeCount - 1) * 2];
        // Without units both ends lie on the hit. For a single range the check at the end turns
        // that into a caret, while an added empty range stays until mouse up, when TidyRanges
        // removes it.
        range[0] = range[1] = point;
        if (modifiers & kTxeClickUnits) {
            std::int32_t start = 0;
            std::int32_t end = 0;
            txeUnitRange(document, modifiers, point.offset, &start, &end, txeBoundsDirection::Forward);
            range[0].offset = start;
            range[1].offset = end;
            range[0].flags |= kTxePointRecompute;
            range[1].flags |= kTxePointRecompute;
            if (modifiers & kTxeClickFields)
                range[1].flags |= kTxePointAtLineEnd;
            // Later Extend calls in the same drag read firstClickUnit to keep this unit selected.
            document->firstClickUnit = document->lastClickUnit = {start, end};
        }
    }
    {
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        const std::int32_t last = (document->selectionRangeCount - 1) * 2;
        // Both points of the pair are marked, since swapping may put either one first.
        if (modifiers & kTxeClickRectangular) {
            const std::uint16_t kind = (modifiers & kTxeClickFields)
                                           ? kTxePointRectangular | kTxePointRectangularFields
                                           : kTxePointRectangular;
            points[last].flags |= kind | kTxePointRecompute;
            points[last + 1].flags |= kind | kTxePointRecompute;
        }
        if (document->selectionRangeCount == 1 && points[last].offset == points[last + 1].offset)
            document->selectionRangeCount = 0;
    }
    if (draw == txeDraw::Yes)
        txeShowSelection(document, caretMode);
}

// Undoes the document's scaling first, by negating its factor, and then moves from device to
// document coordinates; the origins are in unscaled pixels, so the order matters. An unscaled v of
// 30 with a device origin of 20 and a drawing origin of 500 gives 510.
void txeScreenToDocument(txeDocument* document, const txePoint* point, txePoint* out)
{
    txePoint at = *point;
    const txeScaling inverse{document->scaling.originV, document->scaling.originH, -document->scaling.factor};
    txeScalePoint(&inverse, nullptr, &at);
    out->v = at.v + document->drawingOrigin.v - document->device.origin.v;
    out->h = at.h + document->drawingOrigin.h - document->device.origin.h;
}

// Handles one phase of a click: down, still down or up. A mouse down without the extend modifier
// starts a range, and every later phase extends it. Returns the result of a mark's procedure on
// down and up, and 0 while the mouse is held or when an object took the click.
std::int32_t txeTrackClick(txeMemory handle, const txePoint* point, std::int16_t phase, std::uint32_t modifiers,
                           std::int32_t, txeAutoScroll autoScroll)
{
    // Buffered typing goes into the text first, so that the offsets found below already count it.
    txeFlushKeyBuffer(handle);
    Document document(handle);
    if (phase == kTxeMouseDown) {
        // Input is refused from mouse down until mouse up. Both ways out of a mouse up clear the
        // flag again, including the early return for a click on an object.
        document->attributes2 |= kTxeInputRefused;
        if (document->selectionRangeCount == 0)
            document->anchorOffset = txeClampOffset(document.get(), -1);
        document->attributes |= kTxeChanged;
    }
    txeBeginDraw(document.get(), nullptr);
    if (phase == kTxeMouseDown) {
        document->autoScrollSteps = 0;
        document->lastAutoScrollTick = txeGraphics().TickCount();
    }
    else if (phase == kTxeMouseStillDown && autoScroll == txeAutoScroll::Yes)
        AutoScrollStep(document.get(), point);
    txePoint at;
    txeScreenToDocument(document.get(), point, &at);
    // At mouse down the new click is not yet stored, so the current points would still name the
    // run of the previous selection.
    if (phase != kTxeMouseDown)
        KeepInsideStartRun(document.get(), &at);
    txeSelectionPoint hit;
    document->hooks.PointToOffsetHook(document.get(), &at, (modifiers & 0x180) ? kTxeHitAtOrBefore : 0, &hit);
    document->rememberedCaret = {};
    // An object that takes the click leaves the text selection as it is. The hook hears a result
    // of 1 instead of 0, and the draw bracket is closed before returning.
    if (txeClickObject(document.get(), hit, at, phase, modifiers)) {
        if (phase == kTxeMouseUp)
            document->attributes2 &= ~kTxeInputRefused;
        TellClickLoop(document.get(), phase, modifiers, 1);
        txeEndDraw(document.get(), nullptr);
        return 0;
    }
    // The text's end belongs to no character whose style could be asked.
    if (hit.offset < document->textSize) {
        if (txeStyleAt(document.get(), hit.offset)->styleFlags & kStyleSelectsRun)
            modifiers |= kTxeClickStyleRuns;
        txeUnuseMemory(document->styles);
    }
    const bool extend = phase != kTxeMouseDown || (modifiers & kTxeClickExtend);
    txeSelectPoint(document.get(), &hit, modifiers, extend ? txeSelectionChange::Extend : txeSelectionChange::Replace,
                   kTxeCaretShow, txeDraw::Yes);
    if (phase == kTxeMouseDown && !extend)
        document->anchorOffset = hit.offset;
    if (phase == kTxeMouseUp) {
        // Tidying waits for mouse up because an extending drag needs its range kept in stored
        // order, and the range may be empty for a while. Rectangular ranges are not merged: they
        // show a column, not the text between their offsets.
        TidyRanges(document.get());
        if (!(modifiers & kTxeClickRectangular))
            MergeOverlappingRanges(document.get());
        if (document->selectionRangeCount == 0) {
            txeUpdateInsertionStyle(document.get());
            document->rememberedCaret = {};
        }
        document->attributes2 &= ~kTxeInputRefused;
    }
    TellClickLoop(document.get(), phase, modifiers, 0);
    txeEndDraw(document.get(), nullptr);
    if (phase == kTxeMouseStillDown)
        return 0;
    // Marks are tried after the draw bracket is closed, and the second list just when the first
    // gave 0.
    const std::int32_t marked = txeMarkClick(document.get(), phase, modifiers, document->firstMarks);
    return marked != 0 ? marked : txeMarkClick(document.get(), phase, modifiers, document->secondMarks);
}

// Fills the shape with the rectangles of the ranges in document coordinates. The points are copied
// before their order is changed, so the caller's array keeps the direction of each range. Empty
// ranges add nothing, and with no ranges at all the shape ends up empty.
void txeRangesToShape(txeDocument* document, txeSelectionPoint* points, std::int32_t rangeCount, txeMemory shape)
{
    txeSetShapeRect(shape, nullptr);
    bool any = false;
    for (std::int32_t range = 0; range < rangeCount; ++range) {
        txeSelectionPoint from = points[range * 2];
        txeSelectionPoint to = points[range * 2 + 1];
        if (from.offset > to.offset)
            std::swap(from, to);
        if (from.offset == to.offset)
            continue;
        const auto add = [&](const txeRect& rect) {
            if (txeRectIsEmpty(&rect))
                return;
            // The first rectangle replaces the shape's contents and later ones are added to them.
            if (any)
                txeAddRect(shape, &rect);
            else
                txeSetShapeRect(shape, &rect);
            any = true;
        };
        if (from.flags & kTxePointRectangular) {
            txeRect first;
            txeRect last;
            txeCaretRect(document->self, from.offset, &first);
            txeCaretRect(document->self, to.offset, &last);
            const std::int32_t left = std::min(first.right, last.right);
            // The column spans both caret places and is at least 2 pixels wide, so a rectangular
            // selection straight down stays visible: two carets at 40 give 40 to 42.
            const txeRect column{std::min(first.top, last.top), left, std::max(first.bottom, last.bottom),
                                 std::max({first.right, last.right, left + 2})};
            const txePoint view{document->device.origin.v - document->drawingOrigin.v,
                                document->device.origin.h - document->drawingOrigin.h};
            txeRect moved = column;
            txeOffsetRect(&moved, -view.h, -view.v);
            add(moved);
            continue;
        }
        // The selected text's lines alone: no margin, gap between pages or space between paragraphs.
        ForEachRangeLine(document, from.offset, to.offset, add);
    }
    // The bounds are computed once, after the last rectangle has gone in.
    txeComputeShapeBounds(shape);
}

void txeBuildHighlightShape(txeDocument* document, txeSelectionPoint* points, std::int32_t rangeCount,
                            txeMemory shape)
{
    if (rangeCount == 0) {
        txeSetShapeRect(shape, nullptr);
        return;
    }
    document->hooks.MultiRangeHook(document, points, rangeCount, shape);
    // Runs that must stay plain are turned into a second shape through the same hook, so both
    // shapes are built by the same rules, and then cut out of the first.
    std::vector<txeSelectionPoint> bare = UnhighlightedRuns(document, points, rangeCount);
    if (bare.empty())
        return;
    txeMemoryGlobals* memory = document->globals->memory;
    const txeMemory cut = txeNewShape(memory, nullptr);
    const txeMemory kept = txeNewShape(memory, nullptr);
    document->hooks.MultiRangeHook(document, bare.data(), static_cast<std::int32_t>(bare.size() / 2), cut);
    // The difference goes to a shape of its own because the highlight is also an input. It is
    // copied back afterwards, since the caller holds the original handle.
    txeShapeDifference(cut, shape, kept);
    txeCopyMemory(kept, shape);
    txeDisposeShape(kept);
    txeDisposeShape(cut);
}

void txeUpdateHighlightShape(txeDocument* document)
{
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    txeBuildHighlightShape(document, points.get(), document->selectionRangeCount, document->highlight);
}

// Takes the caret or the highlight off the screen while leaving the stored selection as it is.
// Pass txeOwnBracket::Yes where no draw bracket is open.
void txeHideSelection(txeDocument* document, txeOwnBracket bracket)
{
    if (document->selectionRangeCount == 0) {
        txeDrawCaret(document, kTxeCaretHide);
        return;
    }
    if (bracket == txeOwnBracket::Yes)
        txeBeginDraw(document, nullptr);
    std::int32_t first = 0;
    std::int32_t last = 0;
    // The bounds are read before the count is set to 0; afterwards txeSelectionBounds would look
    // at the first point alone. The count is zero just for the redraw and is then put back, so the
    // points still describe the same ranges.
    txeSelectionBounds(document->self, &first, &last);
    const std::uint16_t count = document->selectionRangeCount;
    document->selectionRangeCount = 0;
    // Redrawing the highlighted lines without the highlight takes it away.
    txeRedisplay(document, nullptr, first, last, kTxeNoMemory, nullptr, kTxeDrawErase, txeCaretAfter::Leave);
    document->selectionRangeCount = count;
    if (bracket == txeOwnBracket::Yes)
        txeEndDraw(document, nullptr);
}

void txeShowSelection(txeDocument* document, std::int16_t mode)
{
    if (document->selectionRangeCount == 0) {
        if (mode == kTxeCaretRedraw)
            txeDrawCaret(document, kTxeCaretAgain);
        txeDrawCaret(document, mode == kTxeCaretAgain ? kTxeCaretShow : mode);
        return;
    }
    // The shape is rebuilt from the current points first, because the hook draws whatever
    // document->highlight holds.
    txeUpdateHighlightShape(document);
    document->hooks.HighlightHook(document, document->highlight);
    if (mode == kTxeCaretHideForChange)
        txeDrawCaret(document, kTxeCaretHideForChange);
}

void txeHideForEdit(txeDocument* document, bool hide)
{
    if (hide && (document->selectionRangeCount > 0 || (document->attributes & kTxeCaretVisible)))
        txeHideSelection(document, txeOwnBracket::Yes);
}

// Does nothing while the caret is off or a range is selected. It opens its own draw bracket,
// unlike txeDrawCaret, which the callers here surround with one.
void txeDrawCaretMode(txeMemory handle, std::int16_t mode)
{
    Document document(handle);
    if ((document->attributes & (kTxeCaretOff | kTxeNoCaret)) || document->selectionRangeCount > 0)
        return;
    txeBeginDraw(document.get(), nullptr);
    txeDrawCaret(document.get(), mode);
    txeEndDraw(document.get(), nullptr);
}

// Marks the stored points as out of date. A visible caret is hidden first, while its old place has
// not yet been marked.
void txeInvalidatePoints(txeDocument* document, bool hide)
{
    if (hide && document->selectionRangeCount == 0 && (document->attributes & kTxeCaretVisible)) {
        txeBeginDraw(document, nullptr);
        txeDrawCaret(document, kTxeCaretHide);
        txeEndDraw(document, nullptr);
    }
    txeMarkSelectionPoints(document);
    document->attributes |= kTxeChanged;
}

// Compares each point with the next, so it finds empty ranges as well as the border between two
// that touch. It lowers the count but leaves the records: the caller has to delete as many as
// returned, starting at *index. A lone range with both ends at 5 returns 1, so one point remains
// as the caret. When nothing is found the index is not written.
std::int32_t txeRemoveEmptyRange(txeDocument* document, std::int32_t* index)
{
    const std::int32_t used = document->selectionRangeCount * 2;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t at = 0; at + 1 < used; ++at) {
        if (points[at].offset != points[at + 1].offset)
            continue;
        *index = at;
        --document->selectionRangeCount;
        return document->selectionRangeCount == 0 ? 1 : 2;
    }
    return 0;
}

void txeSwapPoints(txeSelectionPoint* pair)
{
    std::swap(pair[0], pair[1]);
}

// Gives the first point of the last range, or the caret's point. The array is left in use, so the
// caller must release document->selectionPoints when done.
txeSelectionPoint* txeCurrentPoints(txeDocument* document)
{
    const std::int32_t last = std::max<std::int32_t>(document->selectionRangeCount - 1, 0) * 2;
    return static_cast<txeSelectionPoint*>(txeUseMemory(document->selectionPoints)) + last;
}

// Gives one rectangle around the text from the first listed range's start to the last one's end,
// including what lies between the ranges. With a null range and nothing listed, it is taken at the
// selection start. Returns the baseline of the first record in document coordinates, without the
// shift or scaling applied to the rectangle.
std::int32_t txeRangeRect(txeMemory handle, const txeOffsetPair* range, txeCoordinates coordinates, txeRectScale scale,
                          txeRect* rect)
{
    Document document(handle);
    const std::vector<txeOffsetPair> list =
        txeRangeList(document.get(), range, txeRangeWidening::AsGiven, txeRangeTrim::Keep);
    std::int32_t start = txeClampOffset(document.get(), range ? range->start : -1);
    std::int32_t end = start;
    if (!list.empty()) {
        start = list.front().start;
        end = list.back().end;
    }
    txeBeginDraw(document.get(), nullptr);
    const std::int32_t baseline = RangeBounds(document.get(), start, end, rect);
    txeEndDraw(document.get(), nullptr);
    if (coordinates == txeCoordinates::View)
        txeOffsetRect(rect, -document->drawingOrigin.h, -document->drawingOrigin.v);
    if (scale == txeRectScale::Device)
        txeScaleRect(&document->device.scaleCopy, nullptr, rect);
    return baseline;
}

std::int32_t txeLineNumberAt(txeMemory handle, std::int32_t offset, bool endOfLine)
{
    Document document(handle);
    if (!(document->attributes & kTxeCountLines))
        return 0;
    std::int32_t blockIndex = 0;
    const txeTextBlock block = LaidOutBlock(document.get(), std::clamp(offset, 0, document->textSize), &blockIndex);
    const std::vector<txeLineRecord> lines = txeLineRecordsOf(block);
    const std::int32_t local = std::clamp(offset, 0, document->textSize) - block.start;
    std::int32_t number = block.linesBefore;
    for (std::size_t index = 0; index < RecordCount(lines); ++index) {
        const txeLineRecord& line = lines[index];
        if (line.start > local || (line.start == local && endOfLine && index > 0))
            break;
        if (line.flags & kTxeLineFirst)
            ++number;
    }
    return number;
}

std::uint32_t txePointLocation(txeMemory handle, const txePoint* point, const txePoint* offset)
{
    txePoint device = *point;
    if (offset) {
        device.v += offset->v;
        device.h += offset->h;
    }
    Document document(handle);
    std::uint32_t bits = 0;
    const txeScaling* scaling = (document->attributes & kTxeVisibleScaled) ? &document->device.scaleCopy : nullptr;
    // The visible area is tested in device coordinates, while the tests below use the converted
    // document point.
    if (txePointInShape(document->visibleArea, &device, &document->device.origin, scaling, nullptr))
        bits |= kTxeInVisibleArea;
    txePoint at;
    txeScreenToDocument(document.get(), &device, &at);
    if (txePointInPageArea(handle, &at, nullptr, &bits)) {
        bits |= kTxeInPageArea;
        if (at.v < document->lastBlockBottom)
            bits |= kTxeAboveTextBottom;
        // Marks are looked up just for points in the page area, since hit testing would give a
        // nearest offset for points outside it too.
        txeSelectionPoint hit;
        document->hooks.PointToOffsetHook(document.get(), &at, 0, &hit);
        if (txeMarkAtOffset(document.get(), hit.offset, txeMarkList::First) >= 0)
            bits |= kTxeOnFirstListMark;
        if (txeMarkAtOffset(document.get(), hit.offset, txeMarkList::Second) >= 0)
            bits |= kTxeOnSecondListMark;
    }
    txeRect text;
    txeShapeBounds(&text, document->pageArea);
    // These tests are independent, so several bits can be set together, such as above and left. A
    // point exactly on the last block's bottom counts as below the text.
    if (at.v < document->firstTextTop)
        bits |= kTxeAboveText;
    if (at.v >= document->lastBlockBottom)
        bits |= kTxeBelowText;
    if (at.h < text.left)
        bits |= kTxeLeftOfText;
    if (at.h >= text.right)
        bits |= kTxeRightOfText;
    if (txePointInShape(document->exclusionArea, &at, nullptr, nullptr, nullptr))
        bits |= kTxeInExclusionArea;
    return bits;
}

void txePaintHighlightShape(txeDocument* document, txeMemory shape)
{
    txePlatformGraphics& graphics = txeGraphics();
    if (!txeIsDefaultColor(document->globals, &document->backgroundColor))
        graphics.SetBackColor(document->backgroundColor);
    const txePoint view{document->device.origin.v - document->drawingOrigin.v,
                        document->device.origin.h - document->drawingOrigin.h};
    txeRect visible;
    txeShapeBounds(&visible, document->visibleArea);
    if (document->attributes & kTxeVisibleScaled)
        txeScaleRect(&document->scaling, nullptr, &visible);
    // A shape that is part of the current highlight is painted; any other (what the highlight left) is drawn plain.
    const bool highlighted = txeSectShapes(kTxeNoMemory, shape, document->highlight) != 0;
    std::vector<txeRect> rects;
    {
        txeShapeWalk walk;
        txeBeginShapeWalk(shape, &walk);
        // The rectangles are copied so that the shape is not in use while the page decorations and
        // drawing below run.
        rects.assign(walk.rects, walk.rects + walk.count);
        txeUnuseMemory(shape);
    }
    std::int32_t page = -1;
    for (const txeRect& rect : rects) {
        const std::int32_t holding = PageIndexHolding(document, txePoint{rect.top, rect.left});
        // Rectangles of one page area share a single set of decoration calls. When the area
        // changes, the previous one is finished before the next is begun, and the last is finished
        // after the loop. This comes before the visibility test, so it also happens for rectangles
        // outside the view.
        if (holding != page) {
            if (page >= 0)
                txeDrawPageDecoration(document, page, nullptr, kTxePagesDone, &document->scaling, nullptr);
            page = holding;
            if (page >= 0) {
                txeDrawPageDecoration(document, page, nullptr, kTxePageBefore, &document->scaling, nullptr);
                txeDrawPageDecoration(document, page, nullptr, kTxePageHighlight, &document->scaling, nullptr);
            }
        }
        txeRect moved;
        txeCopyOffsetScaleRect(&document->scaling, &rect, &moved, &view);
        txeRect shown;
        if (!txeSectRect(&moved, &visible, &shown))
            continue;
        txeShortRect platform;
        // The rectangle is cut to the visible area before it is converted to the shorter platform
        // form.
        txeLongToShortRect(&shown, nullptr, &platform);
        if (highlighted)
            graphics.PaintHighlight(platform);
        else
            RedrawPlain(document, shown);
    }
    if (page >= 0)
        txeDrawPageDecoration(document, page, nullptr, kTxePagesDone, &document->scaling, nullptr);
}

// Does the periodic work: tells the hook whether a blink is due, inserts buffered typing and
// updates the caret. Returns 1 when typing was inserted. With the caret off or absent it stops
// after the hook, and the key buffer is left as it is.
std::int32_t txeIdle(txeMemory handle)
{
    Document document(handle);
    const bool due = txeCaretBlinkDue(document.get()) != 0;
    if (document->hooks.IdleHook)
        document->hooks.IdleHook(document.get(), due ? kTxeIdleBlinkDue : kTxeIdleQuiet);
    if (document->attributes & (kTxeCaretOff | kTxeNoCaret))
        return 0;
    const std::int32_t inserted = txeFlushKeyBuffer(handle) != 0 ? 1 : 0;
    if (document->selectionRangeCount == 0) {
        txeBeginDraw(document.get(), nullptr);
        txeSetDrawClip(document.get(), txeClipKind::Document, kTxeNoMemory);
        txeDrawCaret(document.get(), due ? kTxeCaretToggle : 2);
        txeEndDraw(document.get(), nullptr);
    }
    return inserted;
}

// Reports 1 for on and 2 for off, the codes txeSetActive accepts, so a caller can save the two
// states and set them again later.
void txeGetCaretStates(txeMemory handle, std::int16_t* first, std::int16_t* second)
{
    const std::uint32_t attributes = Document(handle)->attributes;
    *first = (attributes & kTxeCaretOffFirst) ? 2 : 1;
    *second = (attributes & kTxeCaretOffSecond) ? 2 : 1;
}

void txeSetActive(txeMemory handle, std::int16_t first, std::int16_t second, txeDraw draw)
{
    Document document(handle);
    const bool wasShown = !(document->attributes & kTxeCaretOff);
    // State 1 clears the flag and 2 sets it; other values leave it unchanged, so a caller can
    // change one of the two alone.
    const auto apply = [&](std::int16_t state, std::uint32_t flag) {
        if (state == 1)
            document->attributes &= ~flag;
        else if (state == 2)
            document->attributes |= flag;
    };
    apply(first, kTxeCaretOffFirst);
    apply(second, kTxeCaretOffSecond);
    const bool shown = !(document->attributes & kTxeCaretOff);
    const bool caret = document->selectionRangeCount == 0;
    const auto notify = [&] {
        // Both states travel in one value, the first in the upper 16 bits: 1 and 2 give 0x10002.
        txeNotifyStyleRanges(document.get(), first << 16 | second, 0, document->textSize, kTxeActivateNotice);
    };
    // When the caret's overall state stays the same the style ranges are not notified; at most the
    // caret is drawn again.
    if (shown == wasShown) {
        if (shown && caret && draw == txeDraw::Yes) {
            txeBeginDraw(document.get(), nullptr);
            txeDrawCaret(document.get(), kTxeCaretAgain);
            txeEndDraw(document.get(), nullptr);
        }
        return;
    }
    if (draw == txeDraw::No) {
        notify();
        return;
    }
    txeBeginDraw(document.get(), nullptr);
    // The notice goes out before the caret appears and after it has been hidden, so in both
    // directions it runs while the caret is not drawn.
    if (shown) {
        notify();
        if (caret)
            txeDrawCaret(document.get(), kTxeCaretStamp);
    } else {
        if (caret)
            txeDrawCaret(document.get(), kTxeCaretHideForChange);
        notify();
    }
    txeEndDraw(document.get(), nullptr);
}

// Runs the procedure of the first mark whose text holds the selection's start; a mark's end is
// outside it, and marks without a procedure are passed over. Returns the complement of the mark's
// start, so that even a mark at 0 gives a nonzero result: 0 becomes -1 and 41 becomes -42. Zero
// means no mark took the click.
std::int32_t txeMarkClick(txeDocument* document, std::int16_t phase, std::uint32_t modifiers, txeMemory list)
{
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(document->self, &least, &greatest);
    const std::int32_t count = txeGetRecordCount(list);
    for (std::int32_t index = 0; index < count; ++index) {
        txeMarkRecord mark;
        txeGetRecord(list, index, &mark);
        if (least < mark.start || least >= mark.end || mark.procedure == nullptr)
            continue;
        const std::int16_t kind = phase == kTxeMouseUp ? 2 : (modifiers & kTxeClickWords) ? 1 : 0;
        if (mark.longData != kTxeNoMemory) {
            // The procedure gets a copy, so what it does cannot reach the stored data.
            const txeMemory copy = txeDuplicateMemory(mark.longData);
            {
                txeMemoryUse<std::uint8_t> data(copy);
                mark.procedure(document, &mark, kind, mark.start, data.get());
            }
            txeDisposeMemory(copy);
        } else {
            mark.procedure(document, &mark, kind, mark.start, mark.inlineData);
        }
        return ~mark.start;
    }
    return 0;
}

// Moves an offset out of hidden text and then off the middle of a character stored in several
// units. Returns 1 when the offset changed, which tells txeHitTest to place the point again.
std::int32_t txeStepOffHidden(txeDocument* document, std::int32_t* offset)
{
    const std::int32_t from = *offset;
    std::int32_t at = std::clamp(from, 0, document->textSize);
    if (at < document->textSize && txeHiddenAt(document, at)) {
        std::int32_t entry = 0;
        txeRun* run = txeStyleRunAt(document, at, &entry);
        const txeRun next = run[1];
        txeUnuseMemory(document->styleRuns);
        // Goes to the start of the run after the hidden one, or to the text's end if that comes
        // first. This is done before the character check, which then looks at the new offset.
        at = std::min(next.runStart, document->textSize);
    }
    const auto inside = [&](std::int32_t offset) {
        return offset > 0 && offset < document->textSize &&
               (txeCharClassAt(document->self, offset, kTxeClassContinuation) & kTxeClassContinuation);
    };
    if (inside(at)) {
        std::int32_t back = at;
        std::int32_t ahead = at;
        while (inside(back))
            --back;
        while (inside(ahead))
            ++ahead;
        // The nearer border wins and a tie goes back. For a character occupying 10 to 12, offset
        // 11 is 1 from 10 and 2 from 13, so it becomes 10, and offset 12 becomes 13. Both searches
        // end, because offset 0 and the text's end do not count as inside.
        at = at - back <= ahead - at ? back : ahead;
    }
    *offset = at;
    return at != from ? 1 : 0;
}
