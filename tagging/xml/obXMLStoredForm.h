// Replacements that keep a marker out of a node's stored text.
#pragma once

#include <string>
#include <string_view>

class obXMLStoredForm {
public:
    // One pass from left to right; replaced text is not searched again.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    // Until none is left.
    static std::string ReplaceWhileFound(std::string_view text, std::string_view from, std::string_view to);
};
