/*
 * Supplies the neutral drawing code with the platform's drawing objects, screen geometry and text
 * measurements. Install registers the factories with their singleton bases and names the source of
 * the font list, so it has to run before code that asks for these services. Screen questions read
 * the active display list afresh on each call. Measurements need no window: each builds a
 * short-lived graphics over the scratch port and passes the question to it.
 */
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"

#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Core/Macintosh/graphics/OMOffscreenGraphics.h"
#include "Core/Macintosh/graphics/OMPaintSurface.h"
#include "platform/drawing/DrawingDisplays.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/StTempPort.h"

namespace {

OBGenericRect<int> RectFromDrawing(const Drawing::Rect& rect)
{
    return OBGenericRect<int>(rect.left, rect.top, rect.right, rect.bottom);
}

// Installed families whose names Mac OS Roman can spell; documents can name no others.
std::vector<std::string> InstalledRomanFamilies()
{
    std::vector<std::string> names;
    for (const std::string& family : Drawing::Font::InstalledFamilies()) {
        OBMacRoman::Conversion roman = OBMacRoman::FromUTF8(family);
        // A family with even one replaced character is left out, as its converted name would no
        // longer match the installed one.
        if (roman.replaced == 0)
            names.push_back(std::move(roman.text));
    }
    return names;
}

// Runs a front-end operation on a graphics over the scratch port, with the scratch port current.
template <class Operation>
auto OnScratchPort(Operation operation)
{
    // Declared before the graphics, so it outlives it. The plain auto return type copies the
    // answer out before both go.
    StTempPort scratch;
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(Drawing::ScratchPort()));
    return operation(graphics);
}

} // namespace

void OMGraphicsFactory::Install()
{
    if (!OBGraphicsFactory::Instance())
        new OMGraphicsFactory; // the singleton base owns it and deletes it at exit
    // Each factory is checked on its own, so one installed earlier stays in place.
    if (!OBOffscreenGraphicsFactory::Instance())
        new OMOffscreenGraphicsFactory;
    OBFontTable::SetSource(&InstalledRomanFamilies);
}

std::unique_ptr<OBGraphicsImp> OMGraphicsFactory::NewGraphicsImp()
{
    return std::make_unique<OMGraphicsImp>();
}

int OMGraphicsFactory::GetDepthForRect(const OBGenericRect<int>& rect)
{
    // Ports are not placed on screens yet, so their local coordinates count as global.
    int depth = 0;
    // The deepest display the rectangle touches decides: one lying across an 8 bit and a 32 bit
    // display gives 32.
    for (const Drawing::Display& display : Drawing::ActiveDisplays())
        if (RectFromDrawing(display.bounds).Intersects(rect))
            depth = std::max(depth, display.depth);
    // A rectangle off every display, or an empty display list, gives 1 rather than a depth of 0.
    return depth > 0 ? depth : 1;
}

int OMGraphicsFactory::GetDisplayCount()
{
    return static_cast<int>(Drawing::ActiveDisplays().size());
}

OBGenericRect<int> OMGraphicsFactory::GetDisplayBounds(int index, OBScreenArea area)
{
    // The list is taken once, so the range check and the lookup see the same displays, and the
    // reference below stays valid as long as this copy.
    const std::vector<Drawing::Display> displays = Drawing::ActiveDisplays();
    if (index < 0 || index >= static_cast<int>(displays.size()))
        return {};
    const Drawing::Display& display = displays[static_cast<std::size_t>(index)];
    return RectFromDrawing(area == OBScreenArea::Available ? display.available : display.bounds);
}

OBGenericRect<int> OMGraphicsFactory::GetDesktopBounds(OBDesktopArea)
{
    // The menu bar is an ordinary window here, not a strip reserved on the screen, so it takes no room from the desktop.
    OBGenericRect<int> desktop;
    // The result is one rectangle round all displays: two spanning 0 to 1000 and 1000 to 1800
    // across give 0 to 1800. With displays of unequal height it also covers points that no display
    // shows.
    for (const Drawing::Display& display : Drawing::ActiveDisplays())
        desktop = OBGenericRect<int>::Union(desktop, RectFromDrawing(display.bounds));
    return desktop;
}

OBFontMetrics OMGraphicsFactory::GetFontMetrics(const OBFontSpec& font)
{
    // Here and in the three measuring calls below, OMGraphicsImp sets the font at its specified
    // size, so the results carry no zoom.
    return OnScratchPort([&](OBGraphics& graphics) { return graphics.GetFontMetrics(font); });
}

OBGenericDimension<int> OMGraphicsFactory::GetTextDimension(const std::string& text, const OBFontSpec& font)
{
    return OnScratchPort([&](OBGraphics& graphics) { return graphics.GetTextDimension(text, font); });
}

OBGenericDimension<int> OMGraphicsFactory::GetTextBoxDimension(const std::string& text, const OBFontSpec& font,
                                                               const OBGenericRect<int>& rect)
{
    return OnScratchPort([&](OBGraphics& graphics) { return graphics.GetTextBoxDimension(text, font, rect); });
}

std::string OMGraphicsFactory::TruncateText(const std::string& text, int width, const OBFontSpec& font,
                                            OBTruncation place)
{
    return OnScratchPort([&](OBGraphics& graphics) { return graphics.TruncateText(text, width, font, place); });
}

std::unique_ptr<OBPaintSurfaceImp> OMGraphicsFactory::NewPaintSurface()
{
    return std::make_unique<OMPaintSurface>();
}

std::unique_ptr<OBPaintSurfaceImp> OMGraphicsFactory::NewPaintSurface(OBSurfaceWindow* window, OBSurfacePane* pane,
                                                                      const OBGenericRect<int>& bounds,
                                                                      const OBGenericPoint<int>& origin,
                                                                      double scale)
{
    return std::make_unique<OMPaintSurface>(window, pane, bounds, origin, scale);
}
