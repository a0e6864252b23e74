// The one escaping of an attribute value that the documents' writer uses, so that every writer of an
// attribute gives the same bytes for the same value.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

#include <string>
#include <string_view>

class OBXercesAttributeValue {
public:
    // The value, escaped, onto a formatter; the formatter is left writing without escapes.
    static void Write(XERCES_CPP_NAMESPACE::XMLFormatter& formatter, std::u16string_view value);
    // The value as Write escapes it, in UTF-8, for a writer of its own (the tagging program's toolkit).
    static std::string ToUTF8(std::u16string_view value);
};
