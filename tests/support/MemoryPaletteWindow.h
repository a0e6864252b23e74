// A palette's window kept in memory, on one screen.
#pragma once

#include "Core/Common/base/OBFloatingPaletteImp.h"

// Plain members stand in for the window: SetBounds stores exactly what GetBounds returns, with no
// clamping to the screen, and the same screen rectangle comes back whatever bounds are asked
// about.
class MemoryPaletteWindow : public OBFloatingPaletteImp {
public:
    MemoryPaletteWindow(OBGenericRect<int> bounds, OBGenericRect<int> screen) : mBounds(bounds), mScreen(screen) {}

    bool IsVisible() const override { return mVisible; }
    OBGenericRect<int> GetBounds() const override { return mBounds; }
    void SetBounds(const OBGenericRect<int>& bounds) override { mBounds = bounds; }
    OBGenericRect<int> GetInitialBounds() const override { return {}; }
    OBGenericRect<int> GetScreenBounds(const OBGenericRect<int>&) const override { return mScreen; }
    // Showing also makes the window key and hiding gives that up, while MakeKey leaves visibility
    // alone.
    void Show() override { mVisible = mKey = true; }
    void Hide() override { mVisible = mKey = false; }
    void MakeKey() override { mKey = true; }
    bool IsKey() const override { return mKey; }

    OBGenericRect<int> mBounds;
    OBGenericRect<int> mScreen;
    bool mVisible = false;
    bool mKey = false;
};
