// One tagged occurrence of a breakdown element: its element and category, the paragraph and scene it stands
// in, and the characters of the paragraph's text that were tagged. Stored in a binary tag document, an XML
// tag document and, with the paragraph, in the screenplay document.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string_view>

class ElementInstance {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "element instance list";

    // Every field 0.
    ElementInstance() = default;

    std::int32_t CategoryID() const { return mCategoryID; }
    std::int32_t ParagraphID() const { return mParagraphID; }
    std::int32_t ElementID() const { return mElementID; }
    std::int32_t SceneID() const { return mSceneID; }
    // In characters from 0 in the paragraph's text.
    std::int32_t Start() const { return mStart; }
    std::int32_t Length() const { return mLength; }
    void SetCategoryID(std::int32_t value) { mCategoryID = value; }
    void SetParagraphID(std::int32_t value) { mParagraphID = value; }
    void SetElementID(std::int32_t value) { mElementID = value; }
    void SetSceneID(std::int32_t value) { mSceneID = value; }
    void SetStart(std::int32_t value) { mStart = value; }
    void SetLength(std::int32_t value) { mLength = value; }
    // Whether the tagged characters end within a text of that many characters.
    bool SpanFits(std::int32_t textLength) const;

    // Six 32-bit numbers: category, paragraph, element, scene, start, length.
    void write(BinaryStream& stream) const;
    // The first generation holds them as unsigned 16-bit values.
    void read(BinaryStream& stream, TagFileType generation);

    // "ElementInstance" with the six fields as attributes.
    obXMLElement::Ref WriteXML() const;
    // "QuendarElementInstance", the start also first as "Offset".
    obXMLElement::Ref WriteOBXML() const;
    // Either form, whatever the element's name; a missing attribute leaves its field. "Offset" is not read.
    void ReadXML(const obXMLElement& element);
    void ReadOBXML(const obXMLElement& element) { ReadXML(element); }

private:
    void AddFields(obXMLElement& instance) const;

    std::int32_t mParagraphID = 0;
    std::int32_t mStart = 0;
    std::int32_t mLength = 0;
    std::int32_t mCategoryID = 0;
    std::int32_t mElementID = 0;
    std::int32_t mSceneID = 0;
};
