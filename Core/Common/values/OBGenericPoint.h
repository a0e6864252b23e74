// A point in pixels or points, y growing downwards as on the screen.
#pragma once

// Adds, subtracts and compares coordinate pairs channel by channel, in place or into a new point.
// The coordinates are public and nothing limits their range.
template <class T>
class OBGenericPoint {
public:
    T mX = 0;
    T mY = 0;

    constexpr OBGenericPoint() = default;
    constexpr OBGenericPoint(T x, T y) : mX(x), mY(y) {}

    constexpr OBGenericPoint& operator+=(const OBGenericPoint& other)
    {
        mX += other.mX;
        mY += other.mY;
        return *this;
    }

    constexpr OBGenericPoint& operator-=(const OBGenericPoint& other)
    {
        mX -= other.mX;
        mY -= other.mY;
        return *this;
    }

    friend constexpr OBGenericPoint operator+(OBGenericPoint a, const OBGenericPoint& b) { return a += b; }
    // The left operand is a copy, so neither argument changes: (5, 7) - (2, 10) gives (3, -3).
    friend constexpr OBGenericPoint operator-(OBGenericPoint a, const OBGenericPoint& b) { return a -= b; }
    friend constexpr bool operator==(const OBGenericPoint&, const OBGenericPoint&) = default;
};
