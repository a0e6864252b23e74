/*
 * Moves line records between left-to-right and right-to-left places and notices a change of the
 * system direction. Within a visual line, neighbouring records of one direction form a group.
 * txeOrderRightToLeftSegments reverses the places inside a group, while txeMirrorLineSegments
 * carries whole groups to the other side of a box and keeps their inner order. Both change the
 * left and right edges and leave the records' sequence in the array as it is.
 */
#include "text-engine/txeDirection.h"

#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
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
    // At least 1 even when nothing is available, so callers that step by this length always
    // advance. The count is tested before the next record is read.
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

} // namespace

std::int32_t txeParagraphDirection(const txeGlobals*, const txeParRecord* paragraph)
{
    // Only -1 and 1 are a paragraph's own direction; another value, or no paragraph, falls back to
    // the system's.
    if (paragraph && (paragraph->parAux1 == -1 || paragraph->parAux1 == 1))
        return paragraph->parAux1;
    return txeSystemDirection();
}

std::int32_t txeCheckSystemDirection(txeDocument* document)
{
    const std::int32_t current = txeSystemDirection();
    // Anything but -1 counts as 1, so a field still at zero does not look like a change on a
    // system whose direction is 1.
    const std::int32_t remembered = document->lastSystemDirection == -1 ? -1 : 1;
    if (current == remembered)
        return 0;
    document->lastSystemDirection = current;
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index)
        blocks[index].flags |= kTxeBlockDirectionChanged;
    txeMarkSelectionPoints(document);
    document->rememberedCaret = {};
    return 1;
}

void txeLineSegmentsExtent(const txeLineRecord* first, std::int32_t count, std::int32_t* left, std::int32_t* right)
{
    // With a count, the two end records suffice, as a group's places run steadily one way: a first
    // at 60 to 90 and a last at 10 to 30 give 10 to 90. With 0, the walk goes on to the record
    // flagged last.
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
    // The width is kept: in a box from 0 to 100, a span from 10 to 30 becomes 70 to 90.
    const std::int32_t sum = box->left + box->right;
    const std::int32_t left = sum - span->right;
    span->right = sum - span->left;
    span->left = left;
}

// Returns the shift without moving anything. Any record of the group may be given, as the search
// first steps back to the group's start.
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
            // Widths 10 and 20 at 0 to 10 and 10 to 30 become 20 to 30 and 0 to 20: the last
            // record takes the group's left edge and the first ends up rightmost.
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
