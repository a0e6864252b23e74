/*
 * Adapts the engine's layout and drawing to the styled text that owns a document. The engine calls
 * a hook with the document, OBTxeTextOf finds the owning text, and the hook combines that text's
 * settings with the default work. The line hook corrects the default's result, the invisibles hook
 * wraps the default in another colour, the shift hook runs it last, and the page hook paints in
 * its place. The lookup shares one remembered owner, which OBForgetTxeTextOwner must clear before
 * that owner's memory can be reused.
 */
#include "TxeText/Common/text/OBTxeTextHooks.h"

#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeShape.h"

#include <algorithm>

namespace {

// The hooks below call on through this table, so it must not be the one given to
// OBInstallTxeTextHooks: a hook would then call itself without end.
const txeHookTable& EngineHooks(const txeDocument* document)
{
    return document->globals->defaultHooks;
}

// The hooks ask for the text on every line built: the last owner found to be a text is remembered, so that the
// cast is made once an owner rather than once a line.
struct OwnerText {
    const void* owner = nullptr;
    OBTxeText* text = nullptr;
};
// Holds successful casts only, keyed by address. A stale entry would hand out a dangling text if a
// new owner came to lie at the same address.
OwnerText sLastOwnerText;

} // namespace

txeRect OBTxePageInView(txeDocument* document, txeMemory pageAreas, std::int32_t pageIndex)
{
    txeRect page;
    txeShapeBounds(&page, pageAreas);
    // One record of the shape is not counted as a rectangle. With three records a page has two
    // rectangles, so page 4 starts at rectangle 8; the minimum of one keeps the index meaningful
    // for a smaller shape.
    const std::int32_t rectsPerPage = std::max(txeGetRecordCount(pageAreas) - 1, 1);
    txePoint pageOffset;
    txePageOffset(&pageOffset, document, pageIndex * rectsPerPage);
    const txePoint view{document->device.origin.v - document->drawingOrigin.v,
                        document->device.origin.h - document->drawingOrigin.h};
    txeOffsetRect(&page, pageOffset.h + view.h, pageOffset.v + view.v);
    txeScaleRect(&document->scaling, &view, &page);
    return page;
}

OBTxeText* OBTxeTextOf(txeDocument* document)
{
    if (document->owner == nullptr)
        return nullptr;
    if (document->owner == sLastOwnerText.owner)
        return sLastOwnerText.text;
    // Only wrappers put themselves in a document's owner reference.
    auto* text = dynamic_cast<OBTxeText*>(static_cast<OBTxeWrapper*>(document->owner));
    if (text != nullptr)
        sLastOwnerText = {document->owner, text};
    return text;
}

void OBForgetTxeTextOwner(const void* owner)
{
    if (sLastOwnerText.owner == owner)
        sLastOwnerText = {};
}

void OBTxeTextLineHook(txeDocument* document, txeLayoutState* state, txeLineRecord* first, std::int32_t count,
                       txeRect* line, txeParRecord* paragraph)
{
    // The default runs first because the change below is added to the bounds it is given to fill.
    EngineHooks(document).LineBuiltHook(document, state, first, count, line, paragraph);
    const OBTxeText* text = OBTxeTextOf(document);
    if (!text)
        return;
    // Only negative leading counts here: leading -2 with an adjustment of 3 gives 1, while leading
    // 5 with the same adjustment gives 3.
    const std::int32_t change =
        std::min(paragraph->leading, 0) + OBLeadingAdjustment(text->DocumentLeading());
    if (change == 0)
        return;
    // The records and the line grow or shrink by the same amount at the bottom, so they stay
    // aligned while their tops keep their places.
    for (std::int32_t index = 0; index < count; ++index)
        first[index].bounds.bottom += change;
    line->bottom += change;
}

void OBTxeTextInvisiblesHook(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                             std::int32_t start, std::int32_t length, txeDrawInfo* info)
{
    const OBTxeText* owner = OBTxeTextOf(document);
    if (!owner) {
        EngineHooks(document).DrawExtrasHook(document, walker, text, start, length, info);
        return;
    }
    txePlatformGraphics& graphics = txeGraphics();
    const txeColor saved = graphics.ForeColor();
    graphics.SetForeColor(OBToTxeColor(owner->InvisiblesColor()));
    EngineHooks(document).DrawExtrasHook(document, walker, text, start, length, info);
    graphics.SetForeColor(saved);
}

void OBTxeTextPageHook(txeDocument* document, txeMemory pageAreas, std::int32_t count, std::int32_t pageIndex,
                       const txePoint* origin, std::int16_t drawMode, std::int32_t lastPage)
{
    if (!OBTxeTextOf(document)) {
        EngineHooks(document).DrawPageAreaHook(document, pageAreas, count, pageIndex, origin, drawMode, lastPage);
        return;
    }
    // A text drawn into another's page, as a header is, has no surface of its own: around its page lies the other's.
    if ((document->attributes & kTxePrinting) || !OBTxeTextOf(document)->PaintSurface().HasWindow())
        return;
    txeRect visible;
    txeShapeBounds(&visible, document->visibleArea);
    const txeRect page = OBTxePageInView(document, pageAreas, pageIndex);
    // Cutting one rectangle out of another leaves at most four.
    txeRect pieces[4];
    int pieceCount = txeRectIsEmpty(&page) ? 0 : txeRectDifference(&visible, &page, pieces);
    if (pieceCount == 0) {
        // No page in view: everything visible lies outside it.
        pieces[0] = visible;
        pieceCount = 1;
    }
    for (int index = 0; index < pieceCount; ++index) {
        if (txeRectIsEmpty(&pieces[index]))
            continue;
        txeShortRect rect;
        txeLongToShortRect(&pieces[index], nullptr, &rect);
        txeGraphics().FillRect(rect, document->backgroundColor);
    }
}

void OBTxeTextShiftHook(txeDocument* document, std::int32_t offset, std::int32_t delta)
{
    if (OBTxeText* text = OBTxeTextOf(document)) {
        // The text and the text processors hear of the shift before the engine's own hook runs,
        // which happens with or without an owner.
        text->TextChanged(offset, delta);
        OBTextProcessorRegistry::Instance().TextChanged(text, offset, delta);
    }
    EngineHooks(document).OffsetsShiftedHook(document, offset, delta);
}

void OBInstallTxeTextHooks(txeHookTable* hooks)
{
    hooks->LineBuiltHook = OBTxeTextLineHook;
    hooks->DrawExtrasHook = OBTxeTextInvisiblesHook;
    hooks->DrawPageAreaHook = OBTxeTextPageHook;
    hooks->OffsetsShiftedHook = OBTxeTextShiftHook;
}
