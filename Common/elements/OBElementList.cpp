/*
 * Finds elements by scanning the vector and hands out pointers into it, or null for a miss. The
 * getters for the common types go through GetCached, which remembers an index and not a pointer,
 * so the cache survives growth of the vector. Pointers handed out earlier do not survive a
 * reallocation.
 */
#include "Common/elements/OBElementList.h"

#include <algorithm>
#include <utility>

OBElementList::OBElementList()
{
    // Marks each slot as not found yet; 0 would not do, since it is the index of the first
    // element.
    mCachedIndices.fill(-1);
}

const OBElement* OBElementList::At(std::int32_t index) const
{
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < mElements.size();
    return inside ? &mElements[static_cast<std::size_t>(index)] : nullptr;
}

OBElement* OBElementList::At(std::int32_t index)
{
    return const_cast<OBElement*>(std::as_const(*this).At(index));
}

std::int32_t OBElementList::IndexOfElement(const OBElement* element) const
{
    for (std::size_t index = 0; index < mElements.size(); ++index)
        if (&mElements[index] == element)
            return static_cast<std::int32_t>(index);
    return -1;
}

std::int32_t OBElementList::IndexOfType(std::int32_t typeCode) const
{
    const auto found = std::find_if(mElements.begin(), mElements.end(), [typeCode](const OBElement& element) {
        return OBElement::GetTypeCode(&element) == typeCode;
    });
    return found == mElements.end() ? -1 : static_cast<std::int32_t>(found - mElements.begin());
}

template <class Predicate> OBElement* OBElementList::FindFirst(Predicate matches)
{
    const auto found = std::find_if(mElements.begin(), mElements.end(), matches);
    return found == mElements.end() ? nullptr : &*found;
}

OBElement* OBElementList::FindByType(std::int32_t typeCode)
{
    // A miss gives -1, which At turns into null.
    return At(IndexOfType(typeCode));
}

OBElement* OBElementList::FindByName(const std::string& name)
{
    return FindFirst([&name](const OBElement& element) { return element.Name() == name; });
}

OBElement* OBElementList::FindByShortcut(const std::string& shortcut)
{
    return FindFirst([&shortcut](const OBElement& element) { return element.GetShortcut() == shortcut; });
}

OBElement* OBElementList::FindByDisplayName(const std::string& displayName)
{
    return FindFirst([&displayName](const OBElement& element) { return element.GetDisplayName() == displayName; });
}

OBElement* OBElementList::FindByStyleSheetID(const OBStyleSheetID& id)
{
    return FindFirst([&id](const OBElement& element) {
        return element.GetParagraphSpec().GetStyleSheetID().SameParagraphStyle(id);
    });
}

OBElement* OBElementList::GetCached(std::size_t slot)
{
    std::int32_t& index = mCachedIndices[slot];
    // A miss leaves -1 in the slot, so the search runs again next time and can find an element
    // appended since. Slot 3 looks for code 5, Character.
    if (index == -1)
        index = IndexOfType(OBElement::kGeneral + static_cast<std::int32_t>(slot));
    return At(index);
}

std::int32_t OBElementList::CompleteFrom(const OBElementList& defaults)
{
    // Taken before anything is appended: a list of 4 that lacks Action and Dialogue grows to 6 and
    // answers 4.
    const auto firstAppended = static_cast<std::int32_t>(mElements.size());
    for (std::size_t slot = 0; slot < mCachedIndices.size(); ++slot) {
        const std::int32_t type = OBElement::kGeneral + static_cast<std::int32_t>(slot);
        const OBElement* fallback = defaults.At(defaults.IndexOfType(type));
        // Appending at the end leaves the indices already cached correct. A type that the defaults
        // lack too is passed over.
        if (IndexOfType(type) == -1 && fallback != nullptr)
            mElements.push_back(*fallback);
    }
    return firstAppended;
}
