#include "text-engine/txeRedisplay.h"

#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeCaret.h"
#include "text-engine/txeDrawClip.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <vector>

namespace {

using Document = txeMemoryUse<txeDocument>;

constexpr std::int32_t kLineSlack = 8;
constexpr std::uint32_t kControlClass = 0x40;

struct Pass {
    txeDocument* document;
    txePoint view;
    txeRect visible;
    std::int16_t lineMode;
    bool erase;
    bool clean;
    bool printing;
    bool drewAny = false;
};

bool LineVisible(const Pass& pass, const txeRect& rect)
{
    if (pass.printing)
        return rect.top >= pass.visible.top && rect.bottom <= pass.visible.bottom;
    return rect.top - kLineSlack <= pass.visible.bottom && rect.bottom + kLineSlack >= pass.visible.top;
}

void DrawSegment(Pass& pass, txeRunWalker* walker, const txeTextBlock& block, const std::uint8_t* text,
                 txeLineRecord* line, std::int32_t length)
{
    txeDocument* document = pass.document;
    const std::int32_t start = block.start + line->start;
    txeWalkSetOffset(walker, start);
    txeStyleRecord* style = walker->walkStyle;
    style->styleProcs.setPort(document, style, walker->walkFont, &walker->walkScratchStyle,
                              static_cast<std::int16_t>(walker->walkClass), 0);
    txeTextBlock blockCopy = block;
    txeDrawInfo info{line->bounds.bottom - line->baseline + pass.view.v, line->bounds.left + pass.view.h, 0, 0,
                     start, style->ascent, line, &blockCopy};
    const std::int32_t count = txeTrimSegment(document, walker, text, line->start, length);
    if (count > 0)
        style->styleProcs.drawText(document, walker, text, line->start, count, &info, txeExtraToSigned(line),
                                   pass.lineMode);
    if ((document->attributes & (kTxePrinting | kTxeShowInvisibles)) == kTxeShowInvisibles)
        document->hooks.DrawExtrasHook(document, walker, text, line->start, length, &info);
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
    for (std::size_t index = 0; index < lines.size() && lines[index].flags != kTxeEndRecordFlags;) {
        std::size_t end = index;
        while (end + 1 < lines.size() && lines[end + 1].flags != kTxeEndRecordFlags &&
               !(lines[end + 1].flags & kTxeLineFirst))
            ++end;
        const std::int32_t lineStart = block.start + lines[index].start;
        const std::int32_t lineEnd =
            end + 1 < lines.size() && lines[end + 1].flags != kTxeEndRecordFlags ? block.start + lines[end + 1].start
                                                                                  : block.end;
        // The last offset is exclusive, except for an empty range.
        if (lineStart > first && lineStart >= last)
            break;
        if (lineEnd < first || (lineEnd == first && lineEnd != block.end)) {
            index = end + 1;
            continue;
        }
        txeRect rect = lines[index].bounds;
        for (std::size_t at = index + 1; at <= end; ++at)
            txeUnionRect(&rect, &lines[at].bounds, &rect);
        txeOffsetRect(&rect, pass.view.h, pass.view.v);
        if (rect.top - kLineSlack > pass.visible.bottom || (pass.printing && rect.bottom > pass.visible.bottom)) {
            notReached = lineStart;
            break;
        }
        if (LineVisible(pass, rect) && pass.lineMode != kTxeDrawNone) {
            if (pass.erase)
                txeEraseRect(document->globals, &rect, nullptr, nullptr);
            for (std::size_t at = index; at <= end; ++at) {
                if (lines[at].flags & kTxeLineHidden)
                    continue;
                const std::int32_t next = at + 1 < lines.size() && lines[at + 1].flags != kTxeEndRecordFlags
                                              ? lines[at + 1].start
                                              : block.end - block.start;
                DrawSegment(pass, &walker, block, text.get(), &lines[at], next - lines[at].start);
            }
            txeWalkSetOffset(&walker, lineStart);
            txeTextBlock blockCopy = block;
            txeDrawInfo info{lines[index].bounds.bottom - lines[index].baseline + pass.view.v,
                             lines[index].bounds.left + pass.view.h, 0, 0, lineStart, 0, &lines[index], &blockCopy};
            if (document->inputMethod == kTxeNoMemory)
                walker.walkPar->parProcs.lineDrawn(document, &walker, &lines[index], &info);
            pass.drewAny = true;
        }
        index = end + 1;
    }
    txeWalkEnd(document, txeWalkParagraphs::Walk);
    return notReached;
}

// Repaints, through the page decorations, what the text used to cover below its new end.
void RepaintUncovered(Pass& pass, std::int32_t oldBottom)
{
    txeDocument* document = pass.document;
    const std::int32_t newBottom = document->lastBlockBottom;
    if (!pass.clean && newBottom < oldBottom)
        txeDrawPageDecorations(document, &document->scaling, &document->drawingOrigin, 0, &newBottom, 0, &oldBottom);
    document->rememberedExtent[1] = newBottom;
}

} // namespace

std::int32_t txeRedisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first, std::int32_t last,
                          txeMemory visibleArea, const txePoint* scrollDelta, std::int16_t mode, bool caret)
{
    const txeGraphicDevice savedDevice = document->device;
    if (device)
        document->device = *device;
    document->attributes &= ~kTxeChangedSinceDrawn;
    if (document->attributes2 & kTxeLayOutBeforeDrawing)
        txeUpdateDocumentHeight(document, true);
    const txePoint savedOrigin = document->drawingOrigin;
    if (scrollDelta) {
        document->drawingOrigin.v -= scrollDelta->v;
        document->drawingOrigin.h -= scrollDelta->h;
    }
    Pass pass{document,
              {document->device.origin.v - document->drawingOrigin.v,
               document->device.origin.h - document->drawingOrigin.h},
              {},
              mode >= 8 ? static_cast<std::int16_t>(mode - 6) : mode,
              false,
              false,
              (document->attributes & kTxePrinting) != 0};
    txeBeginDraw(document, nullptr);
    txeShapeBounds(&pass.visible, visibleArea ? visibleArea : document->visibleArea);
    const std::int16_t drawn = pass.lineMode == kTxeDrawDefault ? kTxeDrawOver : pass.lineMode;
    pass.clean = drawn == 3 || drawn == 4 || drawn == 6 || drawn == 7 || pass.printing;
    pass.erase = drawn >= kTxeDrawErase && drawn <= 7;
    pass.lineMode = drawn == kTxeDrawNone ? kTxeDrawNone : pass.erase ? kTxeDrawClean : drawn;
    const bool hideCaret = (drawn == kTxeDrawOver || drawn == kTxeDrawErase) && !pass.printing &&
                           document->selectionRangeCount == 0 && (document->attributes & kTxeCaretVisible);
    if (hideCaret)
        txeDrawCaret(document, kTxeCaretHide);
    if (mode >= kTxeDrawOffscreen)
        document->hooks.OffscreenHook(document, 0, 0, nullptr, nullptr, 0);

    if (document->textSize == 0 && !pass.clean &&
        ((document->attributes & kTxeRepaintWhenEmpty) || mode >= kTxeDrawOffscreen)) {
        txeRect area;
        txeShapeBounds(&area, document->pageArea);
        txeDrawPageDecorations(document, &document->scaling, &document->drawingOrigin, 0, &area.top, 0,
                               &area.bottom);
    }
    const std::int32_t to = last < 0 ? document->textSize : last;
    const std::int32_t oldBottom = std::max(document->rememberedExtent[1], document->lastBlockBottom);
    std::int32_t result = document->textSize;
    std::int32_t blockIndex = 0;
    txeFindBlock(document, first, &blockIndex, txeLoadText::No);
    txeUnuseMemory(document->blocks);
    for (; blockIndex < txeGetRecordCount(document->blocks); ++blockIndex) {
        txeTextBlock block;
        {
            txeMemoryUse<txeTextBlock> blocks(document->blocks);
            txeBuildBlockLines(document, &blocks[blockIndex], nullptr, 0);
            document->hooks.LoadBlockTextHook(document, &blocks[blockIndex]);
            block = blocks[blockIndex];
        }
        if (block.flags & kTxeBlockAllHidden)
            continue;
        txeRect bounds = block.bounds;
        txeOffsetRect(&bounds, pass.view.h, pass.view.v);
        if (bounds.top - kLineSlack > pass.visible.bottom) {
            if (pass.drewAny)
                result = block.start;
            break;
        }
        if (bounds.bottom + kLineSlack < pass.visible.top) {
            if (block.end >= to)
                break;
            continue;
        }
        const std::int32_t notReached =
            block.text != kTxeNoMemory ? DrawBlockLines(pass, block, std::max(first, block.start), to) : -1;
        if (notReached >= 0) {
            result = pass.drewAny || pass.printing ? notReached : result;
            break;
        }
        if (block.end >= to)
            break;
    }
    txeUpdateDocumentHeight(document, false);
    if (drawn != kTxeDrawNone)
        RepaintUncovered(pass, oldBottom);
    if (caret && !pass.printing) {
        txeDrawCaret(document, kTxeCaretShow);
    } else if (hideCaret) {
        txeDrawCaret(document, kTxeCaretShow);
    }
    if (mode >= kTxeDrawOffscreen)
        document->hooks.OffscreenHook(document, 0, 1, nullptr, nullptr, 0);
    txeEndDraw(document, nullptr);
    document->attributes &= ~kTxeRepaintWhenEmpty;
    document->drawingOrigin = savedOrigin;
    if (device)
        document->device = savedDevice;
    return result;
}

std::int32_t txeUpdateDisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first,
                              std::int32_t last, txeMemory visibleArea, const txePoint* scrollDelta,
                              std::int16_t mode, bool caret)
{
    const std::int32_t result = txeRedisplay(document, device, first, last, visibleArea, scrollDelta, mode, caret);
    if (document->attributes2 & kTxePageExtrasDue)
        txeDrawPageExtras(document, device, scrollDelta, visibleArea, mode);
    return result;
}

void txeRedrawChange(txeDocument* document, std::int32_t first, std::int32_t last, std::int16_t mode)
{
    txeUpdateDisplay(document, nullptr, first, last, kTxeNoMemory, nullptr,
                     mode == kTxeDrawDefault ? kTxeDrawErase : mode, true);
}

void txeDisplayRange(txeMemory handle, txeOffsetPair range, txeGraphicDevice* device, txeMemory visibleArea,
                     txeMemory pageArea, const txePoint* scrollDelta, std::int16_t mode)
{
    Document document(handle);
    const txeMemory savedPage = document->pageArea;
    if (pageArea) {
        document->pageArea = pageArea;
        txeInvalidateRange(document.get(), 0, document->textSize);
    }
    txeRedisplay(document.get(), device, range.start, range.end, visibleArea, scrollDelta, mode, true);
    txeDrawPageExtras(document.get(), device, scrollDelta, visibleArea, mode);
    if (pageArea) {
        document->pageArea = savedPage;
        txeInvalidateRange(document.get(), 0, document->textSize);
        document->device.changeFlags |= kTxeDeviceLayoutChanged;
    }
}

void txeDisplay(txeMemory document, txeGraphicDevice* device, txeMemory visibleArea, txeMemory pageArea,
                const txePoint* scrollDelta, std::int16_t mode)
{
    txeDisplayRange(document, txeOffsetPair{0, -1}, device, visibleArea, pageArea, scrollDelta, mode);
}

void txeDrawPageExtras(txeDocument* document, txeGraphicDevice* device, const txePoint* scrollDelta,
                       txeMemory visibleArea, std::int16_t mode)
{
    if (mode == kTxeDrawNone)
        return;
    const txeGraphicDevice savedDevice = document->device;
    if (device)
        document->device = *device;
    const txePoint savedOrigin = document->drawingOrigin;
    if (scrollDelta) {
        document->drawingOrigin.v -= scrollDelta->v;
        document->drawingOrigin.h -= scrollDelta->h;
    }
    txeBeginDraw(document, nullptr);
    (void)visibleArea;
    const txePoint origin = document->drawingOrigin;
    document->hooks.DrawPageAreaHook(document, document->pageArea, 1, 0, &origin, mode, -1);
    txeEndDraw(document, nullptr);
    document->drawingOrigin = savedOrigin;
    if (device)
        document->device = savedDevice;
    document->attributes2 &= ~kTxePageExtrasDue;
}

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
    if (length <= 0 || walker->walkStyle->styleAux1 != 0)
        return length;
    const std::uint32_t last = walker->walkStyle->styleProcs.charClass(document, walker, text, 0, 0,
                                                                       segmentStart + length,
                                                                       segmentStart + length - 1, kControlClass);
    return (last & kControlClass) ? length - 1 : length;
}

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
