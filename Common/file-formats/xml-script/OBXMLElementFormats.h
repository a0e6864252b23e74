// What writing a script's paragraphs asks of each element again and again, worked out once per element and save:
// its paragraph format, with the space before in lines of its font as the text counts it in points, and its font.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstdint>
#include <unordered_map>

class OBElement;
class OBTxeText;

class OBXMLElementFormats {
public:
    struct Formats {
        OBParagraphDesc paragraph;
        OBFontDesc font;
        std::int32_t blankLineHeight = 0;
    };

    // The text must outlive this object; the elements asked for must stay unchanged while it lives.
    explicit OBXMLElementFormats(const OBTxeText& text) : mText(text) {}

    const Formats& Of(const OBElement& element);

private:
    const OBTxeText& mText;
    std::unordered_map<const OBElement*, Formats> mFormats;
};
