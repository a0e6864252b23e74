// The name and the attributes of a start tag's text (between "<" and ">", without an empty tag's "/").
// Values stand as written, their references not yet decoded.
#pragma once

#include "tagging/xml/obXMLSyntax.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

class obXMLStartTag {
public:
    // Throws obXMLParsingException naming the line for a tag without an element name (one that begins as XML
    // names begin and holds none of "/", "=" and quotes), an attribute without "=", a value without its closing quote, an unquoted
    // value in strict syntax, and two attributes with no white space between them.
    static obXMLStartTag Read(std::string_view tag, obXMLSyntax syntax, std::size_t line);

    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;

private:
    std::size_t ReadAttribute(std::string_view text, std::size_t at, obXMLSyntax syntax, std::size_t line);
};
