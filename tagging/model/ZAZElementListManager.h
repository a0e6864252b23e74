// The breakdown elements of a tagging document, in order of addition. An element added with a text gets
// the ID one above the highest in the list (1 in an empty one), kept rather than sought at each addition
// and lowered when the top one goes, so its ID is handed out again; once the highest is the last a stored list
// holds, the lowest free one from 1. Texts compare ignoring case. Walks along
// links visit each element once, so a cycle or a long chain read from a file ends.
#pragma once

#include "tagging/model/ZAZElement.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class Document;

class ZAZElementListManager {
public:
    using Ref = std::shared_ptr<ZAZElement>;

    // The document is a back reference, not owned.
    explicit ZAZElementListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The elements themselves, in order.
    const std::vector<Ref>& List() const { return mList; }
    // -1 when empty.
    std::int32_t GetUbound() const { return static_cast<std::int32_t>(mList.size()) - 1; }
    // The highest ID, at least 0.
    std::int32_t GetLastID() const { return mHighestID; }

    // The new element's ID.
    std::int32_t AddElement(std::int32_t category, std::string_view text);
    // The ID of the first element of that category and text; -1 when there is none.
    std::int32_t ExistsElement(std::int32_t category, std::string_view text) const;
    // That element's ID, or a new element's.
    std::int32_t AddElementUnique(std::int32_t category, std::string_view text);
    // Removes the first element with that ID, and its ID from the links of the elements it links to and
    // from; nothing when none has it.
    void ClearElement(std::int32_t id);
    // The text as given and the category, on the first element with that ID; false when none has it.
    bool UpdateElement(std::int32_t id, std::string_view text, std::int32_t category);
    void FreeList();

    // Nil outside 0 to GetUbound.
    Ref GetItemByOffset(std::int32_t index) const;
    // The first element with the ID: nil, or -1, when there is none.
    Ref GetItemByElementID(std::int32_t id) const;
    std::int32_t GetOffsetByElementID(std::int32_t id) const;
    // The first element of that text, whatever its category: nil, or -1, when there is none.
    Ref GetElementByText(std::string_view text) const;
    std::int32_t GetElementIDByText(std::string_view text) const;
    // Appends the elements of the category, in order, to what the array holds.
    void GetItemsByCategory(std::int32_t category, std::vector<Ref>& elements) const;

    // On the element with the first ID, its own links only; nothing when none has it.
    void AddLink(std::int32_t id, std::int32_t linkedID);
    void RemoveLink(std::int32_t id, std::int32_t linkedID);
    // Empty when no element has the ID.
    std::vector<std::int32_t> GetLinks(std::int32_t id) const;
    // The ID out of the links of the elements that link to it, and out of the back references of those it
    // links to.
    void RemoveLinkedFrom(std::int32_t id);
    void RemoveLinkedTo(std::int32_t id);
    // True when the ID cannot be reached from the element along links.
    bool CheckLinks(const ZAZElement& element, std::int32_t id) const;
    // The elements reachable from the element along links, each once, in the order a depth-first walk that
    // follows each element's links in order meets them.
    std::vector<Ref> GetLinkedElements(const ZAZElement& element) const;

    // Throws TagFormatException when the binary form cannot hold the list.
    void Write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list or
    // the list holds an ID the next addition cannot follow.
    void Read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML() const;
    obXMLElement::Ref WriteOBXML() const;
    // Read parent's "ElementList"; without it or its count the contents stay. Throws as Read for a damaged ID.
    void ReadXML(const obXMLElement& parent);
    // True when it found the list and took it.
    bool ReadOBXML(const obXMLElement& parent);

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    using RecordReader = void (ZAZElement::*)(const obXMLElement&);
    using ElementsByID = std::unordered_map<std::int32_t, Ref>;
    using Neighbours = const std::vector<std::int32_t>& (ZAZElement::*)() const;
    using Removal = void (ZAZElement::*)(std::int32_t);

    // The first element of each ID.
    ElementsByID IndexByID() const;
    // On each element that the element of the ID names in `neighbours`, `removal` of the ID.
    void RemoveFromNeighbours(std::int32_t id, Neighbours neighbours, Removal removal);
    bool ReadElements(const obXMLElement& parent, RecordReader read);
    void Replace(std::vector<Ref> elements);
    void FindHighestID();

    std::vector<Ref> mList;
    std::int32_t mHighestID = 0;
    Document* mDocument;
};
