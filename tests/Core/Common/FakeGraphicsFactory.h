// A graphics factory for tests: screens and desktop set by hand, nothing drawn or measured.
#pragma once

#include "Core/Common/graphics/OBGraphicsFactory.h"

#include <vector>

// Every screen answers the same bounds for either area; everything else is out of reach.
class FakeGraphicsFactory : public OBGraphicsFactory {
public:
    // Left empty, there are no displays: the count is 0 and each index asked for gives the default
    // rectangle.
    std::vector<OBGenericRect<int>> mScreens;
    OBGenericRect<int> mDesktop;

    // There is nothing behind the pointer, so code under test may ask for a graphics object but
    // must not draw with it. The paint surfaces below are null in the same way.
    std::unique_ptr<OBGraphicsImp> NewGraphicsImp() override { return nullptr; }
    int GetDepthForRect(const OBGenericRect<int>&) override { return 1; }
    int GetDisplayCount() override { return static_cast<int>(mScreens.size()); }
    OBGenericRect<int> GetDisplayBounds(int index, OBScreenArea) override
    {
        // The count is checked first, so with two screens index 2 gives a default rectangle and
        // does not read past the list. The index is expected to be zero or more.
        return index < GetDisplayCount() ? mScreens[static_cast<std::size_t>(index)] : OBGenericRect<int>();
    }
    OBFontMetrics GetFontMetrics(const OBFontSpec&) override { return {}; }
    OBGenericRect<int> GetDesktopBounds(OBDesktopArea) override { return mDesktop; }
    OBGenericDimension<int> GetTextDimension(const std::string&, const OBFontSpec&) override { return {}; }
    OBGenericDimension<int> GetTextBoxDimension(const std::string&, const OBFontSpec&, const OBGenericRect<int>&) override
    {
        return {};
    }
    // The text comes back whole whatever width is asked for, in keeping with the measuring calls
    // above, which give each text the same default size.
    std::string TruncateText(const std::string& text, int, const OBFontSpec&, OBTruncation) override { return text; }
    std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface() override { return nullptr; }
    std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface(OBSurfaceWindow*, OBSurfacePane*, const OBGenericRect<int>&, const OBGenericPoint<int>&,
                                                       double) override
    {
        return nullptr;
    }
};
