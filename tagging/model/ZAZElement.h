// One breakdown element: a tagged text filed under a category, known everywhere by its ID, with the IDs of
// the elements it links to (tagged with it in each scene) and of those that link to it. Stored in a binary
// tag document, an XML tag document and the screenplay document.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZAZElement {
public:
    // How messages name the list of these records.
    static constexpr std::string_view kListName = "element list";

    // Empty, ID 0: for a reader to fill.
    ZAZElement() = default;
    // The text loses the characters that XML forbids; the ID stays 0 until the list gives one.
    ZAZElement(std::int32_t category, std::string_view text);

    // Changes nothing of the record; throws TagFormatException for a text of more than 32767 bytes or more
    // than 32768 links either way.
    void Write(BinaryStream& stream) const;
    // The first generation holds the ID, the category and the links as unsigned 16-bit values. A link to
    // the element itself is dropped.
    void Read(BinaryStream& stream, TagFileType generation);

    // The tag document's form: text, ID and category as child elements.
    obXMLElement::Ref WriteXML() const;
    void ReadXML(const obXMLElement& element);
    // The screenplay section's form: text, ID and category as attributes.
    obXMLElement::Ref WriteOBXML() const;
    void ReadOBXML(const obXMLElement& element);

    const std::string& Text() const { return mText; }
    void SetText(std::string_view text) { mText = text; }
    std::int32_t Category() const { return mCategory; }
    void SetCategory(std::int32_t category) { mCategory = category; }
    std::int32_t ElementID() const { return mElementID; }
    const std::vector<std::int32_t>& Links() const { return mLinks; }
    const std::vector<std::int32_t>& LinkedFrom() const { return mLinkedFrom; }

    // Appends the ID unless it is the element's own; one already there stands twice.
    void AddLink(std::int32_t id);
    void AddLinkFrom(std::int32_t id);
    // The first occurrence; nothing when there is none.
    void RemoveLink(std::int32_t id);
    void RemoveLinkedFrom(std::int32_t id);

private:
    friend class ZAZElementListManager;

    void WriteLinks(obXMLElement& element) const;
    void ReadLinks(const obXMLElement& element);

    std::string mText;
    std::int32_t mCategory = 0;
    std::int32_t mElementID = 0;
    std::vector<std::int32_t> mLinks;
    std::vector<std::int32_t> mLinkedFrom;
};
