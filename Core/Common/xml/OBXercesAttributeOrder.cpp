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
    static std::atomic<std::uintptr_t> sLastPlace{0};
    return ++sLastPlace;
}

} // namespace

std::uintptr_t OBXercesAttributeOrder::PlaceOf(const DOMAttr& attribute) const
{
    const auto found = mPlaces.find(&attribute);
    return found == mPlaces.end() ? 0 : found->second;
}

void OBXercesAttributeOrder::Keep(const DOMAttr& attribute)
{
    std::uintptr_t& place = mPlaces[&attribute];
    if (place == 0)
        place = NextPlace();
}

void OBXercesAttributeOrder::Forget(const DOMAttr& attribute)
{
    mPlaces.erase(&attribute);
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
            const std::uintptr_t place = from.PlaceOf(*attribute);
            if (copied != nullptr && place != 0)
                mPlaces[copied] = place;
        }
    }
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
    if (std::is_sorted(placed.begin(), placed.end(), byPlace))
        return attributes;
    std::stable_sort(placed.begin(), placed.end(), byPlace);
    std::transform(placed.begin(), placed.end(), attributes.begin(), [](const auto& entry) { return entry.second; });
    return attributes;
}
