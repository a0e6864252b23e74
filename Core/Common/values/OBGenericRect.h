// A rectangle as top-left corner and extent; right and bottom edges are exclusive.
#pragma once

#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/graphics/QuickDrawTypes.h"

#include <algorithm>
#include <cstdint>

// No invariant keeps the width or height non-negative; Normalize makes them so.
template <class T>
class OBGenericRect {
public:
    OBGenericPoint<T> mPosition;
    OBGenericDimension<T> mDimension;

    constexpr OBGenericRect() = default;

    // From the four edges, without reordering them.
    constexpr OBGenericRect(T left, T top, T right, T bottom)
        : mPosition(left, top), mDimension(right - left, bottom - top)
    {
    }

    explicit constexpr OBGenericRect(const Rect& rect)
    {
        SetLeft(rect.left);
        SetTop(rect.top);
        SetRight(rect.right);
        SetBottom(rect.bottom);
    }

    // The rectangle spanned by two corners, in any order.
    constexpr OBGenericRect(const OBGenericPoint<T>& p1, const OBGenericPoint<T>& p2) : mPosition(p1)
    {
        mDimension = p2 - p1;
        Normalize();
    }

    constexpr T Left() const { return mPosition.mX; }
    constexpr T Top() const { return mPosition.mY; }
    constexpr T Right() const { return mPosition.mX + mDimension.mWidth; }
    constexpr T Bottom() const { return mPosition.mY + mDimension.mHeight; }

    // These two move one edge and keep the opposite one.
    constexpr void SetLeft(T value)
    {
        mDimension.mWidth = Right() - value;
        mPosition.mX = value;
    }
    constexpr void SetTop(T value)
    {
        mDimension.mHeight = Bottom() - value;
        mPosition.mY = value;
    }
    // These two move one edge and keep the position.
    constexpr void SetRight(T value) { mDimension.mWidth = value - mPosition.mX; }
    constexpr void SetBottom(T value) { mDimension.mHeight = value - mPosition.mY; }

    constexpr void Normalize()
    {
        if (mDimension.mWidth < 0) {
            mPosition.mX += mDimension.mWidth;
            mDimension.mWidth = -mDimension.mWidth;
        }
        if (mDimension.mHeight < 0) {
            mPosition.mY += mDimension.mHeight;
            mDimension.mHeight = -mDimension.mHeight;
        }
    }

    constexpr void OffsetBy(const OBGenericPoint<T>& offset) { mPosition += offset; }

    // The top-left corner moves; the bottom-right corner stays.
    constexpr void OffsetTopLeft(const OBGenericPoint<T>& offset)
    {
        mPosition += offset;
        mDimension.mWidth -= offset.mX;
        mDimension.mHeight -= offset.mY;
    }

    constexpr void GrowBy(T dw, T dh) { mDimension += OBGenericDimension<T>(dw, dh); }

    // Every side moves outwards by dx or dy (inwards for negative values).
    constexpr void Inflate(T dx, T dy)
    {
        mPosition -= OBGenericPoint<T>(dx, dy);
        mDimension += OBGenericDimension<T>(2 * dx, 2 * dy);
    }

    constexpr bool IsEmpty() const { return mDimension.mWidth < 1 || mDimension.mHeight < 1; }

    // A rectangle of zero width or height meets nothing; a negative extent is judged by its edges.
    constexpr bool Intersects(const OBGenericRect& other) const
    {
        if (mDimension.mWidth == 0 || mDimension.mHeight == 0 || other.mDimension.mWidth == 0 ||
            other.mDimension.mHeight == 0)
            return false;
        return other.Top() < Bottom() && other.Bottom() > Top() && other.Left() < Right() &&
               other.Right() > Left();
    }

    // Disjoint rectangles give a zero or negative extent, which IsEmpty reports.
    static constexpr OBGenericRect Intersection(const OBGenericRect& a, const OBGenericRect& b)
    {
        return {std::max(a.Left(), b.Left()), std::max(a.Top(), b.Top()),
                std::min(a.Right(), b.Right()), std::min(a.Bottom(), b.Bottom())};
    }

    // The bounding rectangle; an empty rectangle still contributes its corners.
    static constexpr OBGenericRect Union(const OBGenericRect& a, const OBGenericRect& b)
    {
        return {std::min(a.Left(), b.Left()), std::min(a.Top(), b.Top()),
                std::max(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom())};
    }

    // Half-open: a point on the right or bottom edge is outside.
    constexpr bool ContainsPoint(const OBGenericPoint<T>& p) const
    {
        return Left() <= p.mX && p.mX < Right() && Top() <= p.mY && p.mY < Bottom();
    }

    // Closed on every edge: a rectangle contains itself.
    constexpr bool ContainsRect(const OBGenericRect& r) const
    {
        return Left() <= r.Left() && Right() >= r.Right() && Top() <= r.Top() && Bottom() >= r.Bottom();
    }

    // Each half is rounded toward zero.
    constexpr OBGenericPoint<T> Center() const
    {
        return OBGenericPoint<T>(T(mPosition.mX + mDimension.mWidth / 2),
                                 T(mPosition.mY + mDimension.mHeight / 2));
    }

    // Each edge clamped to -32767 ... 32767; 16-bit rectangles convert as they are.
    constexpr Rect ToQDRect() const
    {
        return {ClampToQD(Top()), ClampToQD(Left()), ClampToQD(Bottom()), ClampToQD(Right())};
    }

    friend constexpr bool operator==(const OBGenericRect&, const OBGenericRect&) = default;

private:
    static constexpr std::int16_t ClampToQD(T value)
    {
        if constexpr (sizeof(T) > sizeof(std::int16_t))
            value = std::clamp<T>(value, T(-32767), T(32767));
        return static_cast<std::int16_t>(value);
    }
};
