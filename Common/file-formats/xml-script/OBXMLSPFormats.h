// What writing a script's paragraphs asks again and again, worked out once a save: each element's paragraph format,
// with the space before in lines of its font as the text counts it in points, and its font; and the font of each
// style record of the text, which every run of that record has.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstdint>
#include <unordered_map>

class OBElement;
class OBTxeText;

class OBXMLSPFormats {
public:
    struct ElementFormats {
        OBParagraphDesc paragraph;
        OBFontDesc font;
        std::int32_t blankLineHeight = 0;
    };

    // The text must outlive this object; neither it nor the elements asked for may change while it lives.
    explicit OBXMLSPFormats(OBTxeText& text) : mText(text) {}

    const ElementFormats& Of(const OBElement& element);
    // The font of a run, not empty, within one style run whose style record has the index.
    const OBFontDesc& FontOfStyleRun(std::uint16_t styleIndex, const OBGenericRange<int>& run);

private:
    OBTxeText& mText;
    std::unordered_map<const OBElement*, ElementFormats> mElements;
    std::unordered_map<std::uint16_t, OBFontDesc> mStyleFonts;
};
