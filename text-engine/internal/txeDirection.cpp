/*
 * Places the segments of lines for right-to-left writing, and works out from the placed segments
 * what a selection highlights and where the caret stands. A visual line runs from a record flagged
 * kTxeLineFirst to one flagged kTxeLineLast; neighbours in it with an equal right-to-left bit form
 * a group, the unit that is mirrored or reordered. Mirroring moves a group without changing its
 * inner order, while reordering turns round the places inside it. The highlight and caret code
 * only reads the bounds, so it needs the lines placed first.
 */
#include "text-engine/internal/txeDirection.h"

#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

bool SameDirection(const txeLineRecord& a, const txeLineRecord& b)
{
    return (a.flags & kTxeLineRightToLeft) == (b.flags & kTxeLineRightToLeft);
}

// The records from the first up to the end of its same-direction group, not beyond its visual line.
std::int32_t GroupLength(const txeLineRecord* first, std::int32_t available)
{
    // Never less than 1, so the loops that step by it always advance. The kTxeLineLast test comes
    // before first[length] is read, which lets callers pass 0x7FFFFFFF as the count when the
    // line's end is flagged.
    std::int32_t length = 1;
    while (length < available && !(first[length - 1].flags & kTxeLineLast) && SameDirection(first[0], first[length]))
        ++length;
    return length;
}

void ShiftRecords(txeLineRecord* first, std::int32_t count, std::int32_t shift)
{
    for (std::int32_t index = 0; index < count; ++index) {
        first[index].bounds.left += shift;
        first[index].bounds.right += shift;
    }
}

// The first and last records of the visual line holding the record.
std::pair<std::int32_t, std::int32_t> VisualLine(const txeLineRecord* lines, std::int32_t count, std::int32_t index)
{
    std::int32_t first = std::min(index, count - 1);
    while (first > 0 && !(lines[first].flags & kTxeLineFirst))
        --first;
    std::int32_t last = std::min(index, count - 1);
    while (last < count - 1 && !(lines[last].flags & kTxeLineLast))
        ++last;
    return {first, last};
}

// The two ends may come in either order: callers pass the leading edge first, which in a
// right-to-left paragraph is the greater coordinate. An empty span adds no rectangle.
void AddSpan(txeMemory rectangles, std::int32_t top, std::int32_t bottom, std::int32_t left, std::int32_t right)
{
    txeOrderPair(&left, &right);
    if (left >= right)
        return;
    const txeRect rect{top, left, bottom, right};
    txeAddRect(rectangles, &rect);
}

struct HighlightLine {
    const txeLineRecord* lines;
    std::int32_t first;
    std::int32_t last;
    std::int32_t left;
    std::int32_t right;
    std::int32_t startOffset;  // of the line's first character, in the document
    std::int32_t endOffset;
};

std::int32_t PointX(const txeLineRecord* lines, const txeSelectionPoint* point)
{
    return lines[point->lineIndex].bounds.left + point->primaryX;
}

// Gives each record a rectangle with its own top and bottom. Only the records holding a point are
// cut; those between are covered in full.
void HighlightSeparateRecords(txeMemory rectangles, const HighlightLine& line, const txeSelectionPoint* start,
                              const txeSelectionPoint* end, const txeRect* lineBox)
{
    const std::int32_t from = start ? start->lineIndex : line.first;
    const std::int32_t to = end ? end->lineIndex : line.last;
    for (std::int32_t index = from; index <= to; ++index) {
        const txeRect& bounds = line.lines[index].bounds;
        const std::int32_t left = index == from && start ? PointX(line.lines, start) : bounds.left;
        const std::int32_t right = index == to && end ? PointX(line.lines, end) : bounds.right;
        AddSpan(rectangles, bounds.top, bounds.bottom, left, right);
    }
    if (!end)
        AddSpan(rectangles, line.lines[to].bounds.top, line.lines[to].bounds.bottom, line.lines[to].bounds.right,
                lineBox->right);
}

// The left and right of the same-direction group holding the record, within its visual line.
std::pair<std::int32_t, std::int32_t> GroupExtent(const txeLineRecord* lines, std::int32_t index)
{
    // The step back reads lines[first - 1], so the first record of a visual line must carry
    // kTxeLineFirst, or the walk leaves the array.
    std::int32_t first = index;
    while (!(lines[first].flags & kTxeLineFirst) && SameDirection(lines[first - 1], lines[index]))
        --first;
    std::int32_t left = 0;
    std::int32_t right = 0;
    txeLineSegmentsExtent(&lines[first], GroupLength(&lines[first], 0x7FFFFFFF), &left, &right);
    return {left, right};
}

} // namespace

std::int32_t txeCheckSystemDirection(txeDocument* document)
{
    const std::int32_t current = txeSystemDirection();
    // Whatever is not right-to-left counts as left-to-right, so another stored value causes no
    // mirroring on a left-to-right system.
    const std::int32_t remembered =
        document->lastSystemDirection == kTxeRightToLeft ? kTxeRightToLeft : kTxeLeftToRight;
    if (current == remembered)
        return 0;
    document->lastSystemDirection = current;
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index)
        blocks[index].flags |= kTxeBlockRemirror;
    txeMarkSelectionPoints(document);
    document->rememberedCaret = {};
    return 1;
}

void txeLineSegmentsExtent(const txeLineRecord* first, std::int32_t count, std::int32_t* left, std::int32_t* right)
{
    // Looking at the two end records is enough only while those between lie inside them; the
    // minimum and maximum make it work for records placed in either order.
    if (count > 0) {
        const txeLineRecord& last = first[count - 1];
        *left = std::min(first->bounds.left, last.bounds.left);
        *right = std::max(first->bounds.right, last.bounds.right);
        return;
    }
    *left = first->bounds.left;
    *right = first->bounds.right;
    for (const txeLineRecord* record = first; !(record->flags & kTxeLineLast); ) {
        ++record;
        *left = std::min(*left, record->bounds.left);
        *right = std::max(*right, record->bounds.right);
    }
}

void txeMirrorSpan(const txeRect* box, txeRect* span, std::int32_t)
{
    // A coordinate x becomes left + right - x. In a box 10 to 210 the sum is 220, so a span 20 to
    // 60 becomes 160 to 200. The new left is held back because the new right needs the old one.
    const std::int32_t sum = box->left + box->right;
    const std::int32_t left = sum - span->right;
    span->right = sum - span->left;
    span->left = left;
}

// Changes no record: the extent is mirrored in a copy and only the shift is returned. In a box 0
// to 200 a group from 20 to 70 goes to 130 to 180, a shift of 110.
std::int32_t txeMirrorSegmentGroup(const txeRect* box, const txeLineRecord* record, std::int32_t direction)
{
    const txeLineRecord* first = record;
    while (!(first->flags & kTxeLineFirst) && SameDirection(first[-1], *record))
        --first;
    txeRect extent = first->bounds;
    const std::int32_t length = GroupLength(first, 0x7FFFFFFF);
    txeLineSegmentsExtent(first, length, &extent.left, &extent.right);
    const std::int32_t oldLeft = extent.left;
    txeMirrorSpan(box, &extent, direction);
    return extent.left - oldLeft;
}

void txeMirrorLineSegments(txeDocument*, const txeRect* box, std::int32_t direction, txeLineRecord* first,
                           std::int32_t count)
{
    for (std::int32_t index = 0; index < count;) {
        const std::int32_t length = GroupLength(first + index, count - index);
        ShiftRecords(first + index, length, txeMirrorSegmentGroup(box, first + index, direction));
        index += length;
    }
}

void txeOrderRightToLeftSegments(txeLineRecord* records, std::int32_t count, const txeParRecord*)
{
    for (std::int32_t index = 0; index < count;) {
        const std::int32_t length = GroupLength(records + index, count - index);
        txeLineRecord* group = records + index;
        if ((group->flags & kTxeLineRightToLeft) && length > 1) {
            // The first record's left is the group's left edge only while the records still stand
            // in left-to-right order, so a second pass would move the group. Widths 30, 20 and 10
            // from 100 give the last record 100 to 110, the middle one 110 to 130 and the first
            // 130 to 160.
            std::int32_t left = group->bounds.left;
            for (std::int32_t member = length - 1; member >= 0; --member) {
                txeRect& bounds = group[member].bounds;
                const std::int32_t width = bounds.right - bounds.left;
                bounds.left = left;
                bounds.right = left + width;
                left += width;
            }
        }
        index += length;
    }
}

void txeHighlightBlockRange(txeDocument* document, const txeTextBlock* block, txeMemory rectangles,
                            const txeSelectionPoint* start, const txeSelectionPoint* end, std::int32_t top,
                            const txeRect* lineBox)
{
    if ((!start && !end) || (start && end && start->offset == end->offset))
        return;
    const txeSelectionPoint* anchor = start ? start : end;
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    const auto [first, last] = VisualLine(lines.get(), count, anchor->lineIndex);
    HighlightLine line{lines.get(), first, last, 0, 0, block->start + lines[first].start, 0};
    // The table may end with a record that only marks the end; then the line's text runs to the
    // block's end. Otherwise it ends where the next record starts, counted from the block's start.
    const bool lastOfBlock = last + 1 >= count || lines[last + 1].flags == kTxeEndRecordFlags;
    line.endOffset = lastOfBlock ? block->end : block->start + lines[last + 1].start;
    txeLineSegmentsExtent(&lines[first], last - first + 1, &line.left, &line.right);
    if (block->flags & kTxeBlockSeparateRecords) {
        HighlightSeparateRecords(rectangles, line, start, end, lineBox);
        return;
    }
    const std::int32_t direction = txeParagraphDirection(document->globals, txeParAt(document, anchor->offset));
    // Balances txeParAt, once the direction has been copied out of the paragraph.
    txeUnuseMemory(document->paragraphs);
    const std::int32_t bottom = lines[anchor->lineIndex].bounds.bottom;
    const bool leftToRight = direction == kTxeLeftToRight;
    const std::int32_t leading = leftToRight ? line.left : line.right;
    const std::int32_t trailing = leftToRight ? line.right : line.left;
    if (start && end && start->offset == line.startOffset && end->offset == line.endOffset) {
        AddSpan(rectangles, top, bottom, lineBox->left, line.right);
        return;
    }
    AddSpan(rectangles, top, bottom, start ? PointX(lines.get(), start) : leading,
            end ? PointX(lines.get(), end) : trailing);
    if (!end)
        AddSpan(rectangles, top, bottom, trailing, leftToRight ? lineBox->right : lineBox->left);
    txeRect visible;
    txeShapeBounds(&visible, document->visibleArea);
    // The visible edge is used only for a given start at the line's first character; a missing
    // start goes to the line box instead, and a start further in adds nothing.
    if ((document->layout.layoutFlags & kTxeHighlightToVisibleEdge) && start && start->offset == line.startOffset)
        AddSpan(rectangles, top, bottom, leftToRight ? visible.left : visible.right, leading);
    else if (!start)
        AddSpan(rectangles, top, bottom, leftToRight ? lineBox->left : lineBox->right, leading);
}

void txeAdjustCaretForDirection(txeDocument* document, const txeTextBlock* block, txeSelectionPoint* point)
{
    // Equal places mean a single caret; below, at most one of the two is changed.
    point->secondaryX = point->primaryX;
    if (document->textSize == 0)
        return;
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    const std::int32_t index = std::min<std::int32_t>(point->lineIndex, count - 1);
    const txeLineRecord& segment = lines[index];
    const bool lastOfBlock = index + 1 >= count || lines[index + 1].flags == kTxeEndRecordFlags;
    const std::int32_t start = block->start + segment.start;
    const std::int32_t end = lastOfBlock ? block->end : block->start + lines[index + 1].start;
    if (point->offset > start && point->offset < end)
        return;
    const bool atStart = point->offset == start;
    const std::int32_t direction = txeParagraphDirection(document->globals, txeParAt(document, point->offset));
    txeUnuseMemory(document->paragraphs);
    // At the outer end of a visual line there is no neighbouring segment, and the paragraph's own
    // direction stands in for it.
    const std::uint16_t paragraphMark = direction == kTxeRightToLeft ? kTxeLineRightToLeft : 0;
    std::int32_t neighbour = -1;
    if (atStart && !(segment.flags & kTxeLineFirst))
        neighbour = index - 1;
    else if (!atStart && !(segment.flags & kTxeLineLast) && !lastOfBlock)
        neighbour = index + 1;
    const std::uint16_t ownMark = segment.flags & kTxeLineRightToLeft;
    const std::uint16_t neighbourMark = neighbour >= 0 ? lines[neighbour].flags & kTxeLineRightToLeft : paragraphMark;
    if (neighbourMark == ownMark)
        return;
    // In a left-to-right paragraph the start of a segment uses the left edge and its end the right
    // one; a right-to-left paragraph swaps them.
    const bool leftEdge = (!atStart && direction == kTxeRightToLeft) || (atStart && direction == kTxeLeftToRight);
    if (ownMark != paragraphMark) {
        const auto [left, right] = GroupExtent(lines.get(), index);
        // Stays relative to the segment, as PointX adds its left again, and can be negative: for a
        // right-to-left group 100 to 160 whose first segment starts at 130, the left edge gives
        // -30.
        point->primaryX = (leftEdge ? left : right) - segment.bounds.left;
    } else if (neighbour >= 0) {
        const auto [left, right] = GroupExtent(lines.get(), neighbour);
        point->secondaryX = (leftEdge ? left : right) - segment.bounds.left;
    }
}
