/*
 * Checks that OBStringUtil::TranslateHighChars rewrites a string in place, byte for byte, turning
 * mapped bytes from 0x80 up into their Mac counterparts, unmapped ones into the text engine's
 * replacement character, and leaving lower ones alone.
 */
#include "Common/script-text/OBTranslateHighChars.h"

#include "TxeText/Common/text/OBTxeEngine.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"
#include "text-engine/txeRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OBTranslateHighCharsTest = OBTxeTextFixture;

std::uint8_t DefaultCharacter()
{
    // Read from the engine instead of written as a number; the table starts at 0 and the constant
    // at 1.
    return OBTxeEngineGlobals()->specialCharacters[kTxeReplacementSpecial - 1][0];
}

std::string Translated(std::string text)
{
    OBStringUtil::TranslateHighChars(text);
    return text;
}

TEST_F(OBTranslateHighCharsTest, HighBytesBecomeTheirMacCharactersAndUnmappedOnesTheDefaultCharacter)
{
    const struct {
        unsigned char from;
        unsigned char to;
    } cases[] = {{0xE9, 0x8E}, {0x85, 0xC9}, {0xAD, 0x1F}, {0xA0, 0xCA}, {0xDF, 0xA7}, {0x92, 0xD5}, {0xFC, 0x9F}};
    for (const auto& row : cases)
        EXPECT_EQ(Translated(std::string(1, static_cast<char>(row.from))), std::string(1, static_cast<char>(row.to)))
            << std::hex << int(row.from);
    for (const unsigned char unmapped : {0x80, 0x9F, 0xFF, 0xB2})
        EXPECT_EQ(Translated(std::string(1, static_cast<char>(unmapped))), std::string(1, static_cast<char>(DefaultCharacter())))
            << std::hex << int(unmapped);
}

TEST_F(OBTranslateHighCharsTest, LowBytesAndTheLengthStay)
{
    EXPECT_EQ(Translated("caf\xE9"), "caf\x8E");
    // The length is given because the text holds a NUL, at which a plain literal would end.
    EXPECT_EQ(Translated(std::string("a\0b\x7F", 4)), std::string("a\0b\x7F", 4));
    EXPECT_EQ(Translated(""), "");
}

} // namespace
