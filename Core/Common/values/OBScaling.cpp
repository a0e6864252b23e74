/*
 * Multiplies or divides coordinates by a zoom factor and rounds each one; rectangles go corner by
 * corner through the point functions.
 */
#include "Core/Common/values/OBScaling.h"

#include "Core/Common/strings/OBStringUtil.h"

namespace {

OBGenericPoint<int> BottomRight(const OBGenericRect<int>& rect)
{
    return {rect.Right(), rect.Bottom()};
}

} // namespace

OBGenericPoint<int> OBScalePoint(const OBGenericPoint<int>& point, double factor)
{
    return {OBStringUtil::Round(point.mX * factor), OBStringUtil::Round(point.mY * factor)};
}

// Rectangles that share an edge still share it afterwards. At 1.5, edges 1 and 4 become 2 and 6.
OBGenericRect<int> OBScaleRect(const OBGenericRect<int>& rect, double factor)
{
    return {OBScalePoint(rect.mPosition, factor), OBScalePoint(BottomRight(rect), factor)};
}

// The factor is the divisor here and must not be zero.
OBGenericPoint<int> OBScaledPoint(const OBGenericPoint<int>& point, double factor)
{
    return {OBStringUtil::Round(point.mX / factor), OBStringUtil::Round(point.mY / factor)};
}

OBGenericRect<int> OBUnscaleRect(const OBGenericRect<int>& rect, double factor)
{
    return {OBScaledPoint(rect.mPosition, factor), OBScaledPoint(BottomRight(rect), factor)};
}
