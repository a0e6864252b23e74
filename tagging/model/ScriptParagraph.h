// One paragraph of the open script: its text, its identifier (its position in a script read from the word
// processor's file), its element code and the layout the script view draws it with, its number (a scene
// heading's scene number), its key (for a heading, its scene's key) and, for a heading, where the scene
// starts and how long it is. Stored in a binary and an XML tag document, but for the start and length.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string>
#include <string_view>

class ScriptParagraph {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "paragraph list";

    const std::string& GetText() const { return mText; }
    // Without the characters that XML forbids.
    void SetText(std::string_view text);
    std::int32_t GetParagraphID() const { return mParagraphID; }
    std::int32_t GetParagraphType() const { return mParagraphType; }
    void SetParagraphType(std::int32_t type) { mParagraphType = type; }
    std::int32_t GetElementType() const { return mElementType; }
    void SetElementType(std::int32_t code) { mElementType = code; }
    const std::string& GetElementNumber() const { return mElementNumber; }
    // Right-aligned in five characters; a longer number keeps its last five.
    void SetNumber(std::string_view number);
    void SetElementNumber(std::string_view number) { mElementNumber = number; }
    std::int32_t ParagraphIndex() const { return mParagraphIndex; }
    void SetParagraphIndex(std::int32_t index) { mParagraphIndex = index; }
    std::int32_t LeftMargin() const { return mLeftMargin; }
    std::int32_t RightMargin() const { return mRightMargin; }
    void SetMargins(std::int32_t left, std::int32_t right);
    std::int32_t TopExtra() const { return mTopExtra; }
    void SetTopExtra(std::int32_t topExtra) { mTopExtra = topExtra; }
    std::int32_t Just() const { return mJust; }
    const std::string& PageStart() const { return mPageStart; }
    const std::string& PageLength() const { return mPageLength; }
    void SetPage(std::string_view start, std::string_view length);

    // Number and text behind 16-bit lengths, then key, paragraph type, element code, identifier, a reserved
    // 0, right and left margin, top extra and justification as 32 bits (40 bytes with an empty number and
    // text). Throws TagFormatException for a number or text of more than 32767 bytes.
    void Write(BinaryStream& stream) const;
    // The first generation holds the eight numbers as unsigned 16-bit values; the reserved one is 32 bits.
    void Read(BinaryStream& stream, TagFileType generation);
    // "Paragraph": the key as "ID" and the other seven numbers as attributes, the number and the text as
    // children. A missing one leaves its field.
    obXMLElement::Ref WriteXML() const;
    void ReadXML(const obXMLElement& element);

private:
    friend class ScriptParagraphListManager;

    // Only the list gives identifiers, so that its index by identifier holds.
    void SetParagraphID(std::int32_t id) { mParagraphID = id; }

    std::string mText;
    std::int32_t mParagraphID = 0;
    std::int32_t mParagraphType = 0;
    std::string mElementNumber;
    std::int32_t mElementType = 0;
    std::int32_t mLeftMargin = 0;
    std::int32_t mRightMargin = 0;
    std::int32_t mTopExtra = 0;
    std::int32_t mJust = 0;
    std::int32_t mParagraphIndex = 0;
    std::string mPageStart;
    std::string mPageLength;
};
