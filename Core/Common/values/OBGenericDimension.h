// An extent; width and height may be negative in intermediate results.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"

template <class T>
class OBGenericDimension {
public:
    T mWidth = 0;
    T mHeight = 0;

    constexpr OBGenericDimension() = default;
    constexpr OBGenericDimension(T width, T height) : mWidth(width), mHeight(height) {}

    // A corner difference becomes an extent this way.
    constexpr OBGenericDimension& operator=(const OBGenericPoint<T>& point)
    {
        mWidth = point.mX;
        mHeight = point.mY;
        return *this;
    }

    constexpr OBGenericDimension& operator+=(const OBGenericDimension& other)
    {
        mWidth += other.mWidth;
        mHeight += other.mHeight;
        return *this;
    }

    constexpr OBGenericDimension& operator-=(const OBGenericDimension& other)
    {
        mWidth -= other.mWidth;
        mHeight -= other.mHeight;
        return *this;
    }

    friend constexpr bool operator==(const OBGenericDimension&, const OBGenericDimension&) = default;
};
