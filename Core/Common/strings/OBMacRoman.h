// The one conversion between the system's Mac OS Roman byte strings and Unicode.
// Every edge (keyboard, drawing, clipboard, file names, XML, import and export) goes through it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class OBMacRoman {
public:
    // Text brought into Mac OS Roman; `replaced` counts the characters it cannot hold
    // (and malformed UTF-8 sequences), each of which became "?".
    struct Conversion {
        std::string text;
        std::size_t replaced = 0;
    };

    static char32_t ToCodePoint(unsigned char byte);
    // The byte for a typed character, or nothing when Mac OS Roman cannot hold it.
    static std::optional<char> FromCodePoint(char32_t codePoint);

    static std::string ToUTF8(std::string_view roman);
    static std::u16string ToUTF16(std::string_view roman);
    static void AppendUTF16(std::u16string& utf16, std::string_view roman);
    static Conversion FromUTF8(std::string_view utf8);
    static Conversion FromUTF16(std::u16string_view utf16);
    // Whether ToUTF16(roman) would equal the text, without building it.
    static bool SameText(std::u16string_view utf16, std::string_view roman);
    // Windows code page 1252; its five unassigned bytes are replaced too.
    static Conversion FromWindows1252(std::string_view bytes);
    // A plain-text file from elsewhere: UTF-8 (its byte-order mark dropped) when every sequence is well formed,
    // else Windows code page 1252.
    static Conversion FromTextFile(std::string_view bytes);
};
