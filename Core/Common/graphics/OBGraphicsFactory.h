// Makes drawing implementations and paint surfaces for the platform, and answers the drawing
// questions that need no particular port: screens, font metrics and text extents.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/graphics/OBGraphicsImp.h"
#include "Core/Common/graphics/OBPaintSurface.h"

#include <memory>
#include <string>

enum class OBScreenArea { Whole, Available }; // available: where windows may be placed
enum class OBDesktopArea { Whole, BelowMenuBar };

class OBGraphicsFactory : public OBAbstractSingleton<OBGraphicsFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBGraphicsFactory& Get();

    // A drawing implementation on the current port.
    virtual std::unique_ptr<OBGraphicsImp> NewGraphicsImp() = 0;
    // Pixel depth of the deepest screen the rectangle touches; 1 when none.
    virtual int GetDepthForRect(const OBGenericRect<int>& rect) = 0;
    virtual int GetDisplayCount() = 0;
    // The empty rectangle when the index is not below the count.
    virtual OBGenericRect<int> GetDisplayBounds(int index, OBScreenArea area) = 0;
    // Metrics and extents, measured without zoom and without any port being current.
    virtual OBFontMetrics GetFontMetrics(const OBFontSpec& font) = 0;
    int GetFontHeight(const OBFontSpec& font) { return GetFontMetrics(font).GetHeight(); }
    // The union of every screen's bounds, which always includes the point (0, 0).
    virtual OBGenericRect<int> GetDesktopBounds(OBDesktopArea area) = 0;
    virtual OBGenericDimension<int> GetTextDimension(const std::string& text, const OBFontSpec& font) = 0;
    virtual OBGenericDimension<int> GetTextBoxDimension(const std::string& text, const OBFontSpec& font,
                                                        const OBGenericRect<int>& rect) = 0;
    virtual std::string TruncateText(const std::string& text, int width, const OBFontSpec& font,
                                     OBTruncation place) = 0;
    // A surface without window, pane or scale.
    virtual std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface() = 0;
    virtual std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface(OBSurfaceWindow* window, OBSurfacePane* pane,
                                                               const OBGenericRect<int>& bounds,
                                                               const OBGenericPoint<int>& origin, double scale) = 0;
};
