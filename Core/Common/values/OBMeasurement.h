// A length typed by the user or stored as text ("2.54cm", "72 pt"), held in inches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class OBMeasurement {
public:
    // Stored as these numbers; any other value counts as inches.
    enum class Unit : std::int32_t { Inches = 0, Centimetres = 1, Millimetres = 2, Points = 3 };

    // A valid length of `value` in `unit`; the unit it remembers is inches.
    OBMeasurement(double value, Unit unit);

    // A number, optionally followed by a unit suffix, read from the first 15 characters;
    // `defaultUnit` applies when no suffix follows. An unknown suffix, a missing number
    // or a number that is not finite gives an invalid measurement.
    static OBMeasurement Parse(std::string_view text, Unit defaultUnit);

    double GetInches() const { return mInches; }
    // Not rounded: callers round as they need.
    double GetPoints() const { return mInches * 72.0; }
    Unit GetUnit() const { return mUnit; }
    bool IsValid() const { return mValid; }

    // "2.5 cm", "25 mm", "72 pt"; any other unit as inches with the inch mark: 1.00"
    std::string Format(Unit unit) const;

private:
    OBMeasurement(double inches, Unit unit, bool valid);

    double mInches;
    Unit mUnit;
    bool mValid;
};
