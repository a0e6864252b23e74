/*
 * Moves a document's view over its text and redraws what the move uncovers. Deltas are positive
 * towards the start: a new scroll position is the old one minus the delta. The entry points turn a
 * scroll code, a text offset or a scroll-bar value into such deltas, and txeScrollBy rounds and
 * clamps them, stores the position and has txeRedrawAfterScroll work out the change from
 * previousScrollPosition. Scrolls that also align to a line run their steps undrawn and are then
 * shown as one move. Laying out blocks can change the extent, so limits must be taken again after
 * layout.
 */
#include "text-engine/txeScrolling.h"

#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txeDrawClip.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

using Document = txeMemoryUse<txeDocument>;

// Pixels scrolled when no line near the edge gives a distance, so that a line scroll still moves
// the view.
constexpr std::int32_t kLineFallback = 16;
// Blocks whose bounds meet this band around an edge are laid out before their lines are measured.
constexpr std::int32_t kEdgeBand = 4;
constexpr int kCaretPlaceAttempts = 3;
// A block with any of these flags set still needs its lines built; LayOutToBarValue tests for
// them.
constexpr std::uint16_t kUnlaidOut = kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll;

txeRect VisibleBounds(txeDocument* document)
{
    txeRect bounds;
    txeShapeBounds(&bounds, document->visibleArea);
    return bounds;
}

// The visible bounds in the document's own (unscaled) pixels.
txeRect UnscaledVisible(txeDocument* document)
{
    txeRect bounds = VisibleBounds(document);
    // Negating the factor undoes the zoom about the same origin. Bounds flagged as
    // kTxeVisibleScaled are left as they are, and so are those of a document with a factor of 0.
    if (!(document->attributes & kTxeVisibleScaled) && document->scaling.factor != 0) {
        const txeScaling inverse{document->scaling.originV, document->scaling.originH, -document->scaling.factor};
        txeScaleRect(&inverse, nullptr, &bounds);
    }
    return bounds;
}

// The step is the two's complement negation of the mask: -8 gives 8, -1 gives 1 (each pixel), and
// 0 gives 0. With a mask of 0 txeMaxScroll finds a greatest position of 0, so that axis stays at
// its start.
std::int32_t Step(std::int32_t mask)
{
    return ~mask + 1;
}

// The delta enlarged in magnitude to a multiple of the mask's step.
std::int32_t MaskDelta(std::int32_t delta, std::int32_t mask)
{
    const std::int32_t step = Step(mask);
    // This also keeps a step of 0 out of the division below. With a step of 8, a delta of -13
    // becomes (13 + 7) / 8 * 8 = 16, returned as -16.
    if (step <= 1 || delta == 0)
        return delta;
    const std::int32_t magnitude = (std::abs(delta) + step - 1) / step * step;
    return delta < 0 ? -magnitude : magnitude;
}

// A move that reaches the far end of its axis is not rounded, so the end can be reached exactly.
txeScrollMask MaskUnless(bool reachesEnd)
{
    return reachesEnd ? txeScrollMask::Ignore : txeScrollMask::Apply;
}

// Calls the function with the rectangle of every line of the laid-out blocks, the blocks that meet a few pixels
// around the edge (document coordinates) laid out first so that their lines are real.
template <typename Function>
void ForEachLine(txeDocument* document, std::int32_t at, Function function)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    // This pass ends before the first line is reported, so the distances a caller compares all
    // come from one state of the layout.
    for (std::int32_t index = 0; index < count; ++index) {
        const txeRect& bounds = blocks[index].bounds;
        // For an edge at 100, a block is laid out when its top is at most 104 and its bottom at
        // least 96.
        if (bounds.top <= at + kEdgeBand && bounds.bottom >= at - kEdgeBand)
            txeBuildBlockLines(document, &blocks[index], nullptr, kTxeLayOutFully);
    }
    // Lines of blocks far from the edge are reported too if those blocks have line records, so the
    // function passed in must itself test how near a line is.
    for (std::int32_t index = 0; index < count; ++index) {
        const txeMemory records = blocks[index].lineRecords;
        if (records == kTxeNoMemory)
            continue;
        const std::int32_t lines = txeGetRecordCount(records);
        txeMemoryUse<txeLineRecord> line(records);
        for (std::int32_t record = 0; record < lines; ++record) {
            // The end record closes the list and is no line; lines without height are skipped
            // because they can give no useful distance.
            if (line[record].flags != kTxeEndRecordFlags && line[record].bounds.bottom > line[record].bounds.top)
                function(line[record].bounds);
        }
    }
}

// The least positive of the two, where 0 is none.
std::int32_t Least(std::int32_t best, std::int32_t distance)
{
    return distance > 0 && (best == 0 || distance < best) ? distance : best;
}

// The greatest positions and the divisors that bring them to scroll-bar values.
struct BarScale {
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    std::int32_t divisorH = 1;
    std::int32_t divisorV = 1;
};

// The result holds only for the present layout; LayOutToBarValue and txeScrollToBarValues take it
// again once blocks have been laid out.
BarScale BarScaleOf(txeDocument* document)
{
    BarScale scale;
    txeRect extent;
    txeScrollExtent(document, &extent);
    txeMaxScroll(document, &scale.greatestH, &scale.greatestV);
    // The divisors come from the whole extent, not from the greatest positions, so they do not
    // depend on the size of the view.
    scale.divisorV = txeScrollBarDivisor(extent.bottom - extent.top);
    scale.divisorH = txeScrollBarDivisor(extent.right - extent.left);
    return scale;
}

// The pixel position a scroll-bar value stands for: the greatest position for the bar's maximum.
std::int32_t BarTarget(std::int32_t value, std::int32_t greatest, std::int32_t divisor)
{
    // Without the first case the division's remainder would be out of reach. With a greatest
    // position of 1003 and a divisor of 4 the bar's maximum is 250: value 249 gives 996, and 250
    // gives 1003 rather than 1000.
    return value >= greatest / divisor ? greatest : std::min(value * divisor, greatest);
}

// Returns a copy of the record, so the caller keeps no pointer into the block array while layout
// goes on.
txeTextBlock BlockAt(txeDocument* document, std::int32_t index)
{
    txeTextBlock block;
    txeGetRecord(document->blocks, index, &block);
    return block;
}

// Lays the blocks out from the first until the view at the vertical bar value is laid out, the value keeping its
// proportion of the bar whenever layout changes the bar's maximum; the pixel position it then stands for.
std::int32_t LayOutToBarValue(txeDocument* document, std::int32_t value)
{
    BarScale scale = BarScaleOf(document);
    const std::int32_t firstMaximum = scale.greatestV / scale.divisorV;
    // The value asked for is held to the maximum the caller's bar had before layout; every later
    // proportion is taken from this pair.
    const std::int32_t given = std::min(value, firstMaximum);
    const txeRect visible = UnscaledVisible(document);
    const std::int32_t height = visible.bottom - visible.top;
    const std::int32_t count = txeGetRecordCount(document->blocks);
    bool reported = false;
    for (std::int32_t index = 0; index < count; ++index) {
        if (BlockAt(document, index).flags & kUnlaidOut) {
            // Progress is reported only if more than one block remained when the first unfinished
            // one was met. Once begun it goes on to the last block, and the closing call after the
            // loop is made only then.
            if (reported || count - index > 1) {
                document->hooks.ProgressHook(document, kTxeProgressLayout, index, count);
                reported = true;
            }
            {
                txeMemoryUse<txeTextBlock> blocks(document->blocks);
                txeBuildBlockLines(document, &blocks[index], nullptr, kTxeLayOutFully);
            }
            scale = BarScaleOf(document);
            const std::int32_t maximum = scale.greatestV / scale.divisorV;
            // Scaling starts from the given value each time, so rounding does not build up from
            // block to block. A value of 50 out of 100 becomes (50 * 140 + 50) / 100 = 70 when the
            // maximum grows to 140. A first maximum of 0 has no proportion to keep, and the value
            // stays as it is.
            if (firstMaximum > 0)
                value = (given * maximum + firstMaximum / 2) / firstMaximum;
        }
        // Blocks not laid out yet stand where the last laid-out one ends, so the view is whole only once the next
        // block begins below it.
        if (index + 1 < count &&
            BlockAt(document, index + 1).bounds.top > BarTarget(value, scale.greatestV, scale.divisorV) + height)
            break;
    }
    if (reported)
        document->hooks.ProgressHook(document, kTxeProgressLayout, count, count);
    return BarTarget(value, scale.greatestV, scale.divisorV);
}

// Both the hiding before a scroll and the showing after it ask this, so a document with a
// selection, or with its caret turned off, is left alone at both ends.
bool CaretScrolls(const txeDocument* document)
{
    return document->selectionRangeCount == 0 && !(document->attributes & kTxeCaretOff);
}

// Before the view's pixels move: the caret is hidden when asked and, when it is to keep its place in the view, that
// place is remembered.
void BeginCaretScroll(txeDocument* document, bool hide)
{
    // This must run before the scroll position changes, because the caret's place is measured
    // against the view as it still stands.
    const bool keepsPlace = (document->layout.layoutFlags & kTxeCaretKeepsPlace) != 0;
    if (!CaretScrolls(document) || !(hide || keepsPlace))
        return;
    txeBeginDraw(document, nullptr);
    if (keepsPlace) {
        // A remembered caret at the zero point counts as not known yet, and is located first.
        if (document->rememberedCaret == txePoint{})
            txeDrawCaret(document, kTxeCaretLocate);
        const txeRect visible = VisibleBounds(document);
        // The remembered caret's bottom is past its last row; the row itself finds the caret's own line again.
        document->caretPlaceInView = {document->rememberedCaret.v - 1 - visible.top,
                                      document->rememberedCaret.h - visible.left};
    }
    if (hide)
        txeDrawCaret(document, kTxeCaretHide);
    txeEndDraw(document, nullptr);
}

// After a scroll to a place, the line that the view's top cuts is shown whole when the scroll went towards the start,
// and left wholly above the view when it went towards the end, so that the view starts with a whole line.
void AlignToLine(txeDocument* document, bool towardsStart)
{
    // The view's top in document coordinates, to match the line bounds. It reads drawingOrigin, so
    // the main scroll must already have been made.
    const std::int32_t at = UnscaledVisible(document).top + document->drawingOrigin.v;
    std::int32_t distance = 0;
    ForEachLine(document, at, [&](const txeRect& line) {
        // Only lines that the edge cuts count, and the smallest distance wins where several are
        // cut. With the edge at 100 and a line from 90 to 106, the view goes back 10 towards the
        // start or on by 6 towards the end.
        if (line.top < at && line.bottom > at)
            distance = Least(distance, towardsStart ? at - line.top : line.bottom - at);
    });
    if (distance == 0)
        return;
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document, &greatestH, &greatestV);
    std::int32_t horizontal = 0;
    std::int32_t vertical = towardsStart ? distance : -distance;
    // Subtracting the delta gives the position aimed at; if that is at or past the limit, rounding
    // to the scroll step is left out.
    const bool reachesEnd = document->scrollPosition.v - vertical >= greatestV;
    txeScrollBy(document, &horizontal, &vertical, txeScrollMask::Apply, MaskUnless(reachesEnd), txeDraw::No,
                kTxeDrawNone);
}

// Scrolls made without drawing are shown at once: the pixels move by the whole change, and the caret hidden before
// comes back.
void RedrawQuietScroll(txeDocument* document, const txePoint& from, txeDrawMode drawMode)
{
    if (drawMode == kTxeDrawNone)
        return;
    // The view may end where it began, for instance when clamping or aligning cancels the move.
    // The caret was hidden beforehand all the same, so it has to be shown again.
    if (document->scrollPosition == from) {
        txeKeepCaretOnScroll(document);
        return;
    }
    // Each txeScrollBy overwrote the previous position with its own start. Setting it back makes
    // the redraw cover the whole distance in one move.
    document->previousScrollPosition = from;
    // The notices are skipped because the undrawn scrolls have already sent them.
    txeRedrawAfterScroll(document, txeScrollNotice::Skip, drawMode);
}

} // namespace

// Stores the values and does nothing else: the view is neither clamped nor redrawn. A unit of 0
// selects the built-in step, an eighth of the view's width across or a line's distance down. The
// extras are added to the greatest scroll positions and so let the view go past the end of the
// extent.
void txeSetScrollUnits(txeMemory handle, std::int16_t horizontalUnit, std::int16_t verticalUnit,
                       std::int16_t horizontalExtra, std::int16_t verticalExtra)
{
    Document document(handle);
    document->scrollUnits[0] = horizontalUnit;
    document->scrollUnits[1] = verticalUnit;
    document->scrollUnits[2] = horizontalExtra;
    document->scrollUnits[3] = verticalExtra;
}

// A null pointer skips that value.
void txeGetScrollUnits(txeMemory handle, std::int16_t* horizontalUnit, std::int16_t* verticalUnit,
                       std::int16_t* horizontalExtra, std::int16_t* verticalExtra)
{
    Document document(handle);
    std::int16_t* outs[] = {horizontalUnit, verticalUnit, horizontalExtra, verticalExtra};
    for (int index = 0; index < 4; ++index) {
        if (outs[index])
            *outs[index] = document->scrollUnits[index];
    }
}

// The area that scrolling covers: the text's own extent, or the page area when kTxeFixedPageExtent
// is set, repeated downwards if kTxePagesBelow is set as well.
void txeScrollExtent(txeDocument* document, txeRect* extent)
{
    const std::uint32_t flags = document->layout.layoutFlags;
    if (!(flags & kTxeFixedPageExtent)) {
        *extent = document->extent;
        return;
    }
    txeShapeBounds(extent, document->pageArea);
    if (!(flags & kTxePagesBelow))
        return;
    // Whole pages, down to the one the text ends on.
    const std::int32_t gap = document->layout.pageGap.v;
    // The lower bound of 1 keeps an empty page area from causing a division by zero below.
    const std::int32_t pitch = std::max(extent->bottom - extent->top + gap, 1);
    const std::int32_t pages = std::max(document->extent.bottom - extent->top, 0) / pitch;
    // The last page has no gap after it. With pages 700 high from 0, a gap of 20 and text ending
    // at 1500, the pitch is 720, 1500 / 720 is 2, and the bottom is 3 * 720 - 20 = 2140.
    extent->bottom = (pages + 1) * pitch + extent->top - gap;
}

// The greatest position is what the extent has beyond the view, plus the extra, and is never
// negative. The mask then rounds it down to a multiple of the scroll step: an extent of 1003 in a
// view of 400 leaves 603, which a mask of -8 makes 600.
void txeMaxScroll(txeDocument* document, std::int32_t* horizontal, std::int32_t* vertical)
{
    const txeRect visible = UnscaledVisible(document);
    txeRect extent;
    txeScrollExtent(document, &extent);
    const std::int32_t height = visible.bottom - visible.top;
    const std::int32_t width = visible.right - visible.left;
    *vertical = std::max(extent.bottom - extent.top - height + document->scrollUnits[3], 0) &
                document->verticalScrollMask;
    *horizontal = std::max(extent.right - extent.left - width + document->scrollUnits[2], 0) &
                  document->horizontalScrollMask;
}

// Turns a code into a delta. The code's sign gives the direction, negative being towards the end;
// for the codes that go to the start or the end the sign makes no difference. Unknown codes give
// 0, which is no movement.
std::int32_t txeHorizontalScrollAmount(txeDocument* document, std::int16_t code)
{
    const txeRect visible = UnscaledVisible(document);
    const std::int32_t sign = code < 0 ? -1 : 1;
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    switch (std::abs(code)) {
    case kTxeScrollUnit:
        if (document->scrollUnits[0] != 0)
            return sign * document->scrollUnits[0];
        return sign * std::max((visible.right - visible.left) / 8, 1);
    case kTxeScrollPage:
        return sign * (visible.right - visible.left);
    case kTxeScrollToStart:
        return document->scrollPosition.h;
    case kTxeScrollToEnd:
        txeMaxScroll(document, &greatestH, &greatestV);
        // This overshoots from any position but the start, and the clamp in txeScrollBy stops it:
        // from 300 with a limit of 1000, the target 1300 becomes 1000.
        return -greatestH;
    default:
        return 0;
    }
}

// Works like the horizontal amount, except that units and pages are fitted to the lines at the
// view's edges. That can lay out the blocks there, so the call may change the document's layout.
std::int32_t txeVerticalScrollAmount(txeDocument* document, std::int16_t code)
{
    const txeRect visible = UnscaledVisible(document);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    switch (std::abs(code)) {
    case kTxeScrollUnit:
        if (document->scrollUnits[1] != 0)
            return code < 0 ? -document->scrollUnits[1] : document->scrollUnits[1];
        return code < 0 ? -txeLineBelowDistance(document, txeLineFallback::Default) : txeLineAboveDistance(document);
    case kTxeScrollPage: {
        const std::int32_t page = visible.bottom - visible.top;
        // A page is shortened by the visible part of the line cut at the edge, so that line shows
        // whole in the next view. With a view from 100 to 500 and a line from 488 to 508, the part
        // is 12, the scroll is 388 and the new top is 488.
        if (code < 0)
            return -(page - txeLineAlignDistance(document, &visible, txeViewEdge::Bottom, txeLineAlign::Yes));
        return page - txeLineAlignDistance(document, &visible, txeViewEdge::Top, txeLineAlign::Yes);
    }
    case kTxeScrollToStart:
        return document->scrollPosition.v;
    case kTxeScrollToEnd:
        txeMaxScroll(document, &greatestH, &greatestV);
        return -greatestV;
    default:
        return 0;
    }
}

// Finds the shortest distance to a line boundary at the view's top or bottom. Without aligning, it
// is how far to scroll to bring in the next line whole; with aligning, it is how much of a cut
// line already shows. The bounds passed must be unscaled, and 0 means that no line fits.
std::int32_t txeLineAlignDistance(txeDocument* document, const txeRect* visible, txeViewEdge edge,
                                  txeLineAlign lineAlign)
{
    const bool top = edge == txeViewEdge::Top;
    const std::int32_t at = (top ? visible->top : visible->bottom) + document->drawingOrigin.v;
    const std::int32_t reach = (visible->bottom - visible->top) / 8;
    std::int32_t best = 0;
    ForEachLine(document, at, [&](const txeRect& line) {
        // A line that stretches more than an eighth of the view inwards from the edge is passed
        // over, so a very tall line does not set the step.
        const bool near = top ? line.top < at && line.bottom <= at + reach : line.bottom > at && line.top >= at - reach;
        // Aligning measures the line's far end from the edge.
        const std::int32_t distance = top != (lineAlign == txeLineAlign::Yes) ? at - line.top : line.bottom - at;
        if (near && (lineAlign == txeLineAlign::No || distance > (line.bottom - line.top) / 2))
            best = Least(best, distance);
    });
    return best;
}

std::int32_t txeLineAboveDistance(txeDocument* document)
{
    const txeRect visible = UnscaledVisible(document);
    const std::int32_t distance = txeLineAlignDistance(document, &visible, txeViewEdge::Top, txeLineAlign::No);
    return distance != 0 ? distance : kLineFallback;
}

// Only the default fallback replaces a distance of 0; with any other the caller gets the 0 and can
// tell that no line was found.
std::int32_t txeLineBelowDistance(txeDocument* document, txeLineFallback fallback)
{
    const txeRect visible = UnscaledVisible(document);
    const std::int32_t distance = txeLineAlignDistance(document, &visible, txeViewEdge::Bottom, txeLineAlign::No);
    return distance == 0 && fallback == txeLineFallback::Default ? kLineFallback : distance;
}

// Applies a delta and writes back what was really scrolled, which callers use to tell whether and
// which way the view moved. Rounding comes before clamping, so a rounded delta cannot leave the
// range.
void txeScrollBy(txeDocument* document, std::int32_t* horizontal, std::int32_t* vertical,
                 txeScrollMask horizontalMask, txeScrollMask verticalMask, txeDraw draw, txeDrawMode drawMode)
{
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document, &greatestH, &greatestV);
    if (horizontalMask == txeScrollMask::Apply)
        *horizontal = MaskDelta(*horizontal, document->horizontalScrollMask);
    if (verticalMask == txeScrollMask::Apply)
        *vertical = MaskDelta(*vertical, document->verticalScrollMask);
    // This is set even if nothing moves, so a redraw after a scroll without effect finds no
    // difference.
    document->previousScrollPosition = document->scrollPosition;
    const txePoint old = document->scrollPosition;
    // From position 600 with a limit of 620, a delta of -50 ends at 620 and is reported as -20. A
    // position beyond a limit that has shrunk is pulled back here even with a delta of 0.
    const txePoint applied{std::clamp(old.v - *vertical, 0, greatestV), std::clamp(old.h - *horizontal, 0, greatestH)};
    *vertical = old.v - applied.v;
    *horizontal = old.h - applied.h;
    if (*vertical == 0 && *horizontal == 0)
        return;
    const txeDrawMode mode = draw == txeDraw::Yes ? drawMode : kTxeDrawNone;
    BeginCaretScroll(document, mode != kTxeDrawNone);
    document->scrollPosition = applied;
    document->attributes |= kTxeChanged;
    // The origin follows the scroll position unless it is fixed, and it must be set before the
    // redraw and before any line is measured against the view.
    if (!(document->attributes & kTxeOriginFixed))
        document->drawingOrigin = applied;
    txeRedrawAfterScroll(document, txeScrollNotice::Send, mode);
}

// Shows the change from previousScrollPosition to scrollPosition, so both must be set before the
// call. With kTxeDrawNone no pixels move, but the notices are still sent if asked for.
void txeRedrawAfterScroll(txeDocument* document, txeScrollNotice notify, txeDrawMode drawMode)
{
    txeBeginDraw(document, nullptr);
    document->device.changeFlags |= kTxeDeviceScrolled;
    const std::int32_t dv = document->previousScrollPosition.v - document->scrollPosition.v;
    const std::int32_t dh = document->previousScrollPosition.h - document->scrollPosition.h;
    if (dv == 0 && dh == 0) {
        txeEndDraw(document, nullptr);
        return;
    }
    txeRect bounds = VisibleBounds(document);
    txeInsetRect(&bounds, document->layout.viewInset, document->layout.viewInset);
    txeRect uncovered{};
    bool any = false;
    // Moves the pixels along one axis. When notices are sent, one with the distances comes before
    // the move and one with zeros after it.
    const auto move = [&](std::int32_t horizontal, std::int32_t vertical) {
        if (horizontal == 0 && vertical == 0)
            return;
        if (notify == txeScrollNotice::Send)
            document->hooks.ScrollNoticeHook(document, vertical, horizontal, drawMode);
        if (drawMode != kTxeDrawNone) {
            txeRect part;
            const txePlatformRegion region = txeScrollPixels(document, &bounds, horizontal, vertical, &part);
            // The region has to be disposed of here unless it is the device's own update region,
            // which stays in use.
            if (region != document->device.updateRegion)
                txeGraphics().DisposeRegion(region);
            // The first strip is copied, not joined, so the empty starting rectangle has no part
            // in the result.
            if (any)
                txeUnionRect(&uncovered, &part, &uncovered);
            else
                uncovered = part;
            any = true;
        }
        if (notify == txeScrollNotice::Send)
            document->hooks.ScrollNoticeHook(document, 0, 0, drawMode);
    };
    move(dh, 0);
    move(0, dv);
    if (drawMode != kTxeDrawNone && any) {
        document->hooks.ClipHook(document, kTxeBeforeRedraw, &document->scrollPosition, 0);
        // Moving pixels leaves the old ones in the uncovered strip, and lines there are drawn over what is there.
        txeErasePageRect(document, &uncovered);
        // The shape confines the update to the uncovered rectangle. It is made here and must be
        // disposed of after the update.
        const txeMemory area = txeNewShape(document->globals->memory, &uncovered);
        txeUpdateDisplay(document, nullptr, 0, -1, area, nullptr,
                         drawMode == kTxeDrawDefault ? kTxeDrawClean : drawMode, txeCaretAfter::Leave);
        txeDisposeShape(area);
        document->hooks.ClipHook(document, kTxeAfterRedraw, &document->scrollPosition, 0);
        txeKeepCaretOnScroll(document);
    }
    txeEndDraw(document, nullptr);
}

// Ends what BeginCaretScroll began. If the caret keeps its place in the view, it is first set to
// the text that now lies at that place, which changes the caret's offset in the document; then it
// is shown.
void txeKeepCaretOnScroll(txeDocument* document)
{
    if (!CaretScrolls(document))
        return;
    if (document->layout.layoutFlags & kTxeCaretKeepsPlace) {
        const txeRect visible = VisibleBounds(document);
        // This is a reference, so corrections made in the loop stay in the document for later
        // scrolls.
        txePoint& place = document->caretPlaceInView;
        for (int attempt = 0; attempt < kCaretPlaceAttempts; ++attempt) {
            const txePoint point{visible.top + place.v, visible.left + place.h};
            txeSetCaretOffset(document->self, txeOffsetAtPoint(nullptr, &point, document->self));
            txeRect caret;
            txeCaretRect(document->self, -1, &caret);
            txeInsetRect(&caret, 0, -2);
            // The place moves one pixel more than the caret sticks out: a bottom of 405 in a view
            // ending at 400 moves it up by 6. The next attempt then looks for the text there, and
            // after the last attempt the caret stays where it is.
            if (caret.bottom > visible.bottom)
                place.v -= caret.bottom - visible.bottom + 1;
            else if (caret.top < visible.top)
                place.v += visible.top - caret.top + 1;
            else
                break;
        }
    }
    txeBeginDraw(document, nullptr);
    txeDrawCaret(document, kTxeCaretShow);
    txeEndDraw(document, nullptr);
}

void txeScrollByDelta(txeMemory handle, std::int32_t horizontal, std::int32_t vertical, txeDrawMode drawMode)
{
    Document document(handle);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document.get(), &greatestH, &greatestV);
    // The test uses the delta before rounding. Only the far end needs it, since rounding towards
    // the start enlarges the move and the clamp stops it at 0.
    const bool hitsH = document->scrollPosition.h - horizontal >= greatestH;
    const bool hitsV = document->scrollPosition.v - vertical >= greatestV;
    txeScrollBy(document.get(), &horizontal, &vertical, MaskUnless(hitsH), MaskUnless(hitsV), txeDraw::Yes, drawMode);
}

void txeScrollByUnits(txeMemory handle, std::int16_t horizontalCode, std::int16_t verticalCode,
                      txeDrawMode drawMode)
{
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    {
        // Both amounts are worked out before anything moves, and this use of the document ends
        // before txeScrollByDelta opens its own.
        Document document(handle);
        horizontal = txeHorizontalScrollAmount(document.get(), horizontalCode);
        vertical = txeVerticalScrollAmount(document.get(), verticalCode);
    }
    txeScrollByDelta(handle, horizontal, vertical, drawMode);
}

// Scrolls just far enough to bring the offset's caret into view with the margins beyond it.
// Returns 1 if the position changed, and 0 if the caret was in view already or the view could not
// move.
std::int32_t txeScrollToOffset(txeMemory handle, std::int32_t offset, std::int32_t horizontalMargin,
                               std::int32_t verticalMargin, txeLineAlign lineAlign, txeDrawMode drawMode)
{
    Document document(handle);
    txeRect caret;
    txeCaretRect(handle, offset, &caret);
    txeInsetRect(&caret, -1, 0);
    // Caret rectangles are in the document's own pixels, so at a zoom the visible bounds must be too.
    const txeRect visible = UnscaledVisible(document.get());
    const std::int32_t height = visible.bottom - visible.top;
    const std::int32_t width = visible.right - visible.left;
    // A caret taller than the view can never fit, so a single row at its middle stands in for it.
    // Over a quarter of the height, margin and alignment are dropped; otherwise a margin over a
    // third is dropped.
    if (caret.bottom - caret.top > height) {
        const std::int32_t middle = (caret.top + caret.bottom) / 2;
        caret.top = middle;
        caret.bottom = middle + 1;
        verticalMargin = 0;
        lineAlign = txeLineAlign::No;
    } else if (caret.bottom - caret.top > height / 4) {
        verticalMargin = 0;
        lineAlign = txeLineAlign::No;
    } else if (verticalMargin > height / 3) {
        verticalMargin = 0;
    }
    horizontalMargin = std::min(horizontalMargin, width / 2);
    std::int32_t vertical = 0;
    std::int32_t horizontal = 0;
    if (!(document->attributes2 & kTxeNoVerticalToOffset)) {
        // In a view from 0 to 400, a caret bottom at 426 with a margin of 20 gives 400 - 426 - 20
        // = -46, towards the end.
        if (caret.bottom > visible.bottom)
            vertical = visible.bottom - caret.bottom - verticalMargin;
        else if (caret.top < visible.top)
            vertical = visible.top - caret.top + verticalMargin;
    }
    if (!(document->attributes2 & kTxeNoHorizontalToOffset)) {
        if (caret.right > visible.right)
            horizontal = visible.right - caret.right - horizontalMargin;
        else if (caret.left < visible.left)
            horizontal = visible.left - caret.left + horizontalMargin;
    }
    if (vertical == 0 && horizontal == 0)
        return 0;
    // The caret goes to the offset here; it does not keep its place in the view.
    const std::uint32_t keepsPlace = document->layout.layoutFlags & kTxeCaretKeepsPlace;
    // The flag is off until the scroll has been shown and is put back below. A return added in
    // between would lose it.
    document->layout.layoutFlags &= ~kTxeCaretKeepsPlace;
    const txePoint from = document->scrollPosition;
    BeginCaretScroll(document.get(), drawMode != kTxeDrawNone);
    txeScrollBy(document.get(), &horizontal, &vertical, txeScrollMask::Apply, txeScrollMask::Apply, txeDraw::No,
                kTxeDrawNone);
    // The delta now holds what was really scrolled, so nothing is aligned when the limit stopped
    // the move.
    if (lineAlign == txeLineAlign::Yes && vertical != 0)
        AlignToLine(document.get(), vertical > 0);
    RedrawQuietScroll(document.get(), from, drawMode);
    document->layout.layoutFlags |= keepsPlace;
    return document->scrollPosition != from ? 1 : 0;
}

// Brings the view back when the document has become shorter than its position allows. Returns 1 if
// it moved, and 0 otherwise.
std::int32_t txeClampScroll(txeMemory handle, txeDrawMode drawMode)
{
    Document document(handle);
    document->previousScrollPosition = document->scrollPosition;
    // The height has to be brought up to date before the limits are taken, as they depend on the
    // extent.
    txeUpdateDocumentHeight(document.get(), txeLayOutLast::No);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document.get(), &greatestH, &greatestV);
    const txePoint old = document->scrollPosition;
    document->scrollPosition = {std::min(old.v, greatestV), std::min(old.h, greatestH)};
    if (document->scrollPosition == old)
        return 0;
    if (!(document->attributes & kTxeOriginFixed))
        document->drawingOrigin = document->scrollPosition;
    if (drawMode != kTxeDrawNone)
        txeRedrawAfterScroll(document.get(), txeScrollNotice::Send, drawMode);
    return 1;
}

// The smallest power of two that brings the extent within the limit by repeated halving. An extent
// at the limit gives 1; one above it, up to twice the limit plus one, gives 2.
std::int32_t txeScrollBarDivisor(std::int32_t extent)
{
    std::int32_t divisor = 1;
    while (extent > kTxeScrollBarLimit) {
        extent /= 2;
        divisor *= 2;
    }
    return divisor;
}

void txeGetScrollBarDivisors(txeMemory handle, std::int32_t* horizontal, std::int32_t* vertical)
{
    Document document(handle);
    const BarScale scale = BarScaleOf(document.get());
    *horizontal = scale.divisorH;
    *vertical = scale.divisorV;
}

// Reports the positions and maximums in bar units and keeps them in the document. It returns 1
// only if one of the four differs from the last call, so a caller can leave an unchanged bar
// alone. Null pointers are skipped.
std::int32_t txeGetScrollBarValues(txeMemory handle, std::int16_t* horizontal, std::int16_t* vertical,
                                   std::int16_t* horizontalMaximum, std::int16_t* verticalMaximum)
{
    Document document(handle);
    const BarScale scale = BarScaleOf(document.get());
    const std::int32_t greatestH = scale.greatestH;
    const std::int32_t greatestV = scale.greatestV;
    const std::int32_t divisorH = scale.divisorH;
    const std::int32_t divisorV = scale.divisorV;
    const auto value = [](std::int32_t position, std::int32_t greatest, std::int32_t divisor) {
        // A position past the limit, as after text was removed, shows as the bar's maximum.
        return static_cast<std::uint16_t>(position >= greatest ? greatest / divisor : position / divisor);
    };
    const std::uint16_t values[4] = {value(document->scrollPosition.h, greatestH, divisorH),
                                     value(document->scrollPosition.v, greatestV, divisorV),
                                     static_cast<std::uint16_t>(greatestH / divisorH),
                                     static_cast<std::uint16_t>(greatestV / divisorV)};
    const bool changed = !std::equal(values, values + 4, document->scrollBarValues);
    std::copy(values, values + 4, document->scrollBarValues);
    std::int16_t* outs[] = {horizontal, vertical, horizontalMaximum, verticalMaximum};
    for (int index = 0; index < 4; ++index) {
        if (outs[index])
            *outs[index] = static_cast<std::int16_t>(values[index]);
    }
    return changed ? 1 : 0;
}

void txeScrollToBarValues(txeMemory handle, std::int16_t horizontal, std::int16_t vertical, txeLineAlign lineAlign,
                          txeDrawMode drawMode)
{
    Document document(handle);
    // The vertical target comes first because finding it lays out blocks, and that can change the
    // horizontal limit and divisor read next. Negative values count as 0.
    const std::int32_t toV = LayOutToBarValue(document.get(), std::max<std::int16_t>(vertical, 0));
    const BarScale scale = BarScaleOf(document.get());
    const std::int32_t toH = BarTarget(std::max<std::int16_t>(horizontal, 0), scale.greatestH, scale.divisorH);
    const txePoint from = document->scrollPosition;
    std::int32_t dv = from.v - toV;
    std::int32_t dh = from.h - toH;
    if (dv == 0 && dh == 0)
        return;
    BeginCaretScroll(document.get(), drawMode != kTxeDrawNone);
    txeScrollBy(document.get(), &dh, &dv, MaskUnless(toH == scale.greatestH), MaskUnless(toV == scale.greatestV),
                txeDraw::No, kTxeDrawNone);
    // At the far end nothing is aligned, so that the bar's maximum always shows the very end.
    if (lineAlign == txeLineAlign::Yes && dv != 0 && toV != scale.greatestV)
        AlignToLine(document.get(), dv > 0);
    RedrawQuietScroll(document.get(), from, drawMode);
}

// The unit arguments are passed on as signed scroll codes, not as pixels or counts, and the point
// is not used.
void txeDefaultAutoScrollHook(txeDocument* document, std::int32_t horizontalUnits, std::int32_t verticalUnits,
                              const txePoint*, txeDrawMode drawMode)
{
    txeScrollByUnits(document->self, static_cast<std::int16_t>(horizontalUnits),
                     static_cast<std::int16_t>(verticalUnits), drawMode);
}
