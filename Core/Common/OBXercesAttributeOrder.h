// The order in which an element's attributes were set. The parser library's DOM keeps attributes
// sorted by name, but the document format fixes the order of its attributes, so each attribute
// carries its place.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class DOMAttr;
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

namespace OBXercesAttributeOrder {

// Gives the attribute a place after every place given before, unless it has one: a value set
// again keeps its place, a removed attribute that is set again goes last.
void Keep(XERCES_CPP_NAMESPACE::DOMAttr& attribute);
// Gives the attributes of a deep copy the places they have in the original; the library's own
// copying drops them below the copied node.
void CopyPlaces(const XERCES_CPP_NAMESPACE::DOMNode& original, XERCES_CPP_NAMESPACE::DOMNode& copy);
// The attributes the document specified, in the order they were set; any without a place come
// first, by name.
std::vector<const XERCES_CPP_NAMESPACE::DOMAttr*> InOrder(const XERCES_CPP_NAMESPACE::DOMElement& element);

} // namespace OBXercesAttributeOrder
