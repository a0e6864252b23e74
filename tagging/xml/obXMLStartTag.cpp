/*
 * Splits the text of a start tag into its name and attributes in one pass from left to right. Read
 * trims the text, takes the name up to the first white space, then calls ReadAttribute until the
 * text is used up; each call returns the position where the next search begins. The name,
 * attribute names and values are views into the caller's text, which must outlive the result.
 * Every refusal is thrown through Fail with the line the caller passed in, since positions here
 * are not turned into lines.
 */
#include "tagging/xml/obXMLStartTag.h"

#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <string>

namespace {

using obXMLToolkitGlobals::IsWhiteSpace;

std::size_t SkipWhiteSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsWhiteSpace(text[at]))
        ++at;
    return at;
}

std::size_t EndOfName(std::string_view text, std::size_t at)
{
    while (at < text.size() && !IsWhiteSpace(text[at]) && text[at] != '=')
        ++at;
    return at;
}

// As XML has it for ASCII; any other character may begin a name too. Written back, a name beginning with "!"
// or "?" would read as another construct, one holding "/" would end its own start tag, and one holding "="
// and a quote would hide the tag's end inside a value.
bool IsNameStart(char c)
{
    // The cast matters where char is signed: a byte such as 0x8E would otherwise be negative and
    // fail the comparison with 0x80.
    return static_cast<unsigned char>(c) >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c == ':';
}

[[noreturn]] void Fail(std::size_t line, const std::string& reason)
{
    throw obXMLParsingException(line, reason);
}

} // namespace

obXMLStartTag obXMLStartTag::Read(std::string_view tag, obXMLSyntax syntax, std::size_t line)
{
    const std::string_view text = obXMLToolkitGlobals::Trim(tag);
    obXMLStartTag read;
    std::size_t at = 0;
    while (at < text.size() && !IsWhiteSpace(text[at]))
        ++at;
    read.name = text.substr(0, at);
    if (read.name.empty())
        Fail(line, "A tag has no name.");
    // The name runs up to white space, so a tag written as a="1" arrives here whole as the name
    // and is refused for its "=" and quotes.
    if (!IsNameStart(read.name.front()) || read.name.find_first_of("/=\"'") != std::string_view::npos)
        Fail(line, "<" + std::string(read.name) + "> is not an element name.");
    // The loop ends because ReadAttribute either moves forward or throws; it refuses an empty
    // name, the one case that could stand still.
    for (at = SkipWhiteSpace(text, at); at < text.size(); at = SkipWhiteSpace(text, at))
        at = read.ReadAttribute(text, at, syntax, line);
    return read;
}

// Appends one attribute and returns the position just behind it. A repeated name is appended
// again, in the order written.
std::size_t obXMLStartTag::ReadAttribute(std::string_view text, std::size_t at, obXMLSyntax syntax,
                                         std::size_t line)
{
    const std::size_t nameEnd = EndOfName(text, at);
    const std::string_view attributeName = text.substr(at, nameEnd - at);
    const std::string quoted = "\"" + std::string(attributeName) + "\"";
    if (attributeName.empty())
        Fail(line, "An attribute of <" + std::string(name) + "> has no name.");
    at = SkipWhiteSpace(text, nameEnd);
    if (at >= text.size() || text[at] != '=')
        Fail(line, "The attribute " + quoted + " has no \"=\".");
    at = SkipWhiteSpace(text, at + 1);
    // The text can end right after "=". The zero character then takes the path without quotes:
    // strict syntax throws, relaxed syntax stores an empty value.
    const char quote = at < text.size() ? text[at] : '\0';
    if (quote != '"' && quote != '\'') {
        if (syntax == obXMLSyntax::Strict)
            Fail(line, "The value of the attribute " + quoted + " is not in quotes.");
        std::size_t end = at;
        // Only white space ends an unquoted value, so href=a/b?c=d keeps its "/" and its second
        // "=".
        while (end < text.size() && !IsWhiteSpace(text[end]))
            ++end;
        attributes.emplace_back(attributeName, text.substr(at, end - at));
        return end;
    }
    // Looks for the same kind of quote, so the other kind may stand inside. For a="xy" the opening
    // quote is at 2 and close is 5, which gives the two characters from 3 and returns 6.
    const std::size_t close = text.find(quote, at + 1);
    if (close == std::string_view::npos)
        Fail(line, "The value of the attribute " + quoted + " has no closing quote.");
    attributes.emplace_back(attributeName, text.substr(at + 1, close - at - 1));
    if (close + 1 < text.size() && !IsWhiteSpace(text[close + 1]))
        Fail(line, "No white space stands after the attribute " + quoted + ".");
    return close + 1;
}
