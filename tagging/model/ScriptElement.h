// The definition of one element (paragraph kind) of the open script: its name, its code (its number among
// the script's element settings, from 1), the code its paragraphs find it by, its margins and extra top
// space in points, and the letter case its paragraphs print in. Stored in a binary and an XML tag document,
// but for the letter case, which only the script gives.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string>
#include <string_view>

class ScriptElement {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "script element list";

    enum class LetterCase { AsTyped, Capitals, LowerCase };

    ScriptElement() = default;
    ScriptElement(std::string_view name, std::int32_t code, std::int32_t left, std::int32_t right)
        : mName(name), mElementType(code), mLeftMargin(left), mRightMargin(right)
    {
    }

    const std::string& GetName() const { return mName; }
    void SetName(std::string_view name) { mName = name; }
    std::int32_t GetElementType() const { return mElementType; }
    void SetElementType(std::int32_t code) { mElementType = code; }
    std::int32_t GetParagraphType() const { return mParagraphType; }
    void SetParagraphType(std::int32_t type) { mParagraphType = type; }
    // The left indent from the page's left edge; the right one as its distance from the right edge of a
    // page 612 points wide.
    std::int32_t LeftMargin() const { return mLeftMargin; }
    std::int32_t RightMargin() const { return mRightMargin; }
    void SetMargins(std::int32_t left, std::int32_t right);
    std::int32_t GetTopExtra() const { return mTopExtra; }
    void SetTopExtra(std::int32_t topExtra) { mTopExtra = topExtra; }
    std::int32_t GetJust() const { return mJust; }
    void SetJust(std::int32_t just) { mJust = just; }
    LetterCase GetLetterCase() const { return mLetterCase; }
    void SetLetterCase(LetterCase letterCase) { mLetterCase = letterCase; }
    // The text in the element's letter case: as the script prints it.
    std::string Printed(std::string_view text) const;

    // The name, then code, paragraph type, left, right, top extra and justification as 32 bits (26 bytes
    // and the name's). Throws TagFormatException for a name of more than 32767 bytes.
    void Write(BinaryStream& stream) const;
    // The first generation holds the six numbers as unsigned 16-bit values.
    void Read(BinaryStream& stream, TagFileType generation);
    // "ScriptElement" with the seven fields as attributes; a missing one leaves its field.
    obXMLElement::Ref WriteXML() const;
    void ReadXML(const obXMLElement& element);

private:
    std::string mName;
    std::int32_t mElementType = 0;
    std::int32_t mLeftMargin = 0;
    std::int32_t mRightMargin = 0;
    std::int32_t mTopExtra = 0;
    std::int32_t mJust = 0;
    std::int32_t mParagraphType = 0;
    LetterCase mLetterCase = LetterCase::AsTyped;
};
