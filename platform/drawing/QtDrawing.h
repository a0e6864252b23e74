// Conversions between the drawing stand-in's values and Qt's, for the stand-in's own sources.
#pragma once

#include "platform/drawing/DrawingRegion.h"
#include "platform/drawing/DrawingTypes.h"

#include <QColor>
#include <QRect>
#include <QRegion>

namespace Drawing {

// Empty and inverted rectangles both become the null QRect, so they add nothing to a QRegion.
inline QRect ToQRect(const Rect& rect)
{
    return rect.IsEmpty() ? QRect() : QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Adds the height and width because QRect's bottom() and right() are inclusive: top 20 with height
// 40 gives bottom 60, while bottom() says 59.
inline Rect FromQRect(const QRect& rect)
{
    return rect.isEmpty() ? Rect{} : Rect{rect.top(), rect.left(), rect.top() + rect.height(),
                                          rect.left() + rect.width()};
}

inline QRegion ToQRegion(const Region& region)
{
    QRegion result;
    for (const Rect& rect : region.Rects())
        result += ToQRect(rect);
    return result;
}

inline Region FromQRegion(const QRegion& region)
{
    Region result;
    for (const QRect& rect : region)
        result.Unite(Region(FromQRect(rect)));
    return result;
}

// Keeps all 16 bits of each channel; the colour is opaque.
inline QColor ToQColor(const Color& color)
{
    return QColor::fromRgba64(color.red, color.green, color.blue);
}

// Drops alpha, which Color cannot hold.
inline Color FromQColor(const QColor& color)
{
    const QRgba64 rgba = color.rgba64();
    return Color{rgba.red(), rgba.green(), rgba.blue()};
}

} // namespace Drawing
