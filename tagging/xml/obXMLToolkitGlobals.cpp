/*
 * Holds the toolkit's settings in one object for the whole program and offers the white space,
 * escaping and element helpers built around them. The setters take effect for every later call:
 * EncodeXMLText, for example, asks the current dialect to convert what it has escaped. The
 * trimming functions return views into their argument, so they copy nothing and last no longer
 * than that text. The two element builders differ in whether the text passes through the decoding
 * constructor of the text section or goes in by SetData.
 */
#include "tagging/xml/obXMLToolkitGlobals.h"

#include "platform/rbframework/RuntimeException.h"
#include "tagging/xml/obXMLCharacters.h"
#include "tagging/xml/obXMLElement.h"
#include "tagging/xml/obXMLTextSection.h"

#include <algorithm>

namespace obXMLToolkitGlobals {

namespace {

struct Settings {
    bool useFormatting = false;
    std::string lineDelimiter;
    std::string indentation;
    obXMLDialect dialect;
};

Settings& TheSettings()
{
    // Constructed at the first call, so the settings are ready even when another file's static
    // initialisation asks for them.
    static Settings settings;
    return settings;
}

int FirstFrom(std::string_view s, int start, bool whiteSpace)
{
    // A start below 1 counts as 1, and one past the end finds nothing and gives 0. In "ab c" the
    // first white space is at index 2, so the result is 3.
    for (std::size_t at = static_cast<std::size_t>(std::max(start, 1)) - 1; at < s.size(); ++at) {
        if (IsWhiteSpace(s[at]) == whiteSpace)
            return static_cast<int>(at + 1);
    }
    return 0;
}

} // namespace

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsWhiteSpaceChar(std::string_view c)
{
    return c.size() == 1 && IsWhiteSpace(c[0]);
}

int WhiteSpaceInStr(std::string_view s, int start)
{
    return FirstFrom(s, start, true);
}

int NonWhiteSpaceInStr(std::string_view s, int start)
{
    return FirstFrom(s, start, false);
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && IsWhiteSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsWhiteSpace(s.front()))
        s.remove_prefix(1);
    return TrimRight(s);
}

std::shared_ptr<obXMLElement> CastToXMLElement(const obXMLObjectRef& node)
{
    // The cast also yields null for a null node, so that throws too.
    auto element = std::dynamic_pointer_cast<obXMLElement>(node);
    if (!element)
        throw RuntimeException("The XML node is not an element.");
    return element;
}

std::string obXMLLineBreak()
{
    // An empty delimiter means none was chosen yet; the first request sets the default, which then
    // stays in the settings.
    if (TheSettings().lineDelimiter.empty())
        SetXMLLineBreakMac();
    return TheSettings().lineDelimiter;
}

void SetXMLLineBreakMac()
{
    TheSettings().lineDelimiter = "\n";
}

std::string obXMLIndentationCharacter()
{
    return TheSettings().indentation;
}

void SetXMLIndentationCharacter(std::string_view unit)
{
    TheSettings().indentation = unit;
}

bool UseXMLFormatting()
{
    return TheSettings().useFormatting;
}

void SetUseXMLFormatting(bool on)
{
    TheSettings().useFormatting = on;
}

const obXMLDialect& Dialect()
{
    // This is a reference to the live setting, so a reference kept across SetDialect shows the new
    // dialect.
    return TheSettings().dialect;
}

void SetDialect(const obXMLDialect& dialect)
{
    TheSettings().dialect = dialect;
}

std::string EncodeXMLText(std::string_view s)
{
    std::string escaped;
    escaped.reserve(s.size());
    // Each character is looked at once, so the "&" of an escape just added is not escaped again:
    // "a<b&c" becomes "a&lt;b&amp;c" before the dialect converts it.
    for (const char c : s) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return Dialect().ToFile(escaped);
}

std::string DecodeXMLText(std::string_view s)
{
    OBMacRoman::Conversion decoded;
    obXMLCharacters::Decode(s, obXMLCharacters::References::Lenient, nullptr, decoded);
    return decoded.text;
}

std::shared_ptr<obXMLElement> obXMLElementText(std::string_view name, std::string_view text)
{
    auto element = std::make_shared<obXMLElement>(name);
    element->AddObject(std::make_shared<obXMLTextSection>(text));
    return element;
}

std::shared_ptr<obXMLElement> obXMLElementPlainText(std::string_view name, std::string_view text)
{
    auto element = std::make_shared<obXMLElement>(name);
    auto section = std::make_shared<obXMLTextSection>();
    // SetData does not decode, so "&amp;" stays five characters of data; passed to the
    // constructor, it would become a single "&".
    section->SetData(text);
    element->AddObject(section);
    return element;
}

} // namespace obXMLToolkitGlobals
