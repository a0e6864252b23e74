/*
 * Keeps the tagged occurrences in one vector, which lookups scan from the front and both storage
 * forms write and read whole. Entries are shared pointers, so the gathering methods hand out the
 * same instances the list holds, and a change made through a result shows in the list. The check
 * against a second instance of an element in a scene sits in the six-argument AddInstance alone;
 * the one without arguments appends unconditionally.
 */
#include "tagging/model/ElementInstanceListManager.h"

#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>

namespace {

constexpr std::string_view kElementInstanceListElement = "ElementInstanceList";

} // namespace

ElementInstanceListManager::Ref ElementInstanceListManager::AddInstance()
{
    // Returns a copy of the shared pointer, so the caller's Ref stays valid when the vector grows.
    return mList.emplace_back(std::make_shared<ElementInstance>());
}

void ElementInstanceListManager::AddInstance(std::int32_t category, std::int32_t paragraph, std::int32_t element,
                                             std::int32_t scene, std::int32_t start, std::int32_t length)
{
    // Category and position are not compared: once element 7 has an instance in scene 3, a further
    // call for that pair does nothing, even with another paragraph or start.
    if (ExistsInScene(element, scene) != -1)
        return;
    const Ref instance = AddInstance();
    instance->SetSceneID(scene);
    instance->SetCategoryID(category);
    instance->SetParagraphID(paragraph);
    instance->SetElementID(element);
    instance->SetStart(start);
    instance->SetLength(length);
}

std::int32_t ElementInstanceListManager::ExistsInScene(std::int32_t element, std::int32_t scene) const
{
    const auto found = std::find_if(mList.begin(), mList.end(), [&](const Ref& instance) {
        return instance->SceneID() == scene && instance->ElementID() == element;
    });
    return found != mList.end() ? static_cast<std::int32_t>(found - mList.begin()) : -1;
}

void ElementInstanceListManager::ClearElementInstance(std::int32_t scene, std::int32_t category, std::int32_t element)
{
    // Erasing drops only the list's own reference, so an instance gathered earlier stays alive for
    // whoever still holds it.
    std::erase_if(mList, [&](const Ref& instance) {
        return instance->SceneID() == scene && instance->CategoryID() == category && instance->ElementID() == element;
    });
}

void ElementInstanceListManager::UpdateElement(std::int32_t element, std::int32_t category)
{
    // The scene is not part of the test, so the element changes category throughout the script.
    for (const Ref& instance : mList)
        if (instance->ElementID() == element)
            instance->SetCategoryID(category);
}

void ElementInstanceListManager::FreeList()
{
    mList.clear();
}

template <typename Matches>
void ElementInstanceListManager::AppendMatching(std::vector<Ref>& instances, Matches matches) const
{
    std::copy_if(mList.begin(), mList.end(), std::back_inserter(instances),
                 [&](const Ref& instance) { return matches(*instance); });
}

void ElementInstanceListManager::GetElementInstanceByParagraphID(std::int32_t paragraph,
                                                                 std::vector<Ref>& instances) const
{
    AppendMatching(instances, [paragraph](const ElementInstance& i) { return i.ParagraphID() == paragraph; });
}

void ElementInstanceListManager::GetElementInstanceByCategory(std::int32_t category, std::vector<Ref>& instances) const
{
    AppendMatching(instances, [category](const ElementInstance& i) { return i.CategoryID() == category; });
}

void ElementInstanceListManager::GetElementInstanceByScene(std::int32_t scene, std::vector<Ref>& instances) const
{
    // Unlike the two methods above, this one cannot gather several scenes into one array.
    instances.clear();
    AppendMatching(instances, [scene](const ElementInstance& i) { return i.SceneID() == scene; });
}

void ElementInstanceListManager::write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, ElementInstance::kListName, &ElementInstance::write);
}

void ElementInstanceListManager::read(BinaryStream& stream, TagFileType generation)
{
    // The assignment happens only after the whole list has been read, so an exception on the way
    // leaves the old contents untouched.
    mList = TagBinaryForm::ReadList<ElementInstance>(stream, generation, ElementInstance::kListName,
                                                     &ElementInstance::read);
}

obXMLElement::Ref ElementInstanceListManager::WriteXML(ListWriteProgress& progress) const
{
    return TagXMLForm::WriteList(kElementInstanceListElement, mList, &ElementInstance::WriteXML, progress);
}

void ElementInstanceListManager::ReadXML(const obXMLElement& parent)
{
    // The result is tested before it is moved in, so a parent without the list cannot wipe the
    // contents.
    if (auto instances = TagXMLForm::ReadList<ElementInstance>(parent, kElementInstanceListElement,
                                                               &ElementInstance::ReadXML))
        mList = std::move(*instances);
}
