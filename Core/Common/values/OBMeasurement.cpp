/*
 * Reads a length from text into inches and prints it back in a chosen unit. Parse() takes a
 * number, then a word that it looks up in the suffix table, and divides by the units per inch;
 * Format() multiplies by the same factor. A valid measurement therefore keeps its length in one
 * scale, and the remembered unit is a label that changes no arithmetic.
 */
#include "Core/Common/values/OBMeasurement.h"

#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

struct Suffix {
    std::string_view text;
    OBMeasurement::Unit unit;
};

constexpr std::array<Suffix, 9> kSuffixes = {{
    {"IN", OBMeasurement::Unit::Inches},
    {"INCH", OBMeasurement::Unit::Inches},
    {"INCHES", OBMeasurement::Unit::Inches},
    {"\"", OBMeasurement::Unit::Inches},
    {"CM", OBMeasurement::Unit::Centimetres},
    {"MM", OBMeasurement::Unit::Millimetres},
    {"PT", OBMeasurement::Unit::Points},
    {"PT.", OBMeasurement::Unit::Points},
    {"PTS", OBMeasurement::Unit::Points},
}};

// Leading blanks count towards this limit, as the text is cut before they are skipped.
constexpr std::size_t kConsideredLength = 15;

double UnitsPerInch(OBMeasurement::Unit unit)
{
    switch (unit) {
    case OBMeasurement::Unit::Centimetres:
        return 2.54;
    case OBMeasurement::Unit::Millimetres:
        return 25.4;
    case OBMeasurement::Unit::Points:
        return 72.0;
    default:
        return 1.0;
    }
}

// Matches the whole word, not a prefix: "cm" becomes "CM" and is found, while "cmx" gives nullopt.
std::optional<OBMeasurement::Unit> UnitOfSuffix(std::string suffix)
{
    OBStringUtil::MakeUpper(suffix.begin(), suffix.end());
    const auto found = std::find_if(kSuffixes.begin(), kSuffixes.end(),
                                    [&](const Suffix& known) { return known.text == suffix; });
    if (found == kSuffixes.end())
        return std::nullopt;
    return found->unit;
}

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// The first word of the text, after blanks.
std::string_view FirstWord(std::string_view text)
{
    text = SkipBlanks(text);
    const auto end = std::find_if(text.begin(), text.end(), IsBlank);
    return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}

} // namespace

// The unit serves only to convert: 2.54 centimetres become 1.0 inch.
OBMeasurement::OBMeasurement(double value, Unit unit)
    : OBMeasurement(value / UnitsPerInch(unit), Unit::Inches, true)
{
}

OBMeasurement::OBMeasurement(double inches, Unit unit, bool valid)
    : mInches(inches)
    , mUnit(unit)
    , mValid(valid)
{
}

OBMeasurement OBMeasurement::Parse(std::string_view text, Unit defaultUnit)
{
    text = SkipBlanks(text.substr(0, kConsideredLength));
    // from_chars takes a minus sign but rejects a plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Read the same way whatever the locale's decimal separator is.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || !std::isfinite(number))
        return OBMeasurement(0, defaultUnit, false);
    // For "72 pt" the rest is " pt" and the word "pt", so the result is 72 / 72 = 1 inch.
    const std::string_view suffix = FirstWord(text.substr(static_cast<std::size_t>(end - text.data())));
    std::optional<Unit> unit = defaultUnit;
    if (!suffix.empty())
        unit = UnitOfSuffix(std::string(suffix));
    // The number is kept unconverted here, so GetInches() means inches only once IsValid() has
    // been checked.
    if (!unit)
        return OBMeasurement(number, defaultUnit, false);
    return OBMeasurement(number / UnitsPerInch(*unit), *unit, true);
}

std::string OBMeasurement::Format(Unit unit) const
{
    const double value = mInches * UnitsPerInch(unit);
    switch (unit) {
    case Unit::Centimetres:
        return OBStringUtil::Format("%1.1f cm", value);
    case Unit::Millimetres:
        return OBStringUtil::Format("%1.0f mm", value);
    case Unit::Points:
        return OBStringUtil::Format("%1.0f pt", value);
    default:
        return OBStringUtil::Format("%1.2f\"", value);
    }
}
