/*
 * Binds the text's engine document to the graphics for the length of the call, then has the
 * graphics' implementation draw it if it is the engine's kind.
 */
#include "TxeText/Common/text/OBDrawTxeText.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/text/OBTxeGraphicsImp.h"
#include "TxeText/Common/text/OBTxeWrapper.h"
#include "TxeText/Common/text/StTxeGraphicsPort.h"

void OBDrawTxeText(OBGraphics& graphics, const OBTxeWrapper& text, const OBGenericRect<int>& rect)
{
    const StTxeGraphicsPort bound(text.EngineDocument(), graphics);
    if (auto* drawer = dynamic_cast<OBTxeGraphicsImp*>(graphics.GetImp()))
        drawer->DrawDocument(text.EngineDocument(), rect);
}
