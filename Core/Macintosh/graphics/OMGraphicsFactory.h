// The platform's graphics factory: drawing implementations over drawing ports, screens from the
// display list, and measuring on the scratch port.
#pragma once

#include "Core/Common/graphics/OBGraphicsFactory.h"

class OMGraphicsFactory : public OBGraphicsFactory {
public:
    // Installs the drawing services once: this factory, the offscreen graphics factory and the
    // list of installed fonts. Later calls do nothing.
    static void Install();

    std::unique_ptr<OBGraphicsImp> NewGraphicsImp() override;
    int GetDepthForRect(const OBGenericRect<int>& rect) override;
    int GetDisplayCount() override;
    OBGenericRect<int> GetDisplayBounds(int index, OBScreenArea area) override;
    OBFontMetrics GetFontMetrics(const OBFontSpec& font) override;
    OBGenericRect<int> GetDesktopBounds(OBDesktopArea area) override;
    OBGenericDimension<int> GetTextDimension(const std::string& text, const OBFontSpec& font) override;
    OBGenericDimension<int> GetTextBoxDimension(const std::string& text, const OBFontSpec& font,
                                                const OBGenericRect<int>& rect) override;
    std::string TruncateText(const std::string& text, int width, const OBFontSpec& font,
                             OBTruncation place) override;
    std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface() override;
    std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface(OBSurfaceWindow* window, OBSurfacePane* pane,
                                                       const OBGenericRect<int>& bounds,
                                                       const OBGenericPoint<int>& origin, double scale) override;
};
