/*
 * Converts numbers to Roman numerals and back, and checks that the parser accepts either case but
 * just the regular spelling of a number.
 */
#include "Core/Common/strings/OBRomanNumeral.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

TEST(OBRomanNumeral, FormatsAndParsesBackEveryPageNumber)
{
    const struct {
        std::uint32_t number;
        const char* numeral;
    } cases[] = {{1999, "MCMXCIX"}, {4, "IV"}, {40, "XL"}, {3000, "MMM"}, {4000, "MMMM"}, {14, "XIV"}, {888, "DCCCLXXXVIII"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OBRomanNumeral(c.number).ToString(), c.numeral);
        EXPECT_EQ(RomanToInt(c.numeral), c.number);
    }
    // Starts at 1 because zero formats as an empty text, which the parser refuses.
    for (std::uint32_t number = 1; number < 5000; ++number)
        ASSERT_EQ(RomanToInt(OBRomanNumeral(number).ToString()), number);
}

TEST(OBRomanNumeral, LowerCaseConverters)
{
    EXPECT_EQ(IntToLowerRoman(1999), "mcmxcix");
    EXPECT_EQ(IntToLowerRoman(0), "");
    EXPECT_EQ(RomanToInt("xiv"), 14u);
    EXPECT_EQ(RomanToInt("mCmXcIx"), 1999u);
    EXPECT_THROW(IntToLowerRoman(-3), boost::bad_lexical_cast);
}

// Refusal is a return value, not an exception. The final case adds up to 4,294,968,000, which
// would wrap to 704 in 32 bits.
TEST(OBRomanNumeral, RefusesWhatIsNoNumeral)
{
    for (const char* text : {"IIII", "IM", "", "XIV ", " XIV", "VX", "IC", "ABC"})
        EXPECT_EQ(RomanToInt(text), kNotARomanNumeral) << text;
    EXPECT_EQ(RomanToInt(std::string_view("X\0I", 3)), kNotARomanNumeral);
    // So many thousands that the sum would wrap round.
    EXPECT_EQ(RomanToInt(std::string(4294968, 'M')), kNotARomanNumeral);
}
