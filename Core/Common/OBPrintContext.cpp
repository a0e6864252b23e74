/*
 * Gives out the implementation's graphics after setting their origin to the paper origin.
 */
#include "Core/Common/OBPrintContext.h"

OBGraphics OBPrintContext::GetGraphics()
{
    OBGraphics graphics = mImp->GetGraphics();
    graphics.SetOrigin(GetPaperOrigin());
    return graphics;
}
