/*
 * Draws a text engine document into a rectangle of the given graphics, and draws nothing when its
 * implementation is not an OBTxeGraphicsImp.
 */
#include "TxeText/Common/OBDrawTxeText.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/OBTxeGraphicsImp.h"
#include "TxeText/Common/OBTxeWrapper.h"
#include "TxeText/Common/StTxeGraphicsPort.h"

void OBDrawTxeText(OBGraphics& graphics, const OBTxeWrapper& text, const OBGenericRect<int>& rect)
{
    // Must stay a named local, so that it lives until the drawing is done.
    const StTxeGraphicsPort bound(text.EngineDocument(), graphics);
    if (auto* drawer = dynamic_cast<OBTxeGraphicsImp*>(graphics.GetImp()))
        drawer->DrawDocument(text.EngineDocument(), rect);
}
