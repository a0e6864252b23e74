#include "Core/Common/strings/OBRomanNumeral.h"

#include "Core/Common/strings/OBStringUtil.h"

#include <array>
#include <boost/lexical_cast.hpp>
#include <boost/spirit/include/classic_core.hpp>
#include <boost/spirit/include/classic_symbols.hpp>

namespace {

using DigitTable = std::array<const char*, 10>;

constexpr DigitTable kHundreds = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
constexpr DigitTable kTens = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
constexpr DigitTable kUnits = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

using SymbolTable = boost::spirit::classic::symbols<unsigned>;

SymbolTable MakeSymbols(const DigitTable& letters, unsigned placeValue)
{
    SymbolTable symbols;
    for (unsigned digit = 1; digit < letters.size(); ++digit)
        symbols.add(letters[digit], digit * placeValue);
    return symbols;
}

struct Symbols {
    SymbolTable hundreds = MakeSymbols(kHundreds, 100);
    SymbolTable tens = MakeSymbols(kTens, 10);
    SymbolTable units = MakeSymbols(kUnits, 1);
};

const Symbols& RomanSymbols()
{
    static const Symbols symbols;
    return symbols;
}

// A wide sum so that a long run of M's is refused instead of wrapping round.
struct AddValue {
    std::uint64_t& total;
    void operator()(unsigned value) const { total += value; }
};

struct AddThousand {
    std::uint64_t& total;
    void operator()(char) const { total += 1000; }
};

} // namespace

std::string OBRomanNumeral::ToString() const
{
    std::string text(mValue / 1000, 'M');
    text += kHundreds[mValue / 100 % 10];
    text += kTens[mValue / 10 % 10];
    text += kUnits[mValue % 10];
    return text;
}

std::istream& operator>>(std::istream& stream, OBRomanNumeral& numeral)
{
    stream >> std::ws;
    if (stream.peek() == '-') {
        stream.setstate(std::ios::failbit);
        return stream;
    }
    std::uint32_t value = 0;
    if (stream >> value)
        numeral = OBRomanNumeral(value);
    return stream;
}

std::string IntToLowerRoman(std::int32_t number)
{
    std::string text = boost::lexical_cast<OBRomanNumeral>(number).ToString();
    OBStringUtil::MakeLowerRange(text.begin(), text.end());
    return text;
}

std::uint32_t RomanToInt(std::string_view text)
{
    using namespace boost::spirit::classic;
    std::string upper(text);
    OBStringUtil::MakeUpper(upper.begin(), upper.end());
    if (upper.empty())
        return kNotARomanNumeral;
    const Symbols& symbols = RomanSymbols();
    std::uint64_t total = 0;
    const auto numeral = *ch_p('M')[AddThousand{total}] >> !symbols.hundreds[AddValue{total}]
                       >> !symbols.tens[AddValue{total}] >> !symbols.units[AddValue{total}];
    const auto result = parse(upper.cbegin(), upper.cend(), numeral);
    if (!result.full || total >= kNotARomanNumeral)
        return kNotARomanNumeral;
    return static_cast<std::uint32_t>(total);
}
