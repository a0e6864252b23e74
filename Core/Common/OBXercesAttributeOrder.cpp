/*
 * Numbers attributes as they are set and sorts by those numbers on output. Keep stamps an
 * attribute with the next place from a shared counter, CopyPlaces carries the stamps over to a
 * deep copy, and InOrder reads them back. The stamp lives on the attribute node itself, so it
 * disappears with the node.
 */
#include "Core/Common/OBXercesAttributeOrder.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

XERCES_CPP_NAMESPACE_USE

namespace {

constexpr XMLCh kPlaceKey[] = u"ombrel-attribute-place";

// The place is the user data pointer's value itself, so nothing is owned or freed; 0 is none.
std::uintptr_t PlaceOf(const DOMAttr& attribute)
{
    return reinterpret_cast<std::uintptr_t>(attribute.getUserData(kPlaceKey));
}

// Process-wide, so that an attribute set after a copy from another document still goes last.
std::uintptr_t NextPlace()
{
    static std::atomic<std::uintptr_t> sLastPlace{0};
    // The increment comes first, so the first place is 1 and 0 stays free to mean none.
    return ++sLastPlace;
}

} // namespace

namespace OBXercesAttributeOrder {

void Keep(DOMAttr& attribute)
{
    if (PlaceOf(attribute) == 0)
        attribute.setUserData(kPlaceKey, reinterpret_cast<void*>(NextPlace()), nullptr);
}

// Walks both trees in step, pairing children by position and attributes by name, so the copy must
// have the same shape as the original.
void CopyPlaces(const DOMNode& original, DOMNode& copy)
{
    if (original.getNodeType() == DOMNode::ELEMENT_NODE) {
        const DOMNamedNodeMap* attributes = original.getAttributes();
        for (XMLSize_t index = 0; index < attributes->getLength(); ++index) {
            const DOMNode* attribute = attributes->item(index);
            DOMNode* copied = copy.getAttributes()->getNamedItem(attribute->getNodeName());
            if (copied != nullptr)
                copied->setUserData(kPlaceKey, attribute->getUserData(kPlaceKey), nullptr);
        }
    }
    // Children are visited for every node type, so the walk can also start at a document node.
    DOMNode* copiedChild = copy.getFirstChild();
    for (const DOMNode* child = original.getFirstChild(); child != nullptr && copiedChild != nullptr;
         child = child->getNextSibling(), copiedChild = copiedChild->getNextSibling())
        CopyPlaces(*child, *copiedChild);
}

std::vector<const DOMAttr*> InOrder(const DOMElement& element)
{
    std::vector<const DOMAttr*> attributes;
    const DOMNamedNodeMap* map = element.getAttributes();
    for (XMLSize_t index = 0; map != nullptr && index < map->getLength(); ++index) {
        const auto* attribute = static_cast<const DOMAttr*>(map->item(index));
        // Attributes filled in from a DTD default are not specified; listing them would add them
        // to the written document.
        if (attribute->getSpecified())
            attributes.push_back(attribute);
    }
    if (attributes.size() < 2)
        return attributes;
    // Each place is a look-up in the document's table, so it is read once per attribute.
    std::vector<std::pair<std::uintptr_t, const DOMAttr*>> placed;
    placed.reserve(attributes.size());
    for (const DOMAttr* attribute : attributes)
        placed.emplace_back(PlaceOf(*attribute), attribute);
    // Only the places are compared, so the stable sort leaves attributes without one in the map's
    // name order. Places 3, 0, 1 come out as 0, 1, 3.
    const auto byPlace = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (std::is_sorted(placed.begin(), placed.end(), byPlace))
        return attributes;
    std::stable_sort(placed.begin(), placed.end(), byPlace);
    std::transform(placed.begin(), placed.end(), attributes.begin(), [](const auto& entry) { return entry.second; });
    return attributes;
}

} // namespace OBXercesAttributeOrder
