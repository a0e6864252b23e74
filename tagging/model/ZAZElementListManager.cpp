/*
 * Holds a document's elements as an ordered list of shared pointers, with the highest ID cached
 * beside it. Lookups by ID, text or category scan the list from the front, so among duplicates the
 * first one answers. Link work looks neighbours up in an index of the list by ID, built afresh for
 * each operation. The readers build a whole new list and hand it to one replacing step, which
 * checks the IDs before it gives up the old contents. Whatever changes the list must keep the
 * cached highest ID in step, since additions number from it.
 */
#include "tagging/model/ZAZElementListManager.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/NextStoredID.h"
#include "tagging/model/FilterTextForXML.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagFormatException.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

namespace {

constexpr std::string_view kElementListElement = "ElementList";

// The IDs met along links from the element, whether an element bears them or not, each once, depth first.
// A stack in place of recursion: a chain read from a file may be as long as the file allows.
std::vector<std::int32_t> ReachableIDs(const ZAZElement& from,
                                       const std::unordered_map<std::int32_t, std::shared_ptr<ZAZElement>>& elements)
{
    // Each entry of the walk is a link list and the position of its next unread link. With 1
    // linking to 2 and 3, and 2 linking to 4, the result is 2, 4, 3. The starting element's own ID
    // is not marked as seen beforehand, so it appears in the result when a cycle leads back to it.
    std::vector<std::int32_t> reached;
    std::unordered_set<std::int32_t> seen;
    std::vector<std::pair<const std::vector<std::int32_t>*, std::size_t>> walk{{&from.Links(), 0}};
    while (!walk.empty()) {
        auto& [links, next] = walk.back();
        if (next == links->size()) {
            walk.pop_back();
            continue;
        }
        // The ID is copied out and the position advanced before anything is pushed: growing the
        // stack can move its entries and leave the two references dangling.
        const std::int32_t id = (*links)[next++];
        if (!seen.insert(id).second)
            continue;
        reached.push_back(id);
        // An ID that no element bears is still reported, but has no links to follow.
        if (const auto found = elements.find(id); found != elements.end())
            walk.emplace_back(&found->second->Links(), 0);
    }
    return reached;
}

} // namespace

std::int32_t ZAZElementListManager::AddElement(std::int32_t category, std::string_view text)
{
    auto element = std::make_shared<ZAZElement>(category, text);
    // With 1, 2 and 5 in the list the new ID is 6. It is settled before the element joins the
    // list, so the search for a free ID does not meet the unnumbered newcomer.
    const std::int32_t id = NextStoredID(mHighestID, 1, mList, [](const ZAZElement& e) { return e.ElementID(); });
    element->mElementID = id;
    mList.push_back(std::move(element));
    // The maximum is needed because a free ID taken from a gap lies below the highest, which must
    // then stay as it is.
    mHighestID = std::max(mHighestID, id);
    return id;
}

std::int32_t ZAZElementListManager::ExistsElement(std::int32_t category, std::string_view text) const
{
    for (const Ref& element : mList)
        if (element->Category() == category && RBString::Equal(element->Text(), text))
            return element->ElementID();
    return -1;
}

std::int32_t ZAZElementListManager::AddElementUnique(std::int32_t category, std::string_view text)
{
    // Sought as an element would hold it, so that the same text finds the element it made.
    const std::string filtered = FilterTextForXML(text);
    // Since the comparison ignores case, "CAR" after "Car" in the same category gives the first
    // one's ID and leaves its spelling alone; in another category it makes a new element.
    const std::int32_t id = ExistsElement(category, filtered);
    return id != -1 ? id : AddElement(category, filtered);
}

void ZAZElementListManager::ClearElement(std::int32_t id)
{
    const std::int32_t offset = GetOffsetByElementID(id);
    if (offset < 0)
        return;
    // Both removals find the element by its ID and read its link lists, so they must run before
    // the erase. They leave the list itself alone, which keeps the offset valid.
    RemoveLinkedFrom(id);
    RemoveLinkedTo(id);
    mList.erase(mList.begin() + offset);
    // Clearing 5 from 1, 2 and 5 lowers the highest to 2, so the next addition gets 3. Clearing 2
    // instead needs no rescan.
    if (id == mHighestID)
        FindHighestID();
}

bool ZAZElementListManager::UpdateElement(std::int32_t id, std::string_view text, std::int32_t category)
{
    // The change is made on the shared element, so whoever else holds it sees the new text and
    // category. Its ID, links and place in the list stay.
    const Ref element = GetItemByElementID(id);
    if (!element)
        return false;
    element->SetText(text);
    element->SetCategory(category);
    return true;
}

void ZAZElementListManager::FreeList()
{
    // Elements still held elsewhere outlive the list; numbering starts again from 1.
    mList.clear();
    mHighestID = 0;
}

ZAZElementListManager::Ref ZAZElementListManager::GetItemByOffset(std::int32_t index) const
{
    // The -1 of a failed ID search is turned into nil here, which lets GetItemByElementID pass it
    // on unchecked. In an empty list GetUbound is -1, so offset 0 is refused too.
    return index >= 0 && index <= GetUbound() ? mList[static_cast<std::size_t>(index)] : nullptr;
}

ZAZElementListManager::Ref ZAZElementListManager::GetItemByElementID(std::int32_t id) const
{
    return GetItemByOffset(GetOffsetByElementID(id));
}

std::int32_t ZAZElementListManager::GetOffsetByElementID(std::int32_t id) const
{
    const auto found = std::find_if(mList.begin(), mList.end(), [id](const Ref& e) { return e->ElementID() == id; });
    return found != mList.end() ? static_cast<std::int32_t>(found - mList.begin()) : -1;
}

ZAZElementListManager::Ref ZAZElementListManager::GetElementByText(std::string_view text) const
{
    const auto found = std::find_if(mList.begin(), mList.end(),
                                    [text](const Ref& e) { return RBString::Equal(e->Text(), text); });
    return found != mList.end() ? *found : nullptr;
}

std::int32_t ZAZElementListManager::GetElementIDByText(std::string_view text) const
{
    const Ref element = GetElementByText(text);
    return element ? element->ElementID() : -1;
}

void ZAZElementListManager::GetItemsByCategory(std::int32_t category, std::vector<Ref>& elements) const
{
    std::copy_if(mList.begin(), mList.end(), std::back_inserter(elements),
                 [category](const Ref& e) { return e->Category() == category; });
}

void ZAZElementListManager::AddLink(std::int32_t id, std::int32_t linkedID)
{
    // The linked ID is not looked up, so a link may name an ID that no element has; the walks
    // allow for that.
    if (const Ref element = GetItemByElementID(id))
        element->AddLink(linkedID);
}

void ZAZElementListManager::RemoveLink(std::int32_t id, std::int32_t linkedID)
{
    if (const Ref element = GetItemByElementID(id))
        element->RemoveLink(linkedID);
}

std::vector<std::int32_t> ZAZElementListManager::GetLinks(std::int32_t id) const
{
    const Ref element = GetItemByElementID(id);
    // A copy, so the caller may change the links while going through it.
    return element ? element->Links() : std::vector<std::int32_t>();
}

void ZAZElementListManager::RemoveLinkedFrom(std::int32_t id)
{
    // The linking elements are taken from the element's own back references, and each drops the ID
    // from its forward links. RemoveLinkedTo is the mirror image: forward links lead to the
    // neighbours, whose back references drop it.
    RemoveFromNeighbours(id, &ZAZElement::LinkedFrom, &ZAZElement::RemoveLink);
}

void ZAZElementListManager::RemoveLinkedTo(std::int32_t id)
{
    RemoveFromNeighbours(id, &ZAZElement::Links, &ZAZElement::RemoveLinkedFrom);
}

void ZAZElementListManager::RemoveFromNeighbours(std::int32_t id, Neighbours neighbours, Removal removal)
{
    const Ref element = GetItemByElementID(id);
    if (!element)
        return;
    // One index serves all the neighbours, in place of a list scan for each. Neighbours that no
    // element bears are passed over.
    const ElementsByID elements = IndexByID();
    for (const std::int32_t neighbour : ((*element).*neighbours)())
        if (const auto found = elements.find(neighbour); found != elements.end())
            ((*found->second).*removal)(id);
}

bool ZAZElementListManager::CheckLinks(const ZAZElement& element, std::int32_t id) const
{
    // With links 1 to 2 to 3, the answer is false for element 1 and ID 3, and true for element 3
    // and ID 1. An element counts as reaching itself only through a cycle.
    const std::vector<std::int32_t> reached = ReachableIDs(element, IndexByID());
    return std::find(reached.begin(), reached.end(), id) == reached.end();
}

std::vector<ZAZElementListManager::Ref> ZAZElementListManager::GetLinkedElements(const ZAZElement& element) const
{
    const ElementsByID elements = IndexByID();
    std::vector<Ref> linked;
    // IDs without an element drop out here. The starting element is among the results when a cycle
    // returns to it.
    for (const std::int32_t id : ReachableIDs(element, elements))
        if (const auto found = elements.find(id); found != elements.end())
            linked.push_back(found->second);
    return linked;
}

void ZAZElementListManager::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, ZAZElement::kListName, &ZAZElement::Write);
}

void ZAZElementListManager::Read(BinaryStream& stream, TagFileType generation)
{
    // The list is read in full before Replace is called, so an exception during reading leaves the
    // old elements in place.
    Replace(TagBinaryForm::ReadList<ZAZElement>(stream, generation, ZAZElement::kListName, &ZAZElement::Read));
}

obXMLElement::Ref ZAZElementListManager::WriteXML() const
{
    return TagXMLForm::WriteList(kElementListElement, mList, &ZAZElement::WriteXML);
}

obXMLElement::Ref ZAZElementListManager::WriteOBXML() const
{
    return TagXMLForm::WriteList(kElementListElement, mList, &ZAZElement::WriteOBXML);
}

void ZAZElementListManager::ReadXML(const obXMLElement& parent)
{
    // The result is dropped on purpose: a missing list is no error here, and the contents stay.
    static_cast<void>(ReadElements(parent, &ZAZElement::ReadXML));
}

bool ZAZElementListManager::ReadOBXML(const obXMLElement& parent)
{
    return ReadElements(parent, &ZAZElement::ReadOBXML);
}

ZAZElementListManager::ElementsByID ZAZElementListManager::IndexByID() const
{
    ElementsByID elements;
    for (const Ref& element : mList)
        elements.try_emplace(element->ElementID(), element);
    return elements;
}

bool ZAZElementListManager::ReadElements(const obXMLElement& parent, RecordReader read)
{
    auto elements = TagXMLForm::ReadList<ZAZElement>(parent, kElementListElement, read);
    if (!elements)
        return false;
    Replace(std::move(*elements));
    return true;
}

void ZAZElementListManager::Replace(std::vector<Ref> elements)
{
    // All IDs are checked before the old list is given up, so a throw changes nothing. The lower
    // bound is the type's own minimum, which leaves the upper one as the real limit: additions
    // number upward from the highest ID.
    for (const Ref& element : elements)
        TagFormatException::CheckWithin(element->ElementID(), std::numeric_limits<std::int32_t>::min(),
                                        TagFormatException::kHighestStoredID, "element ID");
    mList = std::move(elements);
    FindHighestID();
}

void ZAZElementListManager::FindHighestID()
{
    // Starting from 0 keeps negative IDs out of the numbering: a list holding only -5 gives 0, and
    // the next addition gets 1.
    mHighestID = 0;
    for (const Ref& element : mList)
        mHighestID = std::max(mHighestID, element->ElementID());
}
