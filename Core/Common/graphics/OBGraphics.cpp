/*
 * Connects the drawing front end to the installed factory and works out where windows belong. The
 * static queries go straight to the factory and need no graphics object. GetDisplayBoundsFor
 * gathers the available screen areas and tries ever looser rules to choose one: largest overlap,
 * then nearest screen alongside, then nearest in either direction. CenterRect and ConstrainRect
 * compute rectangles only and move nothing on screen.
 */
#include "Core/Common/graphics/OBGraphics.h"

#include <limits>
#include <optional>
#include <vector>

namespace {

using ScreenRect = OBGenericRect<int>;

std::vector<ScreenRect> AvailableScreens()
{
    OBGraphicsFactory& factory = OBGraphicsFactory::Get();
    std::vector<ScreenRect> screens;
    for (int index = 0; index < factory.GetDisplayCount(); ++index)
        screens.push_back(factory.GetDisplayBounds(index, OBScreenArea::Available));
    return screens;
}

std::optional<std::size_t> LargestOverlap(const std::vector<ScreenRect>& screens, const ScreenRect& rect)
{
    std::optional<std::size_t> best;
    long long bestArea = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const ScreenRect overlap = ScreenRect::Intersection(screens[i], rect);
        if (overlap.IsEmpty())
            continue;
        // The leading 1LL makes the product long long, as width times height could overflow an
        // int.
        const long long area = 1LL * overlap.mDimension.mWidth * overlap.mDimension.mHeight;
        // The strict comparison leaves a tie with the screen of the lower index.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

enum class Overlap { Required, Ignored };

// Distance from the rectangle to a screen above, below, left or right of it.
std::optional<int> Distance(const ScreenRect& screen, const ScreenRect& rect, Overlap overlap)
{
    // Stays empty when the rectangle is not clear of the screen on any side that counts, so
    // Nearest passes that screen over.
    std::optional<int> distance;
    auto consider = [&](int value) {
        if (!distance || value < *distance)
            distance = value;
    };
    const bool required = overlap == Overlap::Required;
    // Required accepts a vertical gap only if the two share some horizontal span. For a screen
    // from (0, 0) to (1000, 800) and a rectangle from (1200, 900) to (1300, 1000), Required finds
    // nothing. Ignored weighs the gaps 100 below and 200 to the right and answers 100.
    if (!required || (rect.Right() > screen.Left() && rect.Left() < screen.Right())) {
        if (rect.Bottom() <= screen.Top())
            consider(screen.Top() - rect.Bottom());
        else if (rect.Top() >= screen.Bottom())
            consider(rect.Top() - screen.Bottom());
    }
    // The same test turned by a quarter: a sideways gap needs a shared vertical span.
    if (!required || (rect.Bottom() > screen.Top() && rect.Top() < screen.Bottom())) {
        if (rect.Right() <= screen.Left())
            consider(screen.Left() - rect.Right());
        else if (rect.Left() >= screen.Right())
            consider(rect.Left() - screen.Right());
    }
    return distance;
}

std::optional<std::size_t> Nearest(const std::vector<ScreenRect>& screens, const ScreenRect& rect, Overlap overlap)
{
    std::optional<std::size_t> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::optional<int> distance = Distance(screens[i], rect, overlap);
        // Screens without a distance are skipped, and of equally near ones the first is kept.
        if (distance && (!best || *distance < bestDistance)) {
            bestDistance = *distance;
            best = i;
        }
    }
    return best;
}

} // namespace

OBGraphics::OBGraphics() : mImp(OBGraphicsFactory::Get().NewGraphicsImp()) {}

OBGraphics::OBGraphics(std::unique_ptr<OBGraphicsImp> imp) : mImp(std::move(imp)) {}

std::unique_ptr<OBGraphics> OBGraphics::CreateOffscreen(const OBGenericRect<int>& rect)
{
    auto graphics = std::make_unique<OBGraphics>(OBGraphicsFactory::Get().NewGraphicsImp());
    // The buffer must be attached before its coordinates are rebased, and a failure here discards
    // the new graphics.
    if (!graphics->mImp->AttachOffscreen(rect))
        return nullptr;
    graphics->mImp->RebaseOffscreen(rect);
    return graphics;
}

OBFontMetrics OBGraphics::FontMetricsOf(const OBFontSpec& font)
{
    return OBGraphicsFactory::Get().GetFontMetrics(font);
}

int OBGraphics::FontHeightOf(const OBFontSpec& font)
{
    return OBGraphicsFactory::Get().GetFontHeight(font);
}

OBGenericRect<int> OBGraphics::GetScreenBounds(OBDesktopArea area)
{
    return OBGraphicsFactory::Get().GetDesktopBounds(area);
}

OBGenericRect<int> OBGraphics::GetDisplayBounds(int index, OBScreenArea area)
{
    return OBGraphicsFactory::Get().GetDisplayBounds(index, area);
}

OBGenericRect<int> OBGraphics::GetDisplayBoundsFor(const OBGenericRect<int>& rect)
{
    const std::vector<ScreenRect> screens = AvailableScreens();
    std::optional<std::size_t> chosen = LargestOverlap(screens, rect);
    if (!chosen)
        chosen = Nearest(screens, rect, Overlap::Required);
    // Reached when the rectangle touches no screen and lies diagonally off them, where the
    // stricter search finds no distance.
    if (!chosen)
        chosen = Nearest(screens, rect, Overlap::Ignored);
    if (chosen)
        return screens[*chosen];
    // With no displays listed the search has nothing to choose from, so the factory is asked for
    // display 0 directly.
    return GetDisplayBounds(0, OBScreenArea::Available);
}

OBGenericRect<int> OBGraphics::CenterRect(const OBGenericRect<int>& rect, OBVerticalPlacement placement)
{
    const ScreenRect desktop = GetScreenBounds(OBDesktopArea::BelowMenuBar);
    const int width = rect.mDimension.mWidth;
    const int height = rect.mDimension.mHeight;
    const int left = (desktop.mDimension.mWidth - width) / 2;
    // A rectangle 600 less high than the desktop gets a top of 200 for UpperThird and 300 when
    // centred.
    const int top = (desktop.mDimension.mHeight - height) / (placement == OBVerticalPlacement::UpperThird ? 3 : 2);
    return ScreenRect(left, top, left + width, top + height);
}

OBGenericRect<int> OBGraphics::ConstrainRect(const OBGenericRect<int>& rect, const OBGenericRect<int>& bounds)
{
    // The top and left edges are checked last, so they win for a rectangle too large to fit.
    OBGenericPoint<int> offset;
    // With bounds from 0 to 100, a rectangle from 90 to 120 gets the offset -20 and ends up from
    // 70 to 100.
    if (rect.Bottom() > bounds.Bottom())
        offset.mY = bounds.Bottom() - rect.Bottom();
    // Tests the position after the first shift but measures the new offset from the original top,
    // so it replaces the earlier one. With bounds 0 to 100, a rectangle from 50 to 200 first gets
    // -100, which would put its top at -50; the offset becomes -50 and it ends up from 0 to 150.
    if (rect.Top() + offset.mY < bounds.Top())
        offset.mY = bounds.Top() - rect.Top();
    if (rect.Right() > bounds.Right())
        offset.mX = bounds.Right() - rect.Right();
    if (rect.Left() + offset.mX < bounds.Left())
        offset.mX = bounds.Left() - rect.Left();
    ScreenRect moved = rect;
    moved.OffsetBy(offset);
    return moved;
}
