// One breakdown category: its name, its ID, its place in the user's order and the colour and style in which
// its elements are shown; stored in a binary tag document, an XML tag document and the screenplay document.
// The style flags are whole numbers: 1 and 0 are written, any value but 0 shows as set.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "platform/rbframework/Color.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string>
#include <string_view>

class ZAZCategory {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "category list";

    // Empty, 0 everywhere, black and not bold: for a reader to fill.
    ZAZCategory() = default;
    // Black and bold; the name loses the characters that XML forbids.
    ZAZCategory(std::string_view name, std::int32_t id, std::int32_t sortorder);

    // 34 bytes and the name's. Changes nothing of the record; throws TagFormatException for a name of more
    // than 32767 bytes.
    void Write(BinaryStream& stream) const;
    // The first generation holds its eight numbers as unsigned 16-bit values (18 bytes and the name's).
    void Read(BinaryStream& stream, TagFileType generation);

    // The tag document's form: the name, ID and sort order as child elements.
    obXMLElement::Ref WriteXML() const;
    // A missing child leaves its fields; a child without content reads empty or 0, a missing colour or
    // style attribute 0, a channel outside 0 to 255 its nearest end.
    void ReadXML(const obXMLElement& element);
    // The screenplay section's form: the name, ID and sort order as attributes.
    obXMLElement::Ref WriteOBXML() const;
    void ReadOBXML(const obXMLElement& element);

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view name) { mText = name; }
    std::int32_t ID() const { return mID; }
    std::int32_t SortOrder() const { return mSortOrder; }
    void SetSortOrder(std::int32_t value) { mSortOrder = value; }
    const Color& TextColor() const { return mTextColor; }
    void SetTextColor(const Color& color) { mTextColor = color; }
    std::int32_t TextBold() const { return mTextBold; }
    std::int32_t TextItalic() const { return mTextItalic; }
    std::int32_t TextUnderline() const { return mTextUnderline; }
    void SetTextStyle(std::int32_t bold, std::int32_t italic, std::int32_t underline);

private:
    void WriteStyle(obXMLElement& category) const;
    void ReadStyle(const obXMLElement& category);

    std::string mText;
    std::int32_t mID = 0;
    Color mTextColor;
    std::int32_t mTextBold = 0;
    std::int32_t mTextItalic = 0;
    std::int32_t mTextUnderline = 0;
    std::int32_t mSortOrder = 0;
};
