/*
 * Ties the separate lists together when something is tagged: a category name is resolved to an ID,
 * the text to an element ID, and that ID is entered in the scene index. FileElement does this for
 * one element and FileLinkedElements for those its links reach. The index can also be rebuilt from
 * the instances; CreateElementSceneList then has to run before CreateElementLinks, because it
 * empties the index that the links are filed in.
 */
#include "tagging/model/Document.h"

#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/DocumentObserver.h"
#include "tagging/xml/obXMLCharacters.h"

#include <utility>

namespace {

OBMacRoman::Conversion WithoutRefusedControls(std::string_view text)
{
    OBMacRoman::Conversion cleaned{std::string(text)};
    obXMLCharacters::ReplaceRefusedControls(cleaned);
    return cleaned;
}

} // namespace

void Document::SetDirty(bool dirty)
{
    mFileDirty = dirty;
    if (mObserver != nullptr)
        mObserver->DocumentDirtyDidChange(dirty);
}

void Document::AddElementToListSilently(std::int32_t sceneID, std::string_view categoryName,
                                        const CurrentSelectionData& selection)
{
    const std::int32_t categoryID = ZAZCategoryList.GetCategoryByName(categoryName);
    const std::int32_t elementID = FileElement(sceneID, categoryID, selection.GetElementText());
    // A second tagging in the same scene adds no instance here, yet the links are followed and the
    // document is marked modified all the same.
    ElementInstanceList.AddInstance(categoryID, selection.GetParagraphID(), elementID, sceneID,
                                    selection.GetSelStart(), selection.GetSelLength());
    FileLinkedElements(sceneID, elementID);
    SetDirty(true);
}

void Document::AddElementToElementList(std::int32_t sceneID, std::string_view categoryName,
                                       std::string_view elementText)
{
    const std::int32_t elementID = FileElement(sceneID, ZAZCategoryList.GetCategoryByName(categoryName), elementText);
    FileLinkedElements(sceneID, elementID);
    SetDirty(true);
}

void Document::AddElementLinks(std::int32_t sceneID, std::int32_t elementID)
{
    // The count includes linked elements the scene already had, so repeating the call marks the
    // document modified again.
    if (FileLinkedElements(sceneID, elementID) > 0)
        SetDirty(true);
}

void Document::CreateElementSceneList()
{
    // Entries without an instance, such as those filed only through links, are lost here.
    // CreateElementLinks files again those linked from an element that has an instance.
    ElementSceneList.FreeList();
    for (const ElementInstanceListManager::Ref& instance : ElementInstanceList.List())
        ElementSceneList.Add(instance->SceneID(), instance->CategoryID(), instance->ElementID());
}

void Document::CreateElementLinks()
{
    // Filing a linked element may add to the instances' elements, never to the instances.
    for (const ElementInstanceListManager::Ref& instance : ElementInstanceList.List())
        FileLinkedElements(instance->SceneID(), instance->ElementID());
}

template <typename Manager>
void Document::TakeList(Manager& into, Manager& from)
{
    // The assignment below brings the source's document pointer along with the contents, so the
    // owner is saved first and put back afterwards.
    Document* const owner = into.mDocument;
    into = std::move(from);
    into.mDocument = owner;
    // A fresh manager replaces the moved-from one, whose state should not be relied on; it is
    // empty and still points at the source document.
    from = Manager(from.mDocument);
}

void Document::TakeLists(Document& source, unsigned lists)
{
    if ((lists & kCategories) != 0)
        TakeList(ZAZCategoryList, source.ZAZCategoryList);
    if ((lists & kElements) != 0)
        TakeList(ZAZElementList, source.ZAZElementList);
    if ((lists & kScriptElements) != 0)
        TakeList(ScriptElementList, source.ScriptElementList);
    if ((lists & kParagraphs) != 0)
        TakeList(ParagraphList, source.ParagraphList);
    if ((lists & kElementInstances) != 0)
        TakeList(ElementInstanceList, source.ElementInstanceList);
    if ((lists & kElementScenes) != 0)
        TakeList(ElementSceneList, source.ElementSceneList);
    if ((lists & kSceneInfo) != 0)
        TakeList(SceneInfoList, source.SceneInfoList);
}

void Document::ReplaceRefusedControlsInNames()
{
    for (const ZAZCategoryListManager::Ref& category : ZAZCategoryList.List()) {
        const OBMacRoman::Conversion name = WithoutRefusedControls(category->GetText());
        category->SetText(name.text);
        // Added to the count rather than assigned, so replacements already counted for this
        // document are kept.
        ReplacedCharacters += name.replaced;
    }
    for (const ZAZElementListManager::Ref& element : ZAZElementList.List()) {
        const OBMacRoman::Conversion text = WithoutRefusedControls(element->Text());
        element->SetText(text.text);
        ReplacedCharacters += text.replaced;
    }
}

std::int32_t Document::FileElement(std::int32_t sceneID, std::int32_t categoryID, std::string_view elementText)
{
    const std::int32_t elementID = ZAZElementList.AddElementUnique(categoryID, elementText);
    ElementSceneList.Add(sceneID, categoryID, elementID);
    return elementID;
}

std::size_t Document::FileLinkedElements(std::int32_t sceneID, std::int32_t elementID)
{
    const ZAZElementListManager::Ref element = ZAZElementList.GetItemByElementID(elementID);
    if (!element || element->Links().empty())
        return 0;
    // A linked element is found again by its category's name and its text, as the user sees it; the walk
    // visits each element once, so a cycle read from a file ends.
    std::size_t filed = 0;
    for (const ZAZElementListManager::Ref& linked : ZAZElementList.GetLinkedElements(*element)) {
        const ZAZCategoryListManager::Ref category = ZAZCategoryList.GetCategoryByID(linked->Category());
        // An element whose category ID matches no category is neither filed nor counted, but the
        // rest of the walk goes on.
        if (!category)
            continue;
        // Goes from the category's name back to an ID, so when two categories share a name the
        // element is filed under the one the lookup picks, which need not be the category it was
        // stored with.
        FileElement(sceneID, ZAZCategoryList.GetCategoryByName(category->GetText()), linked->Text());
        ++filed;
    }
    return filed;
}
