/*
 * Keeps a list of tagging records and two lookup maps derived from it. The list is the authority:
 * an addition is indexed by AddIndexes, and any other change here ends in RebuildIndex, because
 * the maps hold positions and copies of the records' fields. Lookups by triple or by scene and
 * category go through the maps, while the other queries walk the list. Element IDs become elements
 * through the document, so without one those queries yield nothing. Both ways of loading end in
 * Replace.
 */
#include "tagging/model/ElementSceneListManager.h"

#include "tagging/model/Document.h"
#include "tagging/model/DocumentObserver.h"

#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>

namespace {

constexpr std::string_view kElementSceneListElement = "ElementSceneList";

} // namespace

void ElementSceneListManager::Add(std::int32_t sceneID, std::int32_t categoryID, std::int32_t elementID)
{
    if (Find(sceneID, categoryID, elementID))
        return;
    mList.push_back(std::make_shared<ElementScene>(sceneID, categoryID, elementID));
    // The record must already be in the list, as AddIndexes reads it back from its position.
    AddIndexes(mList.size() - 1);
}

ElementSceneListManager::Ref ElementSceneListManager::Find(std::int32_t sceneID, std::int32_t categoryID,
                                                           std::int32_t elementID) const
{
    const auto found = mRecordIndex.find({sceneID, categoryID, elementID});
    // The position is used unchecked, which holds only while the maps are brought up to date after
    // each removal.
    return found != mRecordIndex.end() ? mList[found->second] : nullptr;
}

void ElementSceneListManager::Clear(std::int32_t sceneID, std::int32_t categoryID, std::int32_t elementID)
{
    // Leaving here spares the sweep and the rebuild when no record bears the triple.
    if (!Find(sceneID, categoryID, elementID))
        return;
    // The whole list is swept because the index knows only the latest record of a triple, and
    // earlier duplicates must go too.
    std::erase_if(mList, [&](const Ref& record) {
        return record->GetSceneID() == sceneID && record->GetCategoryID() == categoryID &&
               record->GetElementID() == elementID;
    });
    // Erasing moves later records down. With three records at 0, 1 and 2, clearing the first
    // leaves the last at 1 while the index would still say 2, past the end.
    RebuildIndex();
}

void ElementSceneListManager::UpdateElement(std::int32_t elementID, std::int32_t categoryID)
{
    for (const Ref& record : mList)
        if (record->GetElementID() == elementID)
            record->SetCategoryID(categoryID);
    // The category is part of both map keys, so the old entries no longer fit. If (5, 1, 9) at 0
    // and (5, 2, 9) at 1 are both filed under 3, the triple (5, 3, 9) then points to position 1,
    // and scene 5 with category 3 lists element 9 once.
    RebuildIndex();
}

void ElementSceneListManager::RebuildIndex()
{
    // Both maps have to be emptied together: a triple left in the first would count as known, and
    // AddIndexes would then leave its element out of the second.
    mRecordIndex.clear();
    mSceneCategoryIndex.clear();
    // Going upwards makes the latest duplicate win in the record index and keeps the elements of a
    // scene and category in order of addition.
    for (std::size_t position = 0; position < mList.size(); ++position)
        AddIndexes(position);
}

void ElementSceneListManager::FreeList()
{
    mList.clear();
    RebuildIndex();
}

void ElementSceneListManager::DebugIndexes() const
{
    if (mDocument && mDocument->Observer())
        mDocument->Observer()->ElementSceneIndexesAsked();
}

void ElementSceneListManager::AddIndexes(std::size_t position)
{
    const ElementScene& record = *mList[position];
    // A repeated triple takes over the position but reports that nothing was added, which keeps
    // its element from being listed twice under the scene and category.
    const auto [entry, added] = mRecordIndex.insert_or_assign(
        Triple{record.GetSceneID(), record.GetCategoryID(), record.GetElementID()}, position);
    if (added)
        mSceneCategoryIndex[{record.GetSceneID(), record.GetCategoryID()}].push_back(record.GetElementID());
}

void ElementSceneListManager::GetAllElementsFromScene(std::int32_t sceneID, Elements& elements) const
{
    elements.clear();
    for (const Ref& record : mList)
        if (record->GetSceneID() == sceneID)
            if (auto element = ElementOf(record->GetElementID()))
                elements.push_back(std::move(element));
}

void ElementSceneListManager::GetAllScenesForElement(std::int32_t elementID,
                                                     std::vector<std::shared_ptr<ScriptParagraph>>& paragraphs) const
{
    paragraphs.clear();
    if (!mDocument)
        return;
    for (const Ref& record : mList)
        if (record->GetElementID() == elementID)
            if (auto heading = mDocument->ParagraphList.GetParagraphByID(record->GetSceneID()))
                paragraphs.push_back(std::move(heading));
}

void ElementSceneListManager::GetElementsInSceneByCategory(std::int32_t sceneID, std::int32_t categoryID,
                                                           Elements& elements) const
{
    // A lookup with find leaves the map as it is; a pair without records simply appends nothing.
    const auto found = mSceneCategoryIndex.find({sceneID, categoryID});
    if (found == mSceneCategoryIndex.end())
        return;
    for (const std::int32_t elementID : found->second)
        if (auto element = ElementOf(elementID))
            elements.push_back(std::move(element));
}

void ElementSceneListManager::GetElementsByCategory(std::int32_t categoryID, std::vector<Ref>& records) const
{
    records.clear();
    std::copy_if(mList.begin(), mList.end(), std::back_inserter(records),
                 [categoryID](const Ref& record) { return record->GetCategoryID() == categoryID; });
}

void ElementSceneListManager::GetAllElementsInScript(Elements& elements) const
{
    AppendElements(ElementIDs([](const ElementScene&) { return true; }), elements);
}

void ElementSceneListManager::GetAllElementsInCategory(std::int32_t categoryID, Elements& elements) const
{
    AppendElements(ElementIDs([categoryID](const ElementScene& r) { return r.GetCategoryID() == categoryID; }),
                   elements);
}

void ElementSceneListManager::GetAllElementsNotInScene(std::int32_t sceneID, std::int32_t categoryID,
                                                       Elements& elements) const
{
    // Gathers the category's elements from other scenes, then strikes out each one this scene
    // holds under whatever category. For scene 10 and category 2, the records (11, 2, 7), (12, 2,
    // 8) and (10, 3, 8) give 7 and 8 first; 8 is struck out because scene 10 has it under category
    // 3, and 7 remains.
    std::set<std::int32_t> ids = ElementIDs([&](const ElementScene& record) {
        return record.GetCategoryID() == categoryID && record.GetSceneID() != sceneID;
    });
    const auto inScene = [sceneID](const ElementScene& record) { return record.GetSceneID() == sceneID; };
    for (const std::int32_t id : ElementIDs(inScene))
        ids.erase(id);
    AppendElements(ids, elements);
}

// The set provides both the ascending order and the removal of duplicates. The ID is tested before
// the filter, so a record still at the default ID of 0 is left out whatever the filter says.
std::set<std::int32_t> ElementSceneListManager::ElementIDs(const Filter& passes) const
{
    std::set<std::int32_t> ids;
    for (const Ref& record : mList)
        if (record->GetElementID() > 0 && passes(*record))
            ids.insert(record->GetElementID());
    return ids;
}

void ElementSceneListManager::AppendElements(const std::set<std::int32_t>& ids, Elements& elements) const
{
    elements.clear();
    for (const std::int32_t id : ids)
        if (auto element = ElementOf(id))
            elements.push_back(std::move(element));
}

// Yields nil without a document as well, so callers need only the one test before they append.
std::shared_ptr<ZAZElement> ElementSceneListManager::ElementOf(std::int32_t elementID) const
{
    return mDocument ? mDocument->ZAZElementList.GetItemByElementID(elementID) : nullptr;
}

void ElementSceneListManager::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, ElementScene::kListName, &ElementScene::Write);
}

void ElementSceneListManager::Read(BinaryStream& stream, TagFileType generation)
{
    // The list is read to its end before Replace runs, so an exception leaves both the records and
    // the maps untouched.
    Replace(TagBinaryForm::ReadList<ElementScene>(stream, generation, ElementScene::kListName, &ElementScene::Read));
}

obXMLElement::Ref ElementSceneListManager::WriteXML(ListWriteProgress& progress) const
{
    return TagXMLForm::WriteList(kElementSceneListElement, mList, &ElementScene::WriteXML, progress);
}

void ElementSceneListManager::ReadXML(const obXMLElement& parent)
{
    if (auto records = TagXMLForm::ReadList<ElementScene>(parent, kElementSceneListElement, &ElementScene::ReadXML))
        Replace(std::move(*records));
}

// Takes the records as they come, without the duplicate check of Add, and must rebuild because the
// old positions refer to the former list.
void ElementSceneListManager::Replace(std::vector<Ref> records)
{
    mList = std::move(records);
    RebuildIndex();
}
