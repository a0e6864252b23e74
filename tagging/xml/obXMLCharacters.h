// Character references and entities, decoded once as XML reads them, into Mac OS Roman.
#pragma once

#include "Core/Common/strings/OBMacRoman.h"

#include <cstddef>
#include <optional>
#include <string_view>

class obXMLDialect;

class obXMLCharacters {
public:
    enum class References { Strict, Lenient };

    // A character Mac OS Roman lacks is appended as "?" and counted.
    static void AppendCodePoint(OBMacRoman::Conversion& out, char32_t codePoint);

    // The control characters but tab, line feed and carriage return, which XML 1.0 refuses even as references.
    static bool IsRefusedControl(char character);
    // Each of them in the text as "?", counted: the scripts both programs write are XML 1.0.
    static void ReplaceRefusedControls(OBMacRoman::Conversion& text);

    // Decodes "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#N;" and "&#xH;" once. The text is file bytes in
    // the dialect's encoding, or Mac OS Roman already when no dialect is given. Strict: stops at an unknown
    // or malformed reference and gives its offset; lenient: such a reference stands as written.
    static std::optional<std::size_t> Decode(std::string_view text, References references,
                                             const obXMLDialect* fileDialect, OBMacRoman::Conversion& out);

private:
    static std::optional<char32_t> ReferenceAt(std::string_view text, std::size_t ampersand, std::size_t& end);
    static std::optional<char32_t> NumberOf(std::string_view digits, int base);
};
