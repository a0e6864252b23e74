// A run of a read document's characters as its tree keeps them: the reader's UTF-16 units, or one Mac OS Roman byte
// a character where each has a byte that reads back as that very character.
#pragma once

#include <string_view>
#include <variant>

class OBXMLTextView {
public:
    OBXMLTextView(std::u16string_view units) : mText(units) {}
    static OBXMLTextView OfBytes(std::string_view roman) { return OBXMLTextView(roman); }

    // Null when it is kept as units.
    const std::string_view* Bytes() const { return std::get_if<std::string_view>(&mText); }
    // Null when it is kept as bytes.
    const std::u16string_view* Units() const { return std::get_if<std::u16string_view>(&mText); }

private:
    explicit OBXMLTextView(std::string_view roman) : mText(roman) {}

    std::variant<std::u16string_view, std::string_view> mText;
};
