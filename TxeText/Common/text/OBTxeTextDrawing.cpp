// Drawing a styled text into the port of its surface or of any graphics.
#include "TxeText/Common/text/OBTxeText.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "TxeText/Common/text/StDrawPreparation.h"
#include "TxeText/Common/text/StHideSelection.h"
#include "TxeText/Common/text/StTxeGraphicsPort.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeShape.h"

namespace {

// Erases the bounding rectangle of the visible area, which for a shape that is no rectangle covers
// more than the shape. The memory use keeps the document record reachable until the drawing has
// ended.
void EraseVisible(txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    txeRect visible;
    txeShapeBounds(&visible, document->visibleArea);
    txeBeginDraw(document.get(), nullptr);
    txeEraseRect(document->globals, &visible, nullptr, nullptr);
    txeEndDraw(document.get(), nullptr);
}

} // namespace

// The preparation is declared first so that it is destroyed last, after the graphics made under
// it.
void OBTxeText::Draw()
{
    const StDrawPreparation preparation(mDrawPrepMgr);
    OBGraphics graphics = NewGraphics();
    DrawOn(graphics);
}

void OBTxeText::DrawOn(OBGraphics& graphics)
{
    // The caret and the highlight are inverted into the port: erasing under them and inverting again would leave
    // them drawn where they were, or not at all.
    const StHideSelection hidden(*this);
    DrawContent(graphics);
}

// The port is bound before anything is painted, since the engine calls take the document and not
// the graphics. The order is back to front: background, text, then the extras, which the erase
// would otherwise wipe out.
void OBTxeText::DrawContent(OBGraphics& graphics)
{
    const StTxeGraphicsPort bound(EngineDocument(), graphics);
    EraseBackground(graphics);
    txeDisplay(EngineDocument(), nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawErase);
    DrawExtras(graphics);
}

// Does not use the graphics: the engine erases through the document, so a caller must have bound
// the port, as DrawContent does.
void OBTxeText::EraseBackground(OBGraphics&)
{
    EraseVisible(EngineDocument());
}

bool OBTxeText::DrawPage(OBGraphics&, std::int32_t, const OBGenericRect<int>&, bool)
{
    return false;
}

// Both rows start at 0, so an engine that reports nothing gives the default range. Rows 10 and 30
// give 10 to 30.
OBGenericRange<int> OBTxeText::TakeRedrawnRows()
{
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    txeTakeRedrawnRows(EngineDocument(), &top, &bottom);
    return bottom > top ? OBGenericRange<int>(top, bottom) : OBGenericRange<int>();
}

void OBTxeText::SetEditRowsOnly(bool rowsOnly)
{
    txeSetEditRowsOnly(EngineDocument(), rowsOnly);
}

void OBTxeText::InvalidateAll()
{
    NotifyWillChange();
    mPaintSurface.Invalidate(SurfaceBounds());
}

// Each call makes a new graphics for the engine document, so settings made on one are not kept
// here for the next.
OBGraphics OBTxeText::NewGraphics() const
{
    return OBGraphics(OBTxeFactory::Get().CreateTxeGraphics(EngineDocument()));
}

OBGraphics OBTxeText::GetGraphics()
{
    return NewGraphics();
}

void OBTxeText::InvalidateView()
{
    InvalidateAll();
}
