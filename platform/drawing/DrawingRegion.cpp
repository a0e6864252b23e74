/*
 * Does its set arithmetic by turning the stored rectangles into a QRegion, working there and
 * storing the result back as rectangles. That round trip keeps the list free of overlaps and empty
 * rectangles, which the emptiness test relies on. Shifting alone edits the list directly, since
 * moving every rectangle equally cannot make them overlap.
 */
#include "platform/drawing/DrawingRegion.h"

#include "platform/drawing/QtDrawing.h"

#include <cmath>

namespace Drawing {

namespace {

std::vector<Rect> RectsOf(const QRegion& region)
{
    std::vector<Rect> rects;
    for (const QRect& rect : region)
        rects.push_back(FromQRect(rect));
    return rects;
}

// Rounds to the nearest unit, halves upward on both sides of zero: 3 in a length of 10 mapped to a
// length of 5 gives floor(1.5 + 0.5) = 2, and -3 gives -1. Equal edges map alike, so touching
// rectangles still touch.
int MapCoordinate(int value, int fromStart, int fromLength, int toStart, int toLength)
{
    if (fromLength == 0)
        return toStart;
    return toStart + static_cast<int>(std::floor(double(value - fromStart) * toLength / fromLength + 0.5));
}

} // namespace

Region::Region(const Rect& rect) : mRects(RectsOf(QRegion(ToQRect(rect)))) {}

Rect Region::Bounds() const
{
    return FromQRect(ToQRegion(*this).boundingRect());
}

void Region::Unite(const Region& other)
{
    mRects = RectsOf(ToQRegion(*this).united(ToQRegion(other)));
}

void Region::Intersect(const Region& other)
{
    mRects = RectsOf(ToQRegion(*this).intersected(ToQRegion(other)));
}

void Region::Offset(int dh, int dv)
{
    for (Rect& rect : mRects)
        rect = Rect{rect.top + dv, rect.left + dh, rect.bottom + dv, rect.right + dh};
}

void Region::Map(const Rect& from, const Rect& to)
{
    QRegion mapped;
    for (const Rect& rect : mRects) {
        const Rect scaled{MapCoordinate(rect.top, from.top, from.Height(), to.top, to.Height()),
                          MapCoordinate(rect.left, from.left, from.Width(), to.left, to.Width()),
                          MapCoordinate(rect.bottom, from.top, from.Height(), to.top, to.Height()),
                          MapCoordinate(rect.right, from.left, from.Width(), to.left, to.Width())};
        // A rectangle scaled down to no width or height becomes a null QRect and adds nothing.
        mapped += ToQRect(scaled);
    }
    mRects = RectsOf(mapped);
}

} // namespace Drawing
