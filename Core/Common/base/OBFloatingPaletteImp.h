// The platform's window under a floating palette. Rectangles have their origin at the top left of the main screen.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

class OBFloatingPaletteImp {
public:
    virtual ~OBFloatingPaletteImp() = default;

    virtual bool IsVisible() const = 0;
    virtual OBGenericRect<int> GetBounds() const = 0;
    // The new frame is kept at once, so it comes back at the next start.
    virtual void SetBounds(const OBGenericRect<int>& bounds) = 0;
    // The frame the window had when it was made.
    virtual OBGenericRect<int> GetInitialBounds() const = 0;
    // The usable part of the screen that shows the bounds, or of the main screen when none does.
    virtual OBGenericRect<int> GetScreenBounds(const OBGenericRect<int>& bounds) const = 0;
    // Showing also makes the window key.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void MakeKey() = 0;
    virtual bool IsKey() const = 0;
};
