// Draws a text's engine document through any graphics.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

class OBGraphics;
class OBTxeWrapper;

// Draws nothing through a graphics that cannot draw engine documents.
void OBDrawTxeText(OBGraphics& graphics, const OBTxeWrapper& text, const OBGenericRect<int>& rect);
