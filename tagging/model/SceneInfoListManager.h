// The scene information records of a tagging document, in the order of the file they came from.
#pragma once

#include "tagging/model/SceneInfo.h"

#include <memory>
#include <vector>

class ListWriteProgress;
class Document;

class SceneInfoListManager {
public:
    using Ref = std::shared_ptr<SceneInfo>;

    // The document is a back reference, not owned.
    explicit SceneInfoListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The records themselves, in order.
    const std::vector<Ref>& List() const { return mList; }
    void FreeList() { mList.clear(); }

    // Throws TagFormatException when the binary form cannot hold the list.
    void Write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list.
    void Read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML(ListWriteProgress& progress) const;
    // Read parent's "SceneInfoList"; without it or its count the contents stay.
    void ReadXML(const obXMLElement& parent);

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    std::vector<Ref> mList;
    Document* mDocument;
};
