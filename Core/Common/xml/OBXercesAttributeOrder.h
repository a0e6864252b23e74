// The order in which the attributes of one document's elements were set. The parser library's DOM
// keeps attributes sorted by name, but the document format fixes the order of its attributes, so
// each attribute has a place. The places are kept here rather than as the library's user data,
// which the library walks the whole tree to notify when the document is freed.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>
#include <cstddef>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class DOMAttr;
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

class OBXercesAttributeOrder {
public:
    // Gives the attribute a place after every place given before, unless it has one: a value set
    // again keeps its place.
    void Keep(const XERCES_CPP_NAMESPACE::DOMAttr& attribute);
    // The attribute is about to be removed: set again, it goes last. The library reuses the
    // memory of removed attributes, so a place must not outlive its attribute.
    void Forget(const XERCES_CPP_NAMESPACE::DOMAttr& attribute);
    // Gives the attributes of a deep copy the places they have in the original, whose places
    // `from` keeps.
    void CopyPlaces(const OBXercesAttributeOrder& from, const XERCES_CPP_NAMESPACE::DOMNode& original,
                    const XERCES_CPP_NAMESPACE::DOMNode& copy);
    // The attributes the document specified, in the order they were set; any without a place
    // come first, by name.
    [[nodiscard]] std::vector<const XERCES_CPP_NAMESPACE::DOMAttr*> InOrder(
        const XERCES_CPP_NAMESPACE::DOMElement& element) const;

private:
    // One attribute's place; a slot without an attribute is free.
    struct Slot {
        const XERCES_CPP_NAMESPACE::DOMAttr* attribute = nullptr;
        std::uintptr_t place = 0;
    };

    // 0 is none.
    std::uintptr_t PlaceOf(const XERCES_CPP_NAMESPACE::DOMAttr& attribute) const;
    // The attribute's slot, or the free one where it would go.
    std::size_t SlotOf(const XERCES_CPP_NAMESPACE::DOMAttr* attribute) const;
    std::uintptr_t& PlaceFor(const XERCES_CPP_NAMESPACE::DOMAttr* attribute);
    void Grow();

    // Open addressing with linear probing: a document holds an attribute for every few bytes, and a
    // node-based map spent more on its nodes than on the lookups.
    std::vector<Slot> mSlots;
    std::size_t mUsed = 0;
};
