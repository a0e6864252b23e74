// Page numbers written as roman numerals, and the two converters that page layout is handed.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

class OBRomanNumeral {
public:
    OBRomanNumeral() = default;
    explicit OBRomanNumeral(std::uint32_t value)
        : mValue(value)
    {
    }

    std::uint32_t GetValue() const { return mValue; }
    // Capital letters with no upper limit (4000 is MMMM); 0 gives "".
    std::string ToString() const;

private:
    std::uint32_t mValue = 0;
};

// Reads an unsigned decimal number; a minus sign fails the stream rather than wrapping round.
std::istream& operator>>(std::istream& stream, OBRomanNumeral& numeral);

// Throws boost::bad_lexical_cast for a negative number.
std::string IntToLowerRoman(std::int32_t number);

inline constexpr std::uint32_t kNotARomanNumeral = 0xFFFFFFFF;

// Any case, no blanks; kNotARomanNumeral unless the whole text is one numeral.
std::uint32_t RomanToInt(std::string_view text);
