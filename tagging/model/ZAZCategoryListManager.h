// The categories of a tagging document, in the user's order: a category's position is its place in every
// list, pop-up, report and export. Lookups by ID or name fall back on the first category. A category added
// with a name gets the ID one above the highest in the list (0 in an empty one), kept rather than sought
// at each addition, or the lowest free one once the highest is the last a stored list holds; it takes that ID
// as its stored sort order, or its position where the ID lies beyond the positions a file holds.
#pragma once

#include "tagging/model/ZAZCategory.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ListWriteProgress;
class Document;

class ZAZCategoryListManager {
public:
    using Ref = std::shared_ptr<ZAZCategory>;

    // The document is a back reference, not owned.
    explicit ZAZCategoryListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The categories themselves, position 0 first.
    const std::vector<Ref>& List() const { return mList; }
    // -1 when empty.
    std::int32_t GetUbound() const { return static_cast<std::int32_t>(mList.size()) - 1; }
    // The highest ID; -1 when empty.
    std::int32_t GetLastID() const { return mHighestID; }

    void AddCategory(std::string_view name, const Color& color, std::int32_t bold, std::int32_t italic,
                     std::int32_t underline);
    // The 21 default categories in place of the contents, IDs and sort orders 0 to 20.
    void LoadDefaultCategories();
    void FreeList();
    // Copies of the other list's categories, each with sort order 0.
    void CopyList(const ZAZCategoryListManager& other);

    // The first with that ID, else the first category; nil only when empty.
    Ref GetCategoryByID(std::int32_t id) const;
    // The ID of the first whose name equals it ignoring case, else the first category's; -1 only when empty.
    std::int32_t GetCategoryByName(std::string_view name) const;
    // The category itself; nil outside the list.
    Ref GetCategory(std::int32_t position) const;
    // At the position brought into the list; nil only when empty.
    Ref GetCategoryBySortorder(std::int32_t position) const;

    // The name, colour and style of the category onto the one at that position; nothing outside the list.
    void UpdateCategory(const ZAZCategory& category, std::int32_t position);
    // The category at `from` goes to `to` - 1, or to 0 when `to` is 0 (a drop position, brought into the
    // list), then every sort order becomes its position. Nothing for a `from` outside the list.
    void MoveARow(std::int32_t from, std::int32_t to);
    void Resort();
    // The first with that ID; nothing when none has it. No sort order is renumbered.
    void DeleteCategory(std::int32_t id);

    // Throws TagFormatException when the binary form cannot hold the list.
    void Write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list or
    // the list holds an ID the next addition cannot follow or a position past 65,535.
    void Read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML(ListWriteProgress& progress) const;
    obXMLElement::Ref WriteOBXML(ListWriteProgress& progress) const;
    // Read parent's "CategoryList"; without it or its count the contents stay. Throws as Read for a damaged ID
    // or position.
    void ReadXML(const obXMLElement& parent);
    // True when it found the list and took it.
    bool ReadOBXML(const obXMLElement& parent);

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    using RecordReader = void (ZAZCategory::*)(const obXMLElement&);

    bool ReadElements(const obXMLElement& parent, RecordReader read);
    void Replace(std::vector<Ref> categories);
    void FindHighestID();

    std::vector<Ref> mList;
    std::int32_t mHighestID = -1;
    Document* mDocument;
};
