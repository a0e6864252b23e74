/*
 * Checks the conversions between plain text and XML text, the white space searches and the helper
 * that builds an element around a text. Plain text is Mac OS Roman and encoded text is UTF-8, so
 * the byte \x8E goes out as the two bytes of é.
 */
#include "tagging/xml/obXMLElement.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLTextSection.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <gtest/gtest.h>

using namespace obXMLToolkitGlobals;

TEST(obXMLToolkitGlobals, EncodingEscapesOnlyAmpersandsAndAnglesAndWritesUTF8)
{
    EXPECT_EQ(EncodeXMLText("a<b&c>d\t\"'"), "a&lt;b&amp;c&gt;d\t\"'");
    // Encoding does not look for existing references, so text encoded twice is escaped twice.
    EXPECT_EQ(EncodeXMLText("&lt;"), "&amp;lt;");
    EXPECT_EQ(EncodeXMLText("\x8E\xC9"), "\xC3\xA9\xE2\x80\xA6");
}

TEST(obXMLToolkitGlobals, DecodingReadsEachReferenceOnceAndLeavesOthersAsWritten)
{
    struct Case {
        const char* text;
        const char* decoded;
    };
    // A reference that is unknown, unfinished, empty or zero stays as written; a valid one for a
    // character Mac OS Roman lacks becomes a question mark.
    const Case cases[] = {
        {"&amp;lt;", "&lt;"},       {"&amp;#65;", "&#65;"}, {"&#65;&#065;&#x41;", "AAA"}, {"&quot;&apos;", "\"'"},
        {"& b", "& b"},             {"&#65", "&#65"},       {"&#0;", "&#0;"},             {"&#;", "&#;"},
        {"&nbsp;", "&nbsp;"},       {"&#233;", "\x8E"},     {"&#x4E2D;", "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeXMLText(c.text), c.decoded) << c.text;
}

TEST(obXMLToolkitGlobals, WhiteSpaceIsFourCharactersAndSearchesCountFromOne)
{
    // The argument must be exactly one character, so two spaces do not count.
    EXPECT_FALSE(IsWhiteSpaceChar("  "));
    EXPECT_FALSE(IsWhiteSpaceChar(""));
    EXPECT_TRUE(IsWhiteSpaceChar("\r"));
    EXPECT_EQ(WhiteSpaceInStr("ab c", 1), 3);
    // Zero means not found, also when the search starts past the end.
    EXPECT_EQ(WhiteSpaceInStr("abc", 5), 0);
    EXPECT_EQ(NonWhiteSpaceInStr("   ", 1), 0);
    EXPECT_EQ(NonWhiteSpaceInStr(" \tx", 1), 3);
    EXPECT_EQ(obXMLLineBreak(), "\n");
    EXPECT_EQ(obXMLIndentationCharacter(), "");
}

TEST(obXMLToolkitGlobals, AnElementWithTextDecodesItsTextAndReadsItsNameAsATag)
{
    EXPECT_EQ(obXMLElementText("T", "a &amp; b")->GetTextSection()->GetText(), "a & b");
    EXPECT_EQ(obXMLElementText("T n=\"1\"", "x")->GetAttribute("n")->GetValue(), "1");
    // The name is read as the inside of a start tag, so an attribute without a value fails.
    EXPECT_THROW(obXMLElementText("T n", "x"), obXMLParsingException);
}
