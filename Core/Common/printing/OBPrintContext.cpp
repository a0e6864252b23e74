/*
 * Moves the origin of each graphics handed out to the sheet's corner.
 */
#include "Core/Common/printing/OBPrintContext.h"

OBGraphics OBPrintContext::GetGraphics()
{
    OBGraphics graphics = mImp->GetGraphics();
    graphics.SetOrigin(GetPaperOrigin());
    return graphics;
}
