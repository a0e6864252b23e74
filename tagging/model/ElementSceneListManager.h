// Which elements are tagged in which scene under which category: the records in order of addition, indexed
// by their (scene, category, element) triple, and for each scene and category its elements in order of
// addition. Tagging adds a triple once; a file may hold one twice, and both records are kept.
#pragma once

#include "tagging/model/ElementScene.h"
#include "tagging/model/ScriptParagraph.h"
#include "tagging/model/ZAZElement.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class ListWriteProgress;
class Document;

class ElementSceneListManager {
public:
    using Ref = std::shared_ptr<ElementScene>;
    using Elements = std::vector<std::shared_ptr<ZAZElement>>;
    using Triple = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    using SceneCategory = std::pair<std::int32_t, std::int32_t>;

    // The document is a back reference, not owned.
    explicit ElementSceneListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The records themselves, in order.
    const std::vector<Ref>& List() const { return mList; }

    // Nothing when the triple is indexed already.
    void Add(std::int32_t sceneID, std::int32_t categoryID, std::int32_t elementID);
    // The latest record of the triple; nil when there is none.
    Ref Find(std::int32_t sceneID, std::int32_t categoryID, std::int32_t elementID) const;
    // Every record of the triple; the rest keep their order.
    void Clear(std::int32_t sceneID, std::int32_t categoryID, std::int32_t elementID);
    // Files every record of the element under the category; records that become alike are not merged.
    void UpdateElement(std::int32_t elementID, std::int32_t categoryID);
    void RebuildIndex();
    void FreeList();

    // A (scene, category, element) triple to the position of its latest record.
    const std::map<Triple, std::size_t>& Index0() const { return mRecordIndex; }
    // A scene and category to its elements, each once, in order of addition.
    const std::map<SceneCategory, std::vector<std::int32_t>>& Index1() const { return mSceneCategoryIndex; }
    // Asks the document's observer to show the index, for diagnosis.
    void DebugIndexes() const;

    // The queries hand out the document's own elements and paragraphs, passing over an ID that names none.
    // Each empties the array first, but GetElementsInSceneByCategory, which appends.
    // The elements of the scene's records, one a record, in order.
    void GetAllElementsFromScene(std::int32_t sceneID, Elements& elements) const;
    // The headings of the element's scenes, one a record, in order.
    void GetAllScenesForElement(std::int32_t elementID,
                                std::vector<std::shared_ptr<ScriptParagraph>>& paragraphs) const;
    // The elements of the scene under the category, each once, in the order they were first recorded.
    void GetElementsInSceneByCategory(std::int32_t sceneID, std::int32_t categoryID, Elements& elements) const;
    // The category's records themselves, in order.
    void GetElementsByCategory(std::int32_t categoryID, std::vector<Ref>& records) const;
    // Elements each once, by ascending ID (IDs above 0): every one recorded, those of the category, and those
    // of the category recorded in another scene but in this one under no category.
    void GetAllElementsInScript(Elements& elements) const;
    void GetAllElementsInCategory(std::int32_t categoryID, Elements& elements) const;
    void GetAllElementsNotInScene(std::int32_t sceneID, std::int32_t categoryID, Elements& elements) const;

    // Throws TagFormatException when the binary form cannot hold the list.
    void Write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list.
    void Read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML(ListWriteProgress& progress) const;
    // Read parent's "ElementSceneList"; without it or its count the contents stay.
    void ReadXML(const obXMLElement& parent);

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    using Filter = std::function<bool(const ElementScene&)>;

    void AddIndexes(std::size_t position);
    // The IDs above 0 of the records that pass, ascending.
    std::set<std::int32_t> ElementIDs(const Filter& passes) const;
    void AppendElements(const std::set<std::int32_t>& ids, Elements& elements) const;
    // The document's element of the ID; nil when there is none.
    std::shared_ptr<ZAZElement> ElementOf(std::int32_t elementID) const;
    void Replace(std::vector<Ref> records);

    std::vector<Ref> mList;
    std::map<Triple, std::size_t> mRecordIndex;
    std::map<SceneCategory, std::vector<std::int32_t>> mSceneCategoryIndex;
    Document* mDocument;
};
