/*
 * Checks how a four-character code is packed into a 32-bit number, first character in the highest
 * byte, and how two codes compare.
 */
#include "Core/Common/strings/OBFourCharCode.h"

#include <gtest/gtest.h>

TEST(OBFourCharCode, TextIsPaddedWithSpacesAndCutToFour)
{
    // Literals such as "A\xA5" "BC" are split because the hex escape would otherwise swallow the B
    // and C.
    const struct {
        std::string text;
        std::uint32_t code;
        std::string kept;
    } cases[] = {
        {"TEXT", 0x54455854, "TEXT"},
        {"ab", 0x61622020, "ab"},
        {"", 0x20202020, ""},
        {"ABCDE", 0x41424344, "ABCD"},
        {"A\xA5" "BC", 0x41A54243, "A\xA5" "BC"},
    };
    for (const auto& c : cases) {
        const OBFourCharCode code(c.text);
        EXPECT_EQ(code.GetOSType(), c.code) << c.text;
        EXPECT_EQ(code.GetCode(), c.code) << c.text;
        EXPECT_EQ(code.GetText(), c.kept) << c.text;
    }
}

TEST(OBFourCharCode, TextAndNumberOfOneCodeAreEquivalent)
{
    const OBFourCharCode fromText("TEXT");
    const OBFourCharCode fromNumber(std::uint32_t{0x54455854});
    EXPECT_EQ(fromNumber.GetOSType(), fromText.GetOSType());
    // Text is not rebuilt from a number, yet neither code sorts before the other, so ordered
    // containers treat both as one key.
    EXPECT_TRUE(fromNumber.GetText().empty());
    EXPECT_FALSE(fromText < fromNumber);
    EXPECT_FALSE(fromNumber < fromText);
}

TEST(OBFourCharCode, OrdersByTheCodeAsASignedNumber)
{
    // As a signed number 0x80000000 is negative and so sorts before 0x41414141.
    const OBFourCharCode high(std::uint32_t{0x80000000});
    const OBFourCharCode low("AAAA");
    EXPECT_TRUE(high < low);
    EXPECT_FALSE(low < high);
    EXPECT_TRUE(OBFourCharCode("AAAA") < OBFourCharCode("AAAB"));
}
