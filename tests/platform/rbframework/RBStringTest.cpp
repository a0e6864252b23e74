/*
 * Pins down the string functions' handling of numbers, letter case, positions and fields, plus the
 * clamping of colour channels. Accented letters are single Mac OS Roman bytes, written as hex
 * escapes.
 */
#include "platform/rbframework/Color.h"
#include "platform/rbframework/RBString.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RBStringTest, ValReadsTheLeadingNumberAndItsIntegerRoundsAndClamps)
{
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // Reading stops at the first character that cannot continue the number, and an exponent is not
    // read, so "1e3" gives 1. Halves go up here: 1.5 becomes 2 and .5 becomes 1, while 7.25
    // becomes 7.
    struct Case {
        const char* text;
        double value;
        std::int32_t integer;
    } cases[] = {{"12abc", 12, 12},     {"  -3", -3, -3},        {"1.5", 1.5, 2},   {"x41", 0, 0},
                 {"", 0, 0},            {"99999999999", 99999999999.0, kMost},     {"-99999999999", -99999999999.0, -kMost - 1},
                 {"\t+7.25x", 7.25, 7}, {".5", 0.5, 1},          {"-", 0, 0},       {"3.", 3, 3},
                 {"1e3", 1, 1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RBString::Val(c.text), c.value) << c.text;
        EXPECT_EQ(RBString::ToInteger(RBString::Val(c.text)), c.integer) << c.text;
    }
    EXPECT_EQ(RBString::Str(-42), "-42");
}

TEST(RBStringTest, ComparisonsAndSearchesIgnoreCaseAccentedLettersToo)
{
    // "é" and "É" in Mac OS Roman.
    EXPECT_TRUE(RBString::Equal("Caf\x8E", "CAF\x83"));
    EXPECT_FALSE(RBString::Equal("Cafe", "Caf\x8E"));
    EXPECT_FALSE(RBString::Equal("Caf", "Cafe"));
    EXPECT_EQ(RBString::Uppercase("caf\x8E"), "CAF\x83");
    EXPECT_EQ(RBString::Lowercase("CAF\x83"), "caf\x8E");

    // Positions count from 1, which leaves 0 to mean not found. "INT. " takes five places, so the
    // match is at 6.
    EXPECT_EQ(RBString::InStr("INT. CAF\x83 - DAY", "caf\x8E"), 6);
    // Starting at 3 passes over the match at 2; the result still counts from the beginning of the
    // text.
    EXPECT_EQ(RBString::InStr("abcabc", "BC", 3), 5);
    EXPECT_EQ(RBString::InStr("abc", "x"), 0);
    EXPECT_EQ(RBString::InStr("abc", "c", 9), 0);
}

TEST(RBStringTest, SplitKeepsEmptyFields)
{
    using Fields = std::vector<std::string>;
    EXPECT_EQ(RBString::Split("a,,b,", ","), (Fields{"a", "", "b", ""}));
    EXPECT_EQ(RBString::Split("", ","), (Fields{""}));
    EXPECT_EQ(RBString::Split("one\r\ntwo", "\r\n"), (Fields{"one", "two"}));
    EXPECT_EQ(RBString::Split("abc", ""), (Fields{"abc"}));
}

TEST(RBStringTest, AColourChannelStaysWithinItsByte)
{
    const Color color(-5, 128, 300);
    EXPECT_EQ(color, Color(0, 128, 255));
}
