/*
 * Checks lengths read from text, built from a number and a unit, and written back. A length is
 * held in inches, and parsing also remembers the unit the text named or, without one, the default
 * it was given.
 */
#include "Core/Common/values/OBMeasurement.h"

#include <gtest/gtest.h>

using Unit = OBMeasurement::Unit;

TEST(OBMeasurement, ParsesNumbersWithUnits)
{
    const struct {
        const char* text;
        Unit defaultUnit;
        double inches;
        Unit unit;
    } cases[] = {
        {"1.5", Unit::Inches, 1.5, Unit::Inches},
        {"1.5", Unit::Points, 1.5 / 72, Unit::Points},
        {"2.54cm", Unit::Inches, 1, Unit::Centimetres},
        {"25.4 MM", Unit::Inches, 1, Unit::Millimetres},
        {"72 Pts", Unit::Inches, 1, Unit::Points},
        {"72pt.", Unit::Inches, 1, Unit::Points},
        {"1.25\"", Unit::Inches, 1.25, Unit::Inches},
        {"  2 inches wide", Unit::Points, 2, Unit::Inches},
        {"+3 in", Unit::Points, 3, Unit::Inches},
        {"-0.5in", Unit::Inches, -0.5, Unit::Inches},
        // Only the first 15 characters count: the suffix here is cut to "c".
        {"1.0000000000000 cm", Unit::Inches, 1, Unit::Inches},
    };
    for (const auto& c : cases) {
        const OBMeasurement measurement = OBMeasurement::Parse(c.text, c.defaultUnit);
        EXPECT_TRUE(measurement.IsValid()) << c.text;
        // The tolerance is for values divided by 72, 2.54 or 25.4, which need not be exact in
        // binary.
        EXPECT_NEAR(measurement.GetInches(), c.inches, 1e-12) << c.text;
        EXPECT_EQ(measurement.GetUnit(), c.unit) << c.text;
    }
}

TEST(OBMeasurement, RefusesWhatIsNoLength)
{
    // A number needs a known unit or none, and a unit needs a number. Text that reads as
    // not-a-number or infinity is refused too, as is 1e999, which is too large for a double.
    for (const char* text : {"3 feet", "cm", "", "   ", "12 c", "nan", "inf cm", "1e999 pt"})
        EXPECT_FALSE(OBMeasurement::Parse(text, Unit::Inches).IsValid()) << text;
}

TEST(OBMeasurement, ConstructsFromAnyUnitAndFormats)
{
    const OBMeasurement inch(2.54, Unit::Centimetres);
    EXPECT_TRUE(inch.IsValid());
    EXPECT_DOUBLE_EQ(inch.GetInches(), 1);
    // The constructor converts to inches and does not keep the unit it was given, unlike Parse.
    EXPECT_EQ(inch.GetUnit(), Unit::Inches);
    // A unit outside the enumeration counts as inches.
    EXPECT_DOUBLE_EQ(OBMeasurement(5, static_cast<Unit>(9)).GetInches(), 5);
    EXPECT_NEAR(OBMeasurement(0.1, Unit::Inches).GetPoints(), 7.2, 1e-12);

    // The decimals depend on the unit: 2.54 cm is shown with one, 25.4 mm with none, and inches
    // with two.
    EXPECT_EQ(inch.Format(Unit::Centimetres), "2.5 cm");
    EXPECT_EQ(inch.Format(Unit::Millimetres), "25 mm");
    EXPECT_EQ(inch.Format(Unit::Points), "72 pt");
    EXPECT_EQ(inch.Format(Unit::Inches), "1.00\"");
}
