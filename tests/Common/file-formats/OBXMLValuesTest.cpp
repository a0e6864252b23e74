/*
 * Checks how the OBXMLValues functions turn attribute text into booleans, integers, colours, style
 * sets, pairs and lengths, and how they write such values back. Malformed text gives a fallback
 * instead of an error: the caller's default, -1, black, a pair of zeros or no value, depending on
 * the function. The tests share no state, so their order does not matter.
 */
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/values/OBFontSpec.h"

#include <gtest/gtest.h>

using namespace OBXMLValues;

TEST(OBXMLValues, BooleansAreExactlyYesOrNo)
{
    EXPECT_EQ(FormatBool(true), "Yes");
    EXPECT_EQ(FormatBool(false), "No");
    EXPECT_TRUE(ParseBool("Yes", false));
    EXPECT_FALSE(ParseBool("No", true));
    // Case counts: "no" and "yes" are unknown words and give back the caller's default. Each
    // default is the opposite of the word, so a reader that ignored case would fail here.
    EXPECT_TRUE(ParseBool("no", true));
    EXPECT_FALSE(ParseBool("yes", false));
}

TEST(OBXMLValues, IntegersReadTheLeadingNumber)
{
    EXPECT_EQ(ParseInt("12abc"), 12);
    EXPECT_EQ(ParseInt("  -7"), -7);
    EXPECT_EQ(ParseInt("abc"), -1);
    EXPECT_EQ(ParseInt(""), -1);
    EXPECT_EQ(FormatInt(-42), "-42");
}

TEST(OBXMLValues, ColoursAreThirteenCharactersOfHexadecimalChannels)
{
    EXPECT_EQ(FormatColor(OBColor(0xFFFF, 0, 0)), "#FFFF00000000");
    EXPECT_EQ(FormatColor(OBColor::White()), "#FFFFFFFFFFFF");
    EXPECT_EQ(ParseColor("#FFFF00000000"), OBColor(0xFFFF, 0, 0));
    EXPECT_EQ(ParseColor("#ffff00000000"), OBColor(0xFFFF, 0, 0));
    EXPECT_EQ(ParseColor("#12345678ABCD"), OBColor(0x1234, 0x5678, 0xABCD));
    // In order: 12 characters, 14 characters, the right 13 with a letter outside hexadecimal, and
    // no text.
    for (const char* text : {"#FFFF0000000", "#FFFF000000000", "#FFFF0000000G", ""}) {
        EXPECT_FALSE(IsColorText(text)) << text;
        EXPECT_EQ(ParseColor(text), OBColor::Black()) << text;
    }
    // A stray "#" passes the test; its channel reads only the digits before it.
    EXPECT_EQ(ParseColor("#FF#F00000000"), OBColor(0xFF, 0, 0));
}

TEST(OBXMLValues, StyleSetsAreNamesJoinedByPlus)
{
    using namespace OBFontStyle;
    EXPECT_EQ(FormatStyle(Bold | Italic | Underline), "Bold+Italic+Underline");
    EXPECT_EQ(FormatStyle(SmallCaps | Strikeout | AllCaps | DottedUnderline),
              "AllCaps+Strikeout+DottedUnderline+SmallCaps");
    EXPECT_EQ(FormatStyle(0), "");
    EXPECT_EQ(ParseStyle("Bold+Italic+Underline"), Bold | Italic | Underline);
    EXPECT_EQ(ParseStyle("Bold+Blink"), Bold);
    // Empty pieces between plus signs are passed over, and "bold" is dropped because names match
    // by exact case.
    EXPECT_EQ(ParseStyle("++SubScript++bold"), SubScript);
    EXPECT_TRUE(IsStyleText(""));
    EXPECT_FALSE(IsStyleText("Blink"));
    EXPECT_FALSE(IsStyleText("+"));
}

TEST(OBXMLValues, PairsAreTwoNumbersAroundOneComma)
{
    // A sign, a letter, a semicolon or a second comma spoils the whole pair, which becomes {0, 0}.
    // An empty half does not: ",5" gives {-1, 5}, the -1 being what an integer without digits
    // reads as.
    const struct {
        const char* text;
        std::pair<std::int32_t, std::int32_t> pair;
    } cases[] = {
        {"3,5", {3, 5}},   {"3 , 5", {3, 5}}, {"3,5,7", {0, 0}}, {"a,b", {0, 0}}, {"3;5", {0, 0}},
        {"-3,5", {0, 0}},  {"35", {0, 0}},    {",5", {-1, 5}},   {"", {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePair(c.text), c.pair) << c.text;
    EXPECT_EQ(FormatPair({12, 40}), "12,40");
}

TEST(OBXMLValues, MeasurementsAreWholePointsWrittenAsInches)
{
    // 2.54 cm is one inch, or 72 points. A number without a unit is in inches, so 1.5 is 108.
    EXPECT_EQ(ParsePoints("2.54cm"), 72);
    EXPECT_EQ(ParsePoints("1.5"), 108);
    // Halves round away from zero on both sides: 13.5 to 14 and -13.5 to -14.
    EXPECT_EQ(ParsePoints("13.5pt"), 14);
    EXPECT_EQ(ParsePoints("-13.5pt"), -14);
    for (const char* text : {"1.0furlong", "abc", ""})
        EXPECT_EQ(ParsePoints(text), std::nullopt) << text;
    EXPECT_EQ(FormatInches(108), "1.50");
}
