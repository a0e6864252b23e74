// The order in which the attributes of one document's elements were set. The parser library's DOM
// keeps attributes sorted by name, but the document format fixes the order of its attributes, so
// each attribute has a place. The places are kept here rather than as the library's user data,
// which the library walks the whole tree to notify when the document is freed.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>
#include <unordered_map>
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
    // 0 is none.
    std::uintptr_t PlaceOf(const XERCES_CPP_NAMESPACE::DOMAttr& attribute) const;

    std::unordered_map<const XERCES_CPP_NAMESPACE::DOMAttr*, std::uintptr_t> mPlaces;
};
