// Conversions between inches, points (72 to the inch) and twips (20 to the point).
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRect.h"

namespace OBUnits {

double PointsToInches(int points);
// Rounded to whole points, halves upward.
int InchesToPoints(double inches);
int PointsToTwips(int points);
// Truncates toward zero: -30 twips is -1 point.
int TwipsToPoints(int twips);

OBGenericPoint<int> InchPointToPoints(double x, double y);
// From the left, top, width and height in inches; each edge is rounded on its own, so the
// extent is the difference of the rounded edges.
OBGenericRect<int> InchRectToPoints(const OBGenericRect<double>& inches);
OBGenericRect<int> RectToTwips(const OBGenericRect<int>& points);

} // namespace OBUnits

// The name most layout code knows the conversion by.
inline int OBInchesToPoints(double inches)
{
    return OBUnits::InchesToPoints(inches);
}
