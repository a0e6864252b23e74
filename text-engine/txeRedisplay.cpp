/*
 * Redraws a document's laid-out text, line by line, and the page frames and decorations around it.
 * A redisplay sets up one pass, builds and loads each block from the first offset on, draws the
 * visual lines that touch the visible area, and then repaints what a shorter text has uncovered.
 * The drawing origin, and the device when one is passed, are swapped on the document for the
 * length of a call and put back before it returns, and drawing goes between txeBeginDraw and
 * txeEndDraw. Rows touched on screen collect in the document's redrawn range until
 * txeTakeRedrawnRows empties it. In rows-only mode the same walk runs and notes those rows, but
 * lines and decorations are not painted.
 */
#include "text-engine/txeRedisplay.h"

#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txeDrawClip.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/internal/txeRegionMath.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Document = txeMemoryUse<txeDocument>;

// How far a line's ink may reach beyond its rectangle: a line at least this far from the visible area leaves it as
// it is.
constexpr std::int32_t kLineSlack = 8;

// What a redisplay does with what it would draw: paints it, or only notes its rows for a caller that repaints them.
enum class Paint { Pixels, Rows };

// Working state of one redisplay, filled by Redisplay and passed down to the helpers. The visible
// rectangle and the painted rows are in view coordinates, while the frame place stays in document
// coordinates.
struct Pass {
    txeDocument* document = nullptr;
    txePoint view;
    txeRect visible;
    txeDrawMode lineMode = kTxeDrawNone;
    // Each line's rectangle is erased before its text is drawn; lineMode is then the clean mode,
    // since the background is already fresh.
    bool erase = false;
    bool clean = false;
    bool printing = false;
    bool rowsOnly = false;
    // Set in rows-only passes too, because Redisplay uses it to decide which offset to return.
    bool drewAny = false;
    // Gaps between drawn lines are repainted only where nothing else paints the background.
    bool frames = false;
    // The last line passed, whether drawn or skipped; its bottom is where the next gap repaint
    // begins.
    txeLinePlace frame;
    // The page the port is clipped to while lines are drawn (-1: the caller's clip), and that clip.
    std::int32_t clipPage = -1;
    txeRegionRects savedClip;
    // The rows painted, in the view; none while bottom <= top.
    std::int32_t paintedTop = 0;
    std::int32_t paintedBottom = 0;
};

// Grows a row range to take in another. An empty range is replaced rather than merged, otherwise
// its 0 would drag the top up: adding 40..60 to 0..0 gives 40..60, and adding 50..90 after that
// gives 40..90.
void AddRows(std::int32_t& top, std::int32_t& bottom, std::int32_t fromTop, std::int32_t toBottom)
{
    if (toBottom <= fromTop)
        return;
    if (bottom <= top) {
        top = fromTop;
        bottom = toBottom;
        return;
    }
    top = std::min(top, fromTop);
    bottom = std::max(bottom, toBottom);
}

bool PageLayout(const txeDocument* document)
{
    return (document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide)) != 0;
}

// One record of the page area is not counted as a rectangle. The floor of 1 keeps the division in
// txePageOf defined for an area with one record or none.
std::int32_t RectsPerPage(txeMemory pageArea)
{
    return std::max(txeGetRecordCount(pageArea) - 1, 1);
}

// The 0-based page holding the end of the text, as far as it is laid out: a block not laid out yet, as the end of a
// text just read is until the idle steps reach it, holds no last line, and the pages above it still get their frames.
std::int32_t LastTextPage(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    // Pages grow with the shape index, so the last page is that of the greatest index, as the page reads it.
    std::int32_t last = 0;
    for (std::int32_t index = 0; index < count; ++index)
        last = std::max(last, static_cast<std::int32_t>(blocks[index].lastLineCopy.shapeIndex));
    return txePageOf(document, static_cast<std::uint32_t>(last));
}

// A rectangle in document coordinates as it appears in the view.
txeRect InView(const Pass& pass, txeRect rect)
{
    // The offset comes first, then the scaling takes the same view point as its origin; swapping
    // the two steps would scale a rectangle that has not been moved into the view yet.
    txeOffsetRect(&rect, pass.view.h, pass.view.v);
    txeScaleRect(&pass.document->scaling, &pass.view, &rect);
    return rect;
}

txeLinePlace PlaceOf(const txeLineRecord& line)
{
    return {static_cast<std::int32_t>(line.shapeIndex), line.bounds.top, line.bounds.bottom};
}

// Lines stay inside their own page, with its insets, while they are drawn.
void ClipToPage(Pass& pass, std::int32_t page)
{
    txeDocument* document = pass.document;
    // While printing, or when the document turns drawing clips off, the port's clip is left alone
    // and clipPage stays -1, so RestoreClip has nothing to undo.
    if (page == pass.clipPage || pass.printing || (document->layout.layoutFlags & kTxeNoDrawingClip))
        return;
    txePlatformGraphics& graphics = txeGraphics();
    // The caller's clip is saved only on the first page of a pass. Later pages are intersected
    // with that saved clip, not with the previous page's region, which would leave next to nothing
    // of the new page.
    if (pass.clipPage < 0)
        pass.savedClip = graphics.Clip();
    pass.clipPage = page;
    txeRegionRects region;
    txePageRegion(document, document->scaling.factor != 0 ? &document->scaling : nullptr, page, &region);
    graphics.SetClip(txeIntersectRegions(region, pass.savedClip));
}

// Harmless when no page clip was set. Resetting clipPage to -1 makes a later ClipToPage save the
// clip afresh.
void RestoreClip(Pass& pass)
{
    if (pass.clipPage >= 0)
        txeGraphics().SetClip(pass.savedClip);
    pass.clipPage = -1;
}

// Places a record in the view for the drawing procs. The record's baseline is measured up from its
// bottom: with bounds.bottom 120, baseline 4 and view.v 10, the text sits at 120 - 4 + 10 = 126.
// Scaling comes last, once the rectangle and both points are in place.
txeDrawInfo InfoFor(const Pass& pass, txeLineRecord* line, txeTextBlock* block, std::int32_t offset)
{
    txeDrawInfo info{};
    info.baseline = line->bounds.bottom - line->baseline + pass.view.v;
    info.startX = line->bounds.left + pass.view.h;
    info.endBaseline = info.baseline;
    info.endX = info.startX;
    info.segmentOffset = offset;
    info.line = line;
    info.block = block;
    info.viewOffset = pass.view;
    info.rect = line->bounds;
    txeOffsetRect(&info.rect, pass.view.h, pass.view.v);
    txeScaleDrawRect(pass.document, &pass.view, &info);
    return info;
}

// Draws one record of a visual line, which may be one of several. The length is that of the whole
// record; a control character at its end is trimmed before the text is drawn.
void DrawSegment(Pass& pass, txeRunWalker* walker, const txeTextBlock& block, const std::uint8_t* text,
                 txeLineRecord* line, std::int32_t length)
{
    txeDocument* document = pass.document;
    const std::int32_t start = block.start + line->start;
    // The walker must stand on the segment's absolute start before its style and font are read,
    // since the style procs called below are taken from that position.
    txeWalkSetOffset(walker, start);
    txeStyleRecord* style = walker->walkStyle;
    style->styleProcs.setPort(document, style, walker->walkFont, &walker->walkScratchStyle,
                              static_cast<std::int16_t>(walker->walkClass), 0);
    // The draw info holds a non-const block pointer, so it gets a local copy that lives until this
    // function returns.
    txeTextBlock blockCopy = block;
    txeDrawInfo info = InfoFor(pass, line, &blockCopy, start);
    info.boxAscent = style->ascent;
    const std::int32_t count = txeTrimSegment(document, walker, text, line->start, length);
    if (count > 0)
        style->styleProcs.drawText(document, walker, text, line->start, count, &info, txeExtraToSigned(line),
                                   pass.lineMode);
    // True only when invisibles are shown and the document is not printing. The hook receives the
    // untrimmed length, so it also covers the control character that txeTrimSegment dropped.
    if ((document->attributes & (kTxePrinting | kTxeShowInvisibles)) == kTxeShowInvisibles)
        document->hooks.DrawExtrasHook(document, walker, text, line->start, length, &info);
}

// The records of one visual line, [first, last], and its absolute start.
struct VisualLine {
    // Indexes into the block's records, both inclusive; start and end below are absolute text
    // offsets, with end exclusive.
    std::size_t first;
    std::size_t last;
    std::int32_t start;
    std::int32_t end;
};

// The records end either at the vector's size or at a closing entry with the end flags, which is
// not a line and must not be drawn.
bool IsRecord(const std::vector<txeLineRecord>& lines, std::size_t index)
{
    return index < lines.size() && lines[index].flags != kTxeEndRecordFlags;
}

VisualLine LineFrom(const std::vector<txeLineRecord>& lines, const txeTextBlock& block, std::size_t index)
{
    std::size_t end = index;
    while (IsRecord(lines, end + 1) && !(lines[end + 1].flags & kTxeLineFirst))
        ++end;
    return {index, end, block.start + lines[index].start,
            IsRecord(lines, end + 1) ? block.start + lines[end + 1].start : block.end};
}

// The line's rectangle in document coordinates, widened to its page-area rectangle so that erasing takes what an
// earlier, wider or differently aligned line left there.
txeRect LineRect(txeDocument* document, const std::vector<txeLineRecord>& lines, const VisualLine& line)
{
    // The records of one line can differ in height and position, so their union is taken before
    // the page-area rectangle widens it sideways. The height stays that of the records.
    txeRect rect = lines[line.first].bounds;
    for (std::size_t at = line.first + 1; at <= line.last; ++at)
        txeUnionRect(&rect, &lines[at].bounds, &rect);
    txeRect area;
    txeShapeRectAt(document, static_cast<std::int32_t>(lines[line.first].shapeIndex), nullptr, &area);
    rect.left = std::min(rect.left, area.left);
    rect.right = std::max(rect.right, area.right);
    return rect;
}

void DrawLine(Pass& pass, txeRunWalker* walker, const txeTextBlock& block, const std::uint8_t* text,
              std::vector<txeLineRecord>& lines, const VisualLine& line, const txeRect& rect)
{
    // Rows are noted before the rows-only return, so both kinds of pass report the same lines.
    AddRows(pass.paintedTop, pass.paintedBottom, rect.top, rect.bottom);
    pass.drewAny = true;
    if (pass.rowsOnly)
        return;
    txeDocument* document = pass.document;
    // The clip goes to the line's page before erasing, so the widened rectangle cannot wipe
    // anything outside that page.
    ClipToPage(pass, txePageOf(document, lines[line.first].shapeIndex));
    if (pass.erase)
        txeEraseRect(document->globals, &rect, nullptr, nullptr);
    for (std::size_t at = line.first; at <= line.last; ++at) {
        if (lines[at].flags & kTxeLineHidden)
            continue;
        // A record stores only its start, so its length runs to the next record or, for the last
        // one, to the end of the block.
        const std::int32_t next = IsRecord(lines, at + 1) ? lines[at + 1].start : block.end - block.start;
        DrawSegment(pass, walker, block, text, &lines[at], next - lines[at].start);
    }
    // The segments have moved the walker along the line; it goes back to the line's start so that
    // lineDrawn gets the paragraph and style found there.
    txeWalkSetOffset(walker, line.start);
    txeTextBlock blockCopy = block;
    txeDrawInfo info = InfoFor(pass, &lines[line.first], &blockCopy, line.start);
    if (document->inputMethod == kTxeNoMemory)
        walker->walkPar->parProcs.lineDrawn(document, walker, &lines[line.first], &info);
}

// Marks the rows between two document heights as painted.
void Painted(Pass& pass, std::int32_t top, std::int32_t bottom)
{
    // The heights may come in either order. Left and right only fill the rectangle, as just the
    // rows are used. The extra row added to the bottom means that even two equal heights note one
    // row.
    const txeRect rows = InView(pass, txeRect{std::min(top, bottom), pass.visible.left, std::max(top, bottom),
                                              pass.visible.right});
    AddRows(pass.paintedTop, pass.paintedBottom, rows.top, rows.bottom + 1);
}

// Moves the page frames on to the line: the gap above it is repainted when frames are drawn.
void FrameTo(Pass& pass, const txeLinePlace& place)
{
    // Without frames nothing is painted between lines, yet the place still advances so that the
    // end of the pass knows which line came last.
    if (!pass.frames) {
        pass.frame = place;
        return;
    }
    // With no earlier line known (negative index), the rows start at the line's own top instead of
    // at the previous bottom.
    Painted(pass, pass.frame.index >= 0 ? pass.frame.bottom : place.top, place.bottom);
    if (pass.rowsOnly)
        pass.frame = place;
    else
        txeDrawPageFrames(pass.document, &pass.document->drawingOrigin, &pass.frame, &place);
}

// Paints the page decorations between two document heights.
void PaintDecorations(Pass& pass, std::int32_t top, std::int32_t bottom)
{
    Painted(pass, top, bottom);
    txeDocument* document = pass.document;
    if (!pass.rowsOnly)
        txeDrawPageDecorations(document, &document->scaling, &document->drawingOrigin, 0, &top, 0, &bottom);
}

// Printing takes only lines that lie wholly on the page, so none is cut in half. On screen the
// slack counts: with the visible area ending at 100, a line with top 107 is still drawn (107 - 8 =
// 99), while one at 108 is not.
bool LineVisible(const Pass& pass, const txeRect& rect)
{
    if (pass.printing)
        return rect.top >= pass.visible.top && rect.bottom <= pass.visible.bottom;
    return rect.top - kLineSlack < pass.visible.bottom && rect.bottom + kLineSlack > pass.visible.top;
}

// Draws the block's visual lines from the first offset; the start of the line below the visible area that ended the
// pass (while printing, the first line not wholly on the page), or -1.
std::int32_t DrawBlockLines(Pass& pass, const txeTextBlock& block, std::int32_t first, std::int32_t last)
{
    txeDocument* document = pass.document;
    std::vector<txeLineRecord> lines = txeLineRecordsOf(block);
    txeMemoryUse<std::uint8_t> text(block.text);
    txeRunWalker walker;
    txeWalkBegin(document, block.start, &walker, txeWalkParagraphs::Walk);
    std::int32_t notReached = -1;
    for (std::size_t index = 0; IsRecord(lines, index);) {
        const VisualLine line = LineFrom(lines, block, index);
        // Advanced before the tests below, since several of them continue the loop and would
        // otherwise meet the same line again.
        index = line.last + 1;
        // The last offset is exclusive, except for an empty range.
        if (line.start > first && line.start >= last)
            break;
        const txeLinePlace place = PlaceOf(lines[line.first]);
        if (line.end < first || (line.end == first && line.end != block.end)) {
            pass.frame = place;
            continue;
        }
        const txeRect rect = InView(pass, LineRect(document, lines, line));
        // Lines further down are not examined after this one. While printing, a line that only
        // partly fits also stops here, and its start becomes the offset handed back.
        if (rect.top - kLineSlack >= pass.visible.bottom || (pass.printing && rect.bottom > pass.visible.bottom)) {
            notReached = line.start;
            break;
        }
        // Skipped lines still move the frame place, so the next line drawn repaints only the gap
        // directly above it.
        if (!LineVisible(pass, rect) || pass.lineMode == kTxeDrawNone) {
            pass.frame = place;
            continue;
        }
        DrawLine(pass, &walker, block, text.get(), lines, line, rect);
        FrameTo(pass, place);
    }
    txeWalkEnd(document, txeWalkParagraphs::Walk);
    return notReached;
}

// Where the page frames start: below the line before the first offset's block, or the page top for the first block.
txeLinePlace FrameBefore(txeDocument* document, std::int32_t blockIndex)
{
    if (blockIndex == 0)
        return {};
    txeTextBlock before;
    txeGetRecord(document->blocks, blockIndex - 1, &before);
    return PlaceOf(before.lastLineCopy);
}

// Repaints, through the page decorations, what the text used to cover below its new end.
void RepaintUncovered(Pass& pass, std::int32_t oldBottom)
{
    txeDocument* document = pass.document;
    const std::int32_t newBottom = document->lastBlockBottom;
    // Runs only when the text became shorter: an old bottom of 500 and a new one of 460 repaint
    // heights 460 to 500. Clean modes and printing skip the painting, but the new bottom is
    // remembered either way for the next pass.
    if (!pass.clean && newBottom < oldBottom)
        PaintDecorations(pass, newBottom, oldBottom);
    document->rememberedExtent[1] = newBottom;
}

// Lines the port's clip hides need not be drawn: an update of a few rows draws those alone.
void KeepToClip(txeRect& visible)
{
    const txeRegionRects clip = txeGraphics().Clip();
    // An empty list of clip rectangles leaves the visible area unchanged rather than hiding
    // everything.
    if (clip.empty())
        return;
    const txeShortRect shortBounds = txeRegionBounds(clip);
    txeRect bounds;
    txeShortToLongRect(&shortBounds, &bounds);
    // When the clip and the visible area do not meet, the result keeps its position and width but
    // gets zero height.
    if (!txeSectRect(&visible, &bounds, &visible))
        visible = txeRect{visible.top, visible.left, visible.top, visible.right};
}

bool IsCleanMode(txeDrawMode mode)
{
    return mode == kTxeDrawClean || mode == kTxeDrawCleanXor || mode == kTxeDrawEraseClean ||
           mode == kTxeDrawEraseCleanXor;
}

// The page's rectangle in the view.
txeRect PageInView(txeDocument* document, const txePoint& view, std::int32_t page)
{
    txePoint offset;
    // The offset is looked up by shape index, so the page number is first multiplied up to the
    // first rectangle of that page.
    txePageOffset(&offset, document, page * RectsPerPage(document->pageArea));
    txeRect rect;
    txeShapeBounds(&rect, document->pageArea);
    txeOffsetRect(&rect, offset.h + view.h, offset.v + view.v);
    txeScaleRect(&document->scaling, &view, &rect);
    return rect;
}

// The first of the pages whose rectangle in the view does not end above or left of the visible area: the pages follow
// one another down or across, so those that do come first.
std::int32_t FirstPageReaching(txeDocument* document, const txePoint& view, const txeRect& visible,
                               std::int32_t count)
{
    // A binary search, so long documents do not test each page. With ten pages of 100 rows from
    // row 0 and the visible top at 250, it tries pages 5, 2 and 1 and returns 2, whose bottom of
    // 300 is the first beyond 250. It returns count when no page reaches the area.
    std::int32_t low = 0;
    std::int32_t high = count;
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        const txeRect rect = PageInView(document, view, middle);
        if (rect.bottom <= visible.top || rect.right <= visible.left)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Draws the lines from first to last, where a negative last means the end of the text. Returns the
// offset at which drawing stopped below the visible area, or the text size when it was not cut
// short or drew nothing; while printing, a line that does not fit is returned even if nothing was
// drawn.
std::int32_t Redisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first, std::int32_t last,
                       txeMemory visibleArea, const txePoint* scrollDelta, txeDrawMode mode, txeCaretAfter caret,
                       Paint paint)
{
    const txeGraphicDevice savedDevice = document->device;
    if (device)
        document->device = *device;
    document->attributes &= ~kTxeChangedSinceDrawn;
    // Any layout this asks for has to be done before the blocks are measured against the visible
    // area.
    if (document->attributes2 & kTxeLayOutBeforeDrawing)
        txeUpdateDocumentHeight(document, txeLayOutLast::Yes);
    const txePoint savedOrigin = document->drawingOrigin;
    // The delta lasts for this call only; the saved origin is put back at the end.
    if (scrollDelta) {
        document->drawingOrigin.v -= scrollDelta->v;
        document->drawingOrigin.h -= scrollDelta->h;
    }
    const txeDrawMode given = mode == kTxeDrawDefault ? kTxeDrawOver : mode;
    // The offscreen modes draw their lines as the modes they stand for.
    const txeDrawMode drawn =
        given >= kTxeDrawOffscreen ? static_cast<txeDrawMode>(given - (kTxeDrawOffscreen - kTxeDrawOver)) : given;
    // The view is computed after the device and scroll changes above. With device origin 20,
    // drawing origin 50 and a delta of 30, the drawing origin becomes 20 and view.v is 0.
    Pass pass;
    pass.document = document;
    pass.view = {document->device.origin.v - document->drawingOrigin.v,
                 document->device.origin.h - document->drawingOrigin.h};
    pass.erase = drawn >= kTxeDrawErase && drawn <= kTxeDrawEraseCleanXor;
    pass.printing = (document->attributes & kTxePrinting) != 0;
    // Printing has no later repaint to leave the work to, so it paints even when the caller asked
    // for rows.
    pass.rowsOnly = paint == Paint::Rows && !pass.printing;
    pass.clean = IsCleanMode(given) || pass.printing;
    pass.frames = !pass.clean && !pass.erase && drawn != kTxeDrawNone;
    pass.lineMode = drawn == kTxeDrawNone ? kTxeDrawNone : pass.erase ? kTxeDrawClean : drawn;
    txeBeginDraw(document, nullptr);
    txeShapeBounds(&pass.visible, visibleArea ? visibleArea : document->visibleArea);
    if (document->attributes & kTxeVisibleScaled)
        txeScaleRect(&document->scaling, nullptr, &pass.visible);
    // The printed page is judged by its full area; narrowing it to the clip would change which
    // lines count as fitting.
    if (!pass.printing)
        KeepToClip(pass.visible);
    // Lines noted for a later repaint are not drawn over the caret.
    const bool hideCaret = (drawn == kTxeDrawOver || drawn == kTxeDrawErase) && !pass.printing && !pass.rowsOnly &&
                           document->selectionRangeCount == 0 && (document->attributes & kTxeCaretVisible);
    // A caret hidden here is shown again after drawing, whatever the caller chose for the caret.
    if (hideCaret)
        txeDrawCaret(document, kTxeCaretHide);
    if (given >= kTxeDrawOffscreen)
        document->hooks.OffscreenHook(document, 0, kTxeBeforeRedraw, nullptr, nullptr, 0);

    // With no text there may be no line to bring the background up to date, so the whole height of
    // the page area is repainted through the decorations.
    if (document->textSize == 0 && !pass.clean &&
        ((document->attributes & kTxeRepaintWhenEmpty) || given >= kTxeDrawOffscreen)) {
        txeRect area;
        txeShapeBounds(&area, document->pageArea);
        PaintDecorations(pass, area.top, area.bottom);
    }
    const std::int32_t to = last < 0 ? document->textSize : last;
    // Taken before the loop lays out blocks, because that can change the text's bottom; the larger
    // of the remembered and current values covers all that may still be on screen.
    const std::int32_t oldBottom = std::max(document->rememberedExtent[1], document->lastBlockBottom);
    std::int32_t result = document->textSize;
    std::int32_t blockIndex = 0;
    txeFindBlock(document, first, &blockIndex, txeLoadText::No);
    // The block array's use is given back here; the loop below takes it anew for each block and
    // lets it go before drawing.
    txeUnuseMemory(document->blocks);
    pass.frame = FrameBefore(document, blockIndex);
    txeTextBlock block{};
    bool reachedEnd = false;
    for (; blockIndex < txeGetRecordCount(document->blocks); ++blockIndex) {
        {
            // The block is built and its text loaded while the array is held, then copied out.
            // Drawing works from the copy, so the array is not held while the drawing procs and
            // hooks run.
            txeMemoryUse<txeTextBlock> blocks(document->blocks);
            txeBuildBlockLines(document, &blocks[blockIndex], nullptr, kTxeLayOutChanged);
            document->hooks.LoadBlockTextHook(document, &blocks[blockIndex]);
            block = blocks[blockIndex];
        }
        if (block.flags & kTxeBlockAllHidden)
            continue;
        const txeRect bounds = InView(pass, block.bounds);
        // This block and those after it lie below the visible area. Its start is returned only if
        // something was drawn; otherwise the result stays the text size.
        if (bounds.top - kLineSlack > pass.visible.bottom) {
            if (pass.drewAny)
                result = block.start;
            break;
        }
        reachedEnd = block.end >= to;
        // A block above the visible area has had its lines built but draws none; its last line
        // becomes the place from which the next gap is measured.
        if (bounds.bottom + kLineSlack < pass.visible.top) {
            pass.frame = PlaceOf(block.lastLineCopy);
            if (reachedEnd)
                break;
            continue;
        }
        // The first offset matters only in the block that holds it; later blocks start at their
        // own beginning. A block without loaded text draws no lines and does not end the pass.
        const std::int32_t notReached =
            block.text != kTxeNoMemory ? DrawBlockLines(pass, block, std::max(first, block.start), to) : -1;
        if (notReached >= 0) {
            result = pass.drewAny || pass.printing ? notReached : result;
            reachedEnd = false;
            break;
        }
        if (reachedEnd)
            break;
    }
    // What the text's last block holds below its last line, such as space after a paragraph; a range that ends
    // earlier leaves the lines below it alone.
    if (reachedEnd && to >= document->textSize && pass.drewAny && pass.frame.index >= 0)
        FrameTo(pass, {pass.frame.index, block.bounds.bottom, block.bounds.bottom});
    // The page clip has to go before the uncovered area and the caret are painted, as either may
    // lie outside the page drawn last.
    RestoreClip(pass);
    // RepaintUncovered compares the text's bottom with the old one, so the height is brought up to
    // date first.
    txeUpdateDocumentHeight(document, txeLayOutLast::No);
    if (drawn != kTxeDrawNone)
        RepaintUncovered(pass, oldBottom);
    if ((caret == txeCaretAfter::Show && !pass.printing) || hideCaret)
        txeDrawCaret(document, kTxeCaretShow);
    if (given >= kTxeDrawOffscreen)
        document->hooks.OffscreenHook(document, 0, kTxeAfterRedraw, nullptr, nullptr, 0);
    txeEndDraw(document, nullptr);
    // Merged into the document's range rather than replacing it, so rows from several redraws add
    // up until they are taken.
    if (drawn != kTxeDrawNone && !pass.printing)
        AddRows(document->redrawnTop, document->redrawnBottom, pass.paintedTop, pass.paintedBottom);
    document->attributes &= ~kTxeRepaintWhenEmpty;
    document->drawingOrigin = savedOrigin;
    if (device)
        document->device = savedDevice;
    return result;
}

// Draws the decorations of each page that meets the visible area, or of a single page when there
// is no page layout. It also refreshes the document's page count. With the none mode it returns at
// once, and extras that are due stay due.
void DrawPageExtras(txeDocument* document, txeGraphicDevice* device, const txePoint* scrollDelta,
                    txeMemory visibleArea, txeDrawMode mode, Paint paint)
{
    if (mode == kTxeDrawNone)
        return;
    // The default mode means erase here, whereas Redisplay takes it as drawing over.
    if (mode == kTxeDrawDefault)
        mode = kTxeDrawErase;
    const txeGraphicDevice savedDevice = document->device;
    if (device)
        document->device = *device;
    const txePoint savedOrigin = document->drawingOrigin;
    if (scrollDelta) {
        document->drawingOrigin.v -= scrollDelta->v;
        document->drawingOrigin.h -= scrollDelta->h;
    }
    txeBeginDraw(document, nullptr);
    txeRect visible;
    txeShapeBounds(&visible, visibleArea ? visibleArea : document->visibleArea);
    const bool printing = (document->attributes & kTxePrinting) != 0;
    if (!printing)
        KeepToClip(visible);
    const bool pages = PageLayout(document);
    const std::int32_t count = pages ? LastTextPage(document) + 1 : 1;
    document->pageCount = count;
    const txePoint origin = document->drawingOrigin;
    const txePoint view{document->device.origin.v - origin.v, document->device.origin.h - origin.h};
    // The search skips the pages above or left of the view. Without a page layout the single page
    // is visited without any visibility test.
    for (std::int32_t page = pages ? FirstPageReaching(document, view, visible, count) : 0; page < count; ++page) {
        const txeRect rect = PageInView(document, view, page);
        // Pages follow one another down or across, so the first one wholly beyond the area ends
        // the loop.
        if (pages && (rect.top >= visible.bottom || rect.left >= visible.right))
            break;
        if (pages && !txeSectRect(&rect, &visible, nullptr))
            continue;
        // Only the part of the page inside the visible rows is noted, so a tall page does not mark
        // rows off screen for repainting.
        if (!printing)
            AddRows(document->redrawnTop, document->redrawnBottom, std::max(rect.top, visible.top),
                    std::min(rect.bottom, visible.bottom));
        if (paint == Paint::Rows && !printing)
            continue;
        // The hook path differs in that it passes the mode on and marks the last page with -1.
        if (mode == kTxeDrawPageAreas)
            txeDrawPageAreas(document, document->pageArea, 1, page, &origin);
        else
            document->hooks.DrawPageAreaHook(document, document->pageArea, 1, page, &origin, mode,
                                             page == count - 1 ? -1 : 0);
    }
    txeEndDraw(document, nullptr);
    document->drawingOrigin = savedOrigin;
    if (device)
        document->device = savedDevice;
    document->attributes2 &= ~kTxePageExtrasDue;
}

std::int32_t UpdateDisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first, std::int32_t last,
                           txeMemory visibleArea, const txePoint* scrollDelta, txeDrawMode mode, txeCaretAfter caret,
                           Paint paint)
{
    // The extras flag is tested only after this call, so extras that become due during the
    // redisplay are drawn in the same update. Each of the two calls restores the origin, so both
    // get the same scroll delta and apply it once.
    const std::int32_t result =
        Redisplay(document, device, first, last, visibleArea, scrollDelta, mode, caret, paint);
    if (document->attributes2 & kTxePageExtrasDue)
        DrawPageExtras(document, device, scrollDelta, visibleArea, mode, paint);
    return result;
}

} // namespace

// Turns a shape index into a 0-based page by whole division: with 2 rectangles per page, index 5
// is on page 2. Without a page layout everything is on page 0.
std::int32_t txePageOf(const txeDocument* document, std::uint32_t shapeIndex)
{
    return PageLayout(document) ? static_cast<std::int32_t>(shapeIndex) / RectsPerPage(document->pageArea) : 0;
}

// Draws the text alone; page extras that are due stay due, unlike with txeUpdateDisplay.
std::int32_t txeRedisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first, std::int32_t last,
                          txeMemory visibleArea, const txePoint* scrollDelta, txeDrawMode mode, txeCaretAfter caret)
{
    return Redisplay(document, device, first, last, visibleArea, scrollDelta, mode, caret, Paint::Pixels);
}

std::int32_t txeUpdateDisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first,
                              std::int32_t last, txeMemory visibleArea, const txePoint* scrollDelta,
                              txeDrawMode mode, txeCaretAfter caret)
{
    return UpdateDisplay(document, device, first, last, visibleArea, scrollDelta, mode, caret, Paint::Pixels);
}

// Hands over the rows collected so far and resets both ends to 0, which AddRows treats as an empty
// range, so the same rows are not reported twice.
void txeTakeRedrawnRows(txeMemory handle, std::int32_t* top, std::int32_t* bottom)
{
    Document document(handle);
    *top = std::exchange(document->redrawnTop, 0);
    *bottom = std::exchange(document->redrawnBottom, 0);
}

// Affects only txeRedrawChange, which then notes the changed rows for the caller to repaint
// instead of painting them.
void txeSetEditRowsOnly(txeMemory handle, bool rowsOnly)
{
    Document(handle)->editRowsOnly = rowsOnly;
}

void txeRedrawChange(txeDocument* document, std::int32_t first, std::int32_t last, txeDrawMode mode)
{
    UpdateDisplay(document, nullptr, first, last, kTxeNoMemory, nullptr, txeEditingDrawMode(mode),
                  txeCaretAfter::Show, document->editRowsOnly ? Paint::Rows : Paint::Pixels);
}

// Displays a range, if asked with another page area for this call only. The page extras are drawn
// whether or not they are marked as due.
void txeDisplayRange(txeMemory handle, txeOffsetPair range, txeGraphicDevice* device, txeMemory visibleArea,
                     txeMemory pageArea, const txePoint* scrollDelta, txeDrawMode mode)
{
    Document document(handle);
    const txeMemory savedPage = document->pageArea;
    if (pageArea) {
        document->pageArea = pageArea;
        // The existing lines were laid out for the document's own page area, so the whole text is
        // invalidated and the redisplay lays it out for the substitute.
        txeInvalidateRange(document.get(), 0, document->textSize);
    }
    txeRedisplay(document.get(), device, range.start, range.end, visibleArea, scrollDelta, mode, txeCaretAfter::Show);
    txeDrawPageExtras(document.get(), device, scrollDelta, visibleArea, mode);
    if (pageArea) {
        document->pageArea = savedPage;
        // The lines now fit the substitute area, so they are invalidated a second time once the
        // document's own area is back; without this the next redraw would use the wrong layout.
        txeInvalidateRange(document.get(), 0, document->textSize);
        document->device.changeFlags |= kTxeDeviceLayoutChanged;
    }
}

void txeDisplay(txeMemory document, txeGraphicDevice* device, txeMemory visibleArea, txeMemory pageArea,
                const txePoint* scrollDelta, txeDrawMode mode)
{
    txeDisplayRange(document, txeOffsetPair{0, -1}, device, visibleArea, pageArea, scrollDelta, mode);
}

void txeDrawPageExtras(txeDocument* document, txeGraphicDevice* device, const txePoint* scrollDelta,
                       txeMemory visibleArea, txeDrawMode mode)
{
    DrawPageExtras(document, device, scrollDelta, visibleArea, mode, Paint::Pixels);
}

// Draws the decorations of one page chosen by the caller, without testing whether it is visible
// and without noting its rows. The last page gets the same -1 mark as in DrawPageExtras.
void txeDrawPageExtrasOf(txeDocument* document, std::int32_t page, txeDrawMode mode)
{
    if (mode == kTxeDrawNone)
        return;
    txeBeginDraw(document, nullptr);
    const std::int32_t lastPage = PageLayout(document) ? LastTextPage(document) : 0;
    const txePoint origin = document->drawingOrigin;
    document->hooks.DrawPageAreaHook(document, document->pageArea, 1, page, &origin,
                                     mode == kTxeDrawDefault ? kTxeDrawErase : mode, page == lastPage ? -1 : 0);
    txeEndDraw(document, nullptr);
}

void txeDrawPageAreas(txeDocument* document, txeMemory pageAreas, std::int32_t count, std::int32_t page,
                      const txePoint* origin)
{
    // A count below 1 is taken as 1. With 2 rectangles per page, a count of 1 and page 3, the
    // decorations cover rectangles 6 to 7; without a page layout they start at 0.
    const std::int32_t rects = RectsPerPage(pageAreas) * std::max(count, 1);
    const std::int32_t first = PageLayout(document) ? page * rects : 0;
    txeDrawPageDecorations(document, &document->scaling, origin, first, nullptr, first + rects - 1, nullptr);
}

void txeDrawPageFrames(txeDocument* document, const txePoint* origin, txeLinePlace* previous,
                       const txeLinePlace* current)
{
    const bool known = previous->index >= 0;
    // Two lines in the same rectangle with no space between them leave nothing to paint, so only
    // the place moves on. With a previous bottom of 40 and a current top of 52, the decorations
    // between 40 and 52 are painted.
    if (known && previous->index == current->index && current->top <= previous->bottom) {
        *previous = *current;
        return;
    }
    txeDrawPageDecorations(document, &document->scaling, origin, known ? previous->index : current->index,
                           known ? &previous->bottom : nullptr, current->index, &current->top);
    *previous = *current;
}

void txeScaleDrawRect(txeDocument* document, const txePoint* origin, txeDrawInfo* info)
{
    // A factor of 0 means the document is not scaled, so the info keeps its values.
    if (document->scaling.factor == 0)
        return;
    txePoint start{info->baseline, info->startX};
    txePoint end{info->endBaseline, info->endX};
    txeScalePoint(&document->scaling, origin, &start);
    txeScalePoint(&document->scaling, origin, &end);
    info->baseline = start.v;
    info->startX = start.h;
    info->endBaseline = end.v;
    info->endX = end.h;
    txeScaleRect(&document->scaling, origin, &info->rect);
}

// Opens the drawing bracket; a null device stands for the document's own. Each call needs a
// matching txeEndDraw with the same device, as the callers here do it.
void txeBeginDraw(txeDocument* document, txeGraphicDevice* device)
{
    document->hooks.DrawingBracketHook(document, kTxeBracketBegin, device ? device : &document->device,
                                       &document->backgroundColor);
}

void txeEndDraw(txeDocument* document, txeGraphicDevice* device)
{
    document->hooks.DrawingBracketHook(document, kTxeBracketEnd, device ? device : &document->device,
                                       &document->backgroundColor);
}

// The offset counts from the block's start. The top comes from the first record of the visual line
// and the bottom from its last, so a line of several records is measured as a whole.
void txeLineExtent(const txeTextBlock* block, std::int32_t localOffset, std::int32_t* top, std::int32_t* bottom)
{
    const std::vector<txeLineRecord> lines = txeLineRecordsOf(*block);
    const txeOffsetPair records = txeVisualLineRecords(*block, block->start + localOffset);
    *top = lines[static_cast<std::size_t>(records.start)].bounds.top;
    *bottom = lines[static_cast<std::size_t>(records.end)].bounds.bottom;
}

std::int32_t txeTrimSegment(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                            std::int32_t segmentStart, std::int32_t length)
{
    // A style with extra cluster space keeps its full length, and an empty segment is returned as
    // it is, which also avoids looking at a character before the segment.
    if (length <= 0 || walker->walkStyle->clusterExtra != 0)
        return length;
    // Classifies the segment's last byte: with segmentStart 10 and length 6 that is offset 15, and
    // if it is a control character the length becomes 5, so it is not drawn as a glyph.
    const std::uint32_t last = walker->walkStyle->styleProcs.charClass(document, walker, text, 0, 0,
                                                                       segmentStart + length,
                                                                       segmentStart + length - 1, kTxeClassControl);
    return (last & kTxeClassControl) ? length - 1 : length;
}

// Returns a copy, so callers can keep using the lines after the record memory is released. The
// closing entry is copied too, which is why loops over the result test IsRecord. A count of zero
// or less gives an empty vector.
std::vector<txeLineRecord> txeLineRecordsOf(const txeTextBlock& block)
{
    const std::int32_t count = txeGetRecordCount(block.lineRecords);
    std::vector<txeLineRecord> lines(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) {
        txeMemoryUse<txeLineRecord> records(block.lineRecords);
        std::copy(records.get(), records.get() + count, lines.begin());
    }
    return lines;
}
