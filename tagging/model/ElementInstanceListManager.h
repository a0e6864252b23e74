// The tagged occurrences of a tagging document, in order of addition. Tagging adds at most one instance for
// an element in a scene: the first occurrence tagged is the one kept.
#pragma once

#include "tagging/model/ElementInstance.h"

#include <cstdint>
#include <memory>
#include <vector>

class ListWriteProgress;
class Document;

class ElementInstanceListManager {
public:
    using Ref = std::shared_ptr<ElementInstance>;

    // The document is a back reference, not owned.
    explicit ElementInstanceListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The instances themselves, in order.
    const std::vector<Ref>& List() const { return mList; }

    // A new instance with every field 0, for a reader to fill.
    Ref AddInstance();
    // Nothing when the element has an instance in the scene already.
    void AddInstance(std::int32_t category, std::int32_t paragraph, std::int32_t element, std::int32_t scene,
                     std::int32_t start, std::int32_t length);
    // The index of the first instance of the element in the scene; -1 when there is none.
    std::int32_t ExistsInScene(std::int32_t element, std::int32_t scene) const;
    // Every instance of the element in the scene under the category; the rest keep their order.
    void ClearElementInstance(std::int32_t scene, std::int32_t category, std::int32_t element);
    // Files every instance of the element under the category.
    void UpdateElement(std::int32_t element, std::int32_t category);
    void FreeList();

    // Append the matching instances, in order, to what the array holds.
    void GetElementInstanceByParagraphID(std::int32_t paragraph, std::vector<Ref>& instances) const;
    void GetElementInstanceByCategory(std::int32_t category, std::vector<Ref>& instances) const;
    // Empties the array first.
    void GetElementInstanceByScene(std::int32_t scene, std::vector<Ref>& instances) const;

    // Throws TagFormatException when the binary form cannot hold the list.
    void write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list.
    void read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML(ListWriteProgress& progress) const;
    // The list element of the tag document's form; the screenplay document stores its instances with their
    // paragraphs.
    obXMLElement::Ref WriteOBXML(ListWriteProgress& progress) const { return WriteXML(progress); }
    // Read parent's "ElementInstanceList"; without it or its count the contents stay.
    void ReadXML(const obXMLElement& parent);
    void ReadOBXML(const obXMLElement& parent) { ReadXML(parent); }

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    template <typename Matches>
    void AppendMatching(std::vector<Ref>& instances, Matches matches) const;

    std::vector<Ref> mList;
    Document* mDocument;
};
