// Conversions between inches, points (72 to the inch) and twips (20 to the point).
#pragma once

namespace OBUnits {

double PointsToInches(int points);
// Rounded to whole points, halves upward.
int InchesToPoints(double inches);
int PointsToTwips(int points);
// Truncates toward zero: -30 twips is -1 point.
int TwipsToPoints(int twips);

} // namespace OBUnits

// The name most layout code knows the conversion by.
inline int OBInchesToPoints(double inches)
{
    return OBUnits::InchesToPoints(inches);
}
