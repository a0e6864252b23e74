// Lays element-only content out on indented lines while a document is written, and puts the tree
// back exactly as it was afterwards. Text beside elements is left alone: white space there is part
// of the text, so re-indenting it would change the document on every save.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

class OBXercesIndentation {
public:
    explicit OBXercesIndentation(XERCES_CPP_NAMESPACE::DOMElement& root);
    ~OBXercesIndentation();
    OBXercesIndentation(const OBXercesIndentation&) = delete;
    OBXercesIndentation& operator=(const OBXercesIndentation&) = delete;

private:
    struct Removed {
        XERCES_CPP_NAMESPACE::DOMNode* node;
        XERCES_CPP_NAMESPACE::DOMNode* parent;
        XERCES_CPP_NAMESPACE::DOMNode* nextSibling;
    };

    void Restore();
    void Indent(XERCES_CPP_NAMESPACE::DOMNode& element, std::size_t level);
    void RemoveWhiteSpace(XERCES_CPP_NAMESPACE::DOMNode& element);
    void InsertLineBreak(XERCES_CPP_NAMESPACE::DOMNode& element,
                         XERCES_CPP_NAMESPACE::DOMNode* before, std::size_t level);

    std::vector<XERCES_CPP_NAMESPACE::DOMNode*> mInserted;
    std::vector<Removed> mRemoved;
};
