/*
 * Shows, hides and places a floating window through its platform part, and stores its visibility
 * as a preference. Show first corrects the frame, then shows the window, then saves; SetShown goes
 * through the same Show and Hide. The frame is corrected one axis at a time, in whole pixels.
 */
#include "Core/Common/base/OBFloatingPalette.h"

#include "Core/Common/prefs/OBPreference.h"

#include <algorithm>

namespace {

// One axis of a palette lying wholly off the screen: back at the near edge, or as far in as it fits.
int PlaceOnAxis(int start, int length, int screenStart, int screenLength)
{
    if (start < screenStart)
        return screenStart;
    // On a screen from 0 to 1440, a start of 2000 with length 300 becomes 1140.
    if (start >= screenStart + screenLength)
        return screenStart + std::max(0, screenLength - length);
    return start;
}

// Pulls the far edge back onto the screen, narrowing what is longer than the screen.
void PullInFarEdge(int& start, int& length, int screenStart, int screenLength)
{
    // For a screen from 0 to 1440, start 100 and length 1600 become start 0 and length 1440.
    if (start + length <= screenStart + screenLength)
        return;
    length = std::min(length, screenLength);
    start = screenStart + screenLength - length;
}

} // namespace

OBFloatingPalette::OBFloatingPalette(std::unique_ptr<OBFloatingPaletteImp> imp) : mImp(std::move(imp)) {}

void OBFloatingPalette::Show()
{
    ConstrainToScreen();
    mImp->Show();
    // Saved last, because SaveVisibility asks the window for its present state.
    SaveVisibility();
}

void OBFloatingPalette::Hide()
{
    mImp->Hide();
    SaveVisibility();
}

void OBFloatingPalette::SaveVisibility()
{
    OBPreference().SetBool(GetVisibilityKey(), IsVisible());
}

void OBFloatingPalette::SetShown(bool shown)
{
    if (shown)
        Show();
    else
        Hide();
}

void OBFloatingPalette::ConstrainToScreen()
{
    const OBGenericRect<int> bounds = GetBounds();
    const OBGenericRect<int> screen = mImp->GetScreenBounds(bounds);
    // With no screen area to fit into, the size is kept and the palette goes to the origin.
    if (screen.IsEmpty()) {
        SetBounds({0, 0, bounds.mDimension.mWidth, bounds.mDimension.mHeight});
        return;
    }
    int x = bounds.Left();
    int y = bounds.Top();
    int width = bounds.mDimension.mWidth;
    int height = bounds.mDimension.mHeight;
    // A partly visible palette only has its near edges brought in; the far edges are handled below
    // for both cases.
    if (bounds.Intersects(screen)) {
        y = std::max(y, screen.Top());
        x = std::max(x, screen.Left());
    } else {
        x = PlaceOnAxis(x, width, screen.Left(), screen.mDimension.mWidth);
        y = PlaceOnAxis(y, height, screen.Top(), screen.mDimension.mHeight);
    }
    PullInFarEdge(x, width, screen.Left(), screen.mDimension.mWidth);
    PullInFarEdge(y, height, screen.Top(), screen.mDimension.mHeight);
    const OBGenericRect<int> placed(x, y, x + width, y + height);
    if (placed != bounds)
        SetBounds(placed);
}
