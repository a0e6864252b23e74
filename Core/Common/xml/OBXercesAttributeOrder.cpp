/*
 * Numbers attributes as they are set and later sorts an element's attributes by those numbers. The
 * numbers live in a hash table keyed by the attribute's address, and lookup, insertion and removal
 * share one probe, SlotOf. Keep and CopyPlaces enter places through PlaceFor, which may grow the
 * table, while Forget takes an entry out and closes the gap it leaves. InOrder reads the places
 * without changing them.
 */
#include "Core/Common/xml/OBXercesAttributeOrder.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <atomic>
#include <utility>

XERCES_CPP_NAMESPACE_USE

namespace {

// Process-wide, so that an attribute set after a copy from another document still goes last.
std::uintptr_t NextPlace()
{
    // The increment comes before the value is returned, so the first place is 1 and 0 stays free
    // to mean none.
    static std::atomic<std::uintptr_t> sLastPlace{0};
    return ++sLastPlace;
}

} // namespace

std::size_t OBXercesAttributeOrder::SlotOf(const DOMAttr* attribute) const
{
    // The table's size is a power of two, so the mask stands in for a remainder. An empty table
    // has no valid mask: callers test for that or grow it first.
    const std::size_t mask = mSlots.size() - 1;
    // Attributes lie a few dozen bytes apart: the address is mixed so that its high bits count too.
    std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(attribute) >> 3) * 0x9E3779B97F4A7C15ull;
    mixed ^= mixed >> 32;
    std::size_t slot = static_cast<std::size_t>(mixed) & mask;
    // This ends because PlaceFor keeps at least half the slots free.
    while (mSlots[slot].attribute != nullptr && mSlots[slot].attribute != attribute)
        slot = (slot + 1) & mask;
    return slot;
}

std::uintptr_t OBXercesAttributeOrder::PlaceOf(const DOMAttr& attribute) const
{
    // An unknown attribute leads to a free slot, whose place is 0; Forget resets the whole slot to
    // keep that true.
    return mSlots.empty() ? 0 : mSlots[SlotOf(&attribute)].place;
}

void OBXercesAttributeOrder::Grow()
{
    // A slot depends on the mask, so a new size means entering the old entries again; mUsed stays
    // as it was.
    std::vector<Slot> old(std::max<std::size_t>(64, mSlots.size() * 2));
    old.swap(mSlots);
    for (const Slot& slot : old)
        if (slot.attribute != nullptr)
            mSlots[SlotOf(slot.attribute)] = slot;
}

// With 64 slots the 33rd attribute makes the table grow, as 33 * 2 exceeds 64. The reference
// returned holds only until the next growth or removal.
std::uintptr_t& OBXercesAttributeOrder::PlaceFor(const DOMAttr* attribute)
{
    // At most half full, so that probes stay short.
    if ((mUsed + 1) * 2 > mSlots.size())
        Grow();
    Slot& slot = mSlots[SlotOf(attribute)];
    if (slot.attribute == nullptr) {
        slot.attribute = attribute;
        ++mUsed;
    }
    return slot.place;
}

void OBXercesAttributeOrder::Keep(const DOMAttr& attribute)
{
    std::uintptr_t& place = PlaceFor(&attribute);
    if (place == 0)
        place = NextPlace();
}

void OBXercesAttributeOrder::Forget(const DOMAttr& attribute)
{
    if (mSlots.empty())
        return;
    const std::size_t mask = mSlots.size() - 1;
    const std::size_t freed = SlotOf(&attribute);
    if (mSlots[freed].attribute == nullptr)
        return;
    mSlots[freed] = Slot{};
    --mUsed;
    // The entries after it in its run go in again, so that none lies beyond a free slot its lookup stops at.
    for (std::size_t next = (freed + 1) & mask; mSlots[next].attribute != nullptr; next = (next + 1) & mask) {
        // The entry is copied and its slot cleared before the lookup, which would otherwise find
        // it where it stands. If two attributes share home slot 5 and lie in 5 and 6, freeing 5
        // brings the second back to 5.
        const Slot moved = mSlots[next];
        mSlots[next] = Slot{};
        mSlots[SlotOf(moved.attribute)] = moved;
    }
}

void OBXercesAttributeOrder::CopyPlaces(const OBXercesAttributeOrder& from, const DOMNode& original,
                                        const DOMNode& copy)
{
    if (original.getNodeType() == DOMNode::ELEMENT_NODE) {
        const DOMNamedNodeMap* attributes = original.getAttributes();
        for (XMLSize_t index = 0; index < attributes->getLength(); ++index) {
            const auto* attribute = static_cast<const DOMAttr*>(attributes->item(index));
            const auto* copied =
                static_cast<const DOMAttr*>(copy.getAttributes()->getNamedItem(attribute->getNodeName()));
            // Places are taken over unchanged, and an attribute without one gets no entry in this
            // table.
            const std::uintptr_t place = from.PlaceOf(*attribute);
            if (copied != nullptr && place != 0)
                PlaceFor(copied) = place;
        }
    }
    // Both trees are walked in step, so the copy must have the same children in the same order as
    // the original.
    const DOMNode* copiedChild = copy.getFirstChild();
    for (const DOMNode* child = original.getFirstChild(); child != nullptr && copiedChild != nullptr;
         child = child->getNextSibling(), copiedChild = copiedChild->getNextSibling())
        CopyPlaces(from, *child, *copiedChild);
}

std::vector<const DOMAttr*> OBXercesAttributeOrder::InOrder(const DOMElement& element) const
{
    std::vector<const DOMAttr*> attributes;
    const DOMNamedNodeMap* map = element.getAttributes();
    for (XMLSize_t index = 0; map != nullptr && index < map->getLength(); ++index) {
        const auto* attribute = static_cast<const DOMAttr*>(map->item(index));
        if (attribute->getSpecified())
            attributes.push_back(attribute);
    }
    if (attributes.size() < 2)
        return attributes;
    std::vector<std::pair<std::uintptr_t, const DOMAttr*>> placed;
    placed.reserve(attributes.size());
    for (const DOMAttr* attribute : attributes)
        placed.emplace_back(PlaceOf(*attribute), attribute);
    const auto byPlace = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The library's name order often needs no change, for instance when no attribute has a place.
    if (std::is_sorted(placed.begin(), placed.end(), byPlace))
        return attributes;
    // Stable, so that attributes sharing place 0 stay in the map's order.
    std::stable_sort(placed.begin(), placed.end(), byPlace);
    std::transform(placed.begin(), placed.end(), attributes.begin(), [](const auto& entry) { return entry.second; });
    return attributes;
}
