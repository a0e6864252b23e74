// The document writer's own escaping must give the bytes of the parser library's formatter, which the DOM cursor
// and every saved file so far were written with.
#include "Core/Common/xml/OBXMLEscapedWriter.h"
#include "Core/Common/xml/OBXercesXMLFactory.h"

#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <gtest/gtest.h>

#include <string>

XERCES_CPP_NAMESPACE_USE

namespace {

std::string FormattedByLibrary(std::u16string_view text, XMLFormatter::EscapeFlags escapes)
{
    MemBufFormatTarget target;
    XMLFormatter formatter(u"UTF-8", XMLUni::fgVersion1_0, &target, XMLFormatter::NoEscapes,
                           XMLFormatter::UnRep_CharRef);
    formatter.formatBuf(text.data(), text.size(), escapes);
    return {reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen()};
}

std::string Written(std::u16string_view text, bool attribute)
{
    MemBufFormatTarget target;
    {
        OBXMLEscapedWriter writer(target);
        if (attribute)
            writer.AttributeValue(text);
        else
            writer.Text(text);
    }
    return {reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen()};
}

// Every character outside the surrogates, then pairs, written in long pieces that cross the writer's buffer.
std::u16string EveryCharacter()
{
    std::u16string text;
    for (char32_t code = 1; code < 0x10000; ++code)
        if (code < 0xD800 || code > 0xDFFF)
            text += static_cast<char16_t>(code);
    text += u"\U0001F600 \U00010000\U0010FFFF";
    return text;
}

} // namespace

TEST(OBXMLEscapedWriter, WritesTheLibraryFormattersBytesForEveryCharacter)
{
    OBXercesXMLFactory::InitialiseLibrary();
    const std::u16string text = EveryCharacter();
    EXPECT_EQ(Written(text, false), FormattedByLibrary(text, XMLFormatter::CharEscapes));
    EXPECT_EQ(Written(text, true), FormattedByLibrary(text, XMLFormatter::AttrEscapes));
    EXPECT_EQ(OBXMLEscapedWriter::EscapedAttribute(u"a<b>\"c\"&'\t\n\r"), "a&lt;b>&quot;c&quot;&amp;'&#x9;&#xA;&#xD;");
}
