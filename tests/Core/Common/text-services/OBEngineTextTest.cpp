/*
 * Checks conversion between Mac OS Roman strings and the UTF-8 or Latin-1 bytes of engine text,
 * and the lookup of encodings by name. The way back also counts the characters it had to replace,
 * which tells a lossless trip from a lossy one.
 */
#include "Core/Common/text-services/OBEngineText.h"

#include "Core/Common/base/OBException.h"

#include <gtest/gtest.h>

TEST(OBEngineText, WordsRoundTripThroughBothEncodings)
{
    struct Case {
        OBEngineEncoding encoding;
        const char* roman;
        const char* engine;
    };
    for (const Case& c : {Case{OBEngineEncoding::UTF8, "caf\x8E", "caf\xC3\xA9"},
                          Case{OBEngineEncoding::Latin1, "caf\x8E", "caf\xE9"},
                          Case{OBEngineEncoding::UTF8, "na\x95ve", "na\xC3\xAFve"}}) {
        // The byte 8E is e acute in Mac OS Roman; it becomes two bytes in UTF-8 and one in
        // Latin-1.
        EXPECT_EQ(ToEngineText(c.roman, c.encoding), c.engine);
        const OBMacRoman::Conversion back = FromEngineText(c.engine, c.encoding);
        EXPECT_EQ(back.text, c.roman);
        EXPECT_EQ(back.replaced, 0u);
    }
}

TEST(OBEngineText, CurlyQuotesAreStraightenedAndMissingCharactersMarked)
{
    // Quotes are straightened even for UTF-8, which could hold the curly ones, so such text does
    // not round trip.
    EXPECT_EQ(ToEngineText("don\xD5t \xD2so\xD3", OBEngineEncoding::UTF8), "don't \"so\"");
    EXPECT_EQ(ToEngineText("\xDE", OBEngineEncoding::Latin1), "?"); // the fi ligature has no Latin-1 byte
    const OBMacRoman::Conversion back = FromEngineText("\xA6\xBE", OBEngineEncoding::Latin1);
    EXPECT_EQ(back.replaced, 2u) << "broken bar and three quarters are not in Mac OS Roman";
}

TEST(OBEngineText, EncodingNamesAsDictionariesDeclareThem)
{
    EXPECT_EQ(OBEngineEncodingNamed("UTF-8"), OBEngineEncoding::UTF8);
    EXPECT_EQ(OBEngineEncodingNamed("ISO8859-1"), OBEngineEncoding::Latin1);
    EXPECT_EQ(OBEngineEncodingNamed("iso-8859-1"), OBEngineEncoding::Latin1);
    // An unknown name throws instead of falling back to a default encoding.
    EXPECT_THROW(OBEngineEncodingNamed("KOI8-R"), OBException);
}
