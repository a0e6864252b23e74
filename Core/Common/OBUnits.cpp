/*
 * Converts between inches, points and twips; only inches carry fractions.
 */
#include "Core/Common/OBUnits.h"

#include "Core/Common/OBStringUtil.h"

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kTwipsPerPoint = 20;

} // namespace

namespace OBUnits {

double PointsToInches(int points)
{
    // The divisor is a double, so 36 points give 0.5 inches, not 0.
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
    return twips / kTwipsPerPoint;
}

} // namespace OBUnits
