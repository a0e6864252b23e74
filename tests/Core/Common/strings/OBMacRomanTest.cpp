/*
 * Checks the conversions between Mac OS Roman and Unicode, in both directions and for UTF-8 as
 * well as UTF-16. The table is compared with the one iconv uses, then each byte value is sent out
 * and back. The remaining tests cover input with no Mac OS Roman form: it becomes a question mark,
 * and the count of replacements is returned beside the text.
 */
#include "Core/Common/strings/OBMacRoman.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The C library's own Mac OS Roman table, as an independent check of ours.
std::string IconvToUTF8(const std::string& roman)
{
    iconv_t converter = iconv_open("UTF-8", "MACINTOSH");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    std::string in = roman;
    std::string out(roman.size() * 4, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

TEST(OBMacRoman, EveryByteAgreesWithTheSystemTable)
{
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0xC6 || byte == 0xDB || byte == 0xF0)
            continue; // the increment, euro and logo signs differ between table generations
        const std::string roman(1, static_cast<char>(byte));
        EXPECT_EQ(OBMacRoman::ToUTF8(roman), IconvToUTF8(roman)) << "byte " << byte;
    }
    // 0xDB was skipped in the loop, so its meaning as the euro sign is fixed here.
    EXPECT_EQ(OBMacRoman::ToUTF8("\xDB"), "\u20AC");
    // The Greek capital delta and the increment sign share the byte 0xC6. Two characters go in as
    // one byte value, so that direction loses the difference.
    EXPECT_EQ(OBMacRoman::FromUTF8("\u0394\u2206").text, "\xC6\xC6");
}

TEST(OBMacRoman, EveryByteRoundTripsThroughUTF8AndUTF16)
{
    // The string includes a zero byte, so the conversions must go by length and not stop at a
    // terminator.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const auto viaUTF8 = OBMacRoman::FromUTF8(OBMacRoman::ToUTF8(all));
    EXPECT_EQ(viaUTF8.text, all);
    EXPECT_EQ(viaUTF8.replaced, 0u);
    const auto viaUTF16 = OBMacRoman::FromUTF16(OBMacRoman::ToUTF16(all));
    EXPECT_EQ(viaUTF16.text, all);
    EXPECT_EQ(viaUTF16.replaced, 0u);
}

TEST(OBMacRoman, SameTextComparesAsTheConvertedText)
{
    const struct {
        std::u16string utf16;
        std::string roman;
        bool same;
    } cases[] = {
        {u"Type", "Type", true},          {u"", "", true},
        {u"Typ", "Type", false},          {u"Types", "Type", false},
        {u"type", "Type", false},         {u"caf\u00E9", "caf\x8E", true},
        {u"caf\u00E8", "caf\x8E", false}, {u"\u2026", "\xC9", true},
    };
    for (const auto& check : cases)
        EXPECT_EQ(OBMacRoman::SameText(check.utf16, check.roman), check.same) << check.roman;
}

TEST(OBMacRoman, CurlyQuotesAndEllipsis)
{
    EXPECT_EQ(OBMacRoman::FromUTF8("\u201CHi\u201D\u2026").text, "\xD2Hi\xD3\xC9");
    EXPECT_EQ(OBMacRoman::FromCodePoint(U'\u2019'), '\xD5');
}

TEST(OBMacRoman, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    struct Case {
        const char* utf8;
        const char* roman;
        std::size_t replaced;
    };
    // A malformed sequence counts once, not once per byte: the three bytes of the encoded
    // surrogate give a single question mark.
    const Case cases[] = {
        {"a\u4E2Db", "a?b", 1},            // a character Mac OS Roman cannot hold
        {"\U0001F600", "?", 1},            // outside the basic plane
        {"x\xC3", "x?", 1},                // truncated sequence
        {"\xC0\xAF", "?", 1},              // overlong encoding
        {"\xED\xA0\x80", "?", 1},          // an encoded surrogate
        {"\xFF", "?", 1},
    };
    for (const auto& c : cases) {
        const auto conversion = OBMacRoman::FromUTF8(c.utf8);
        EXPECT_EQ(conversion.text, c.roman) << c.utf8;
        EXPECT_EQ(conversion.replaced, c.replaced) << c.utf8;
    }
    EXPECT_FALSE(OBMacRoman::FromCodePoint(U'\u4E2D').has_value());
}

TEST(OBMacRoman, LoneSurrogatesInUTF16AreReplaced)
{
    // 0xD800 is followed by a letter instead of its second half. The letter must survive and not
    // be swallowed as part of a pair.
    const std::u16string text = {u'a', 0xD800, u'b', 0xDC00};
    const auto conversion = OBMacRoman::FromUTF16(text);
    EXPECT_EQ(conversion.text, "a?b?");
    EXPECT_EQ(conversion.replaced, 2u);
}

TEST(OBMacRoman, ATextFileIsReadAsUTF8WhenItIsWellFormedAndElseAsWindows1252)
{
    struct Case {
        const char* bytes;
        const char* roman;
        std::size_t replaced;
    };
    // The choice of encoding is made for the text as a whole. In the fifth case the stray 0xE9
    // 0x81 rules out UTF-8, so the later 0xC3 0xA9 is read as two Windows-1252 characters and not
    // as one e acute.
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\x8E", 0},                   // UTF-8
        {"\xEF\xBB\xBF" "caf\xC3\xA9", "caf\x8E", 0},      // its byte-order mark dropped
        {"caf\xE9", "caf\x8E", 0},                       // Windows-1252
        {"\x93quoted\x94 \x85 \x80", "\xD2quoted\xD3 \xC9 \xDB", 0},
        {"\xE9\x81 \x9D\xC3\xA9", "\x8E? ?\xCC\xA9", 2},  // unassigned bytes; not UTF-8 as a whole
        {"\xE4\xB8\xAD", "?", 1},                        // UTF-8 that Mac OS Roman cannot hold
    };
    for (const Case& c : cases) {
        const auto conversion = OBMacRoman::FromTextFile(c.bytes);
        EXPECT_EQ(conversion.text, c.roman) << c.bytes;
        EXPECT_EQ(conversion.replaced, c.replaced) << c.bytes;
    }
}
