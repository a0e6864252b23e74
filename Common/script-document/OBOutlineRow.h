// One scene as a row of a printed outline: how tall it is and how it draws.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

class OBGraphics;

class OBOutlineRow {
public:
    virtual ~OBOutlineRow() = default;
    virtual int GetHeight() = 0;
    virtual void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) = 0;
};
