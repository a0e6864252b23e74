/*
 * Converts lengths between units, one coordinate at a time; the point and rectangle versions apply
 * the single-value functions to each coordinate.
 */
#include "Core/Common/values/OBUnits.h"

#include "Core/Common/strings/OBStringUtil.h"

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kTwipsPerPoint = 20;

} // namespace

namespace OBUnits {

double PointsToInches(int points)
{
    return points / kPointsPerInch;
}

int InchesToPoints(double inches)
{
    return OBStringUtil::Round(inches * kPointsPerInch);
}

int PointsToTwips(int points)
{
    return points * kTwipsPerPoint;
}

int TwipsToPoints(int twips)
{
    // Integer division drops the remainder: 39 twips give 1 point.
    return twips / kTwipsPerPoint;
}

OBGenericPoint<int> InchPointToPoints(double x, double y)
{
    return {InchesToPoints(x), InchesToPoints(y)};
}

OBGenericRect<int> InchRectToPoints(const OBGenericRect<double>& inches)
{
    // Left 0.3 and width 0.3 give edges at 21.6 and 43.2 points, rounded to 22 and 43: an extent
    // of 21, though 0.3 inches alone rounds to 22.
    return {InchesToPoints(inches.Left()), InchesToPoints(inches.Top()), InchesToPoints(inches.Right()),
            InchesToPoints(inches.Bottom())};
}

OBGenericRect<int> RectToTwips(const OBGenericRect<int>& points)
{
    return {PointsToTwips(points.Left()), PointsToTwips(points.Top()), PointsToTwips(points.Right()),
            PointsToTwips(points.Bottom())};
}

} // namespace OBUnits
