/*
 * Indents a DOM tree for the lifetime of an object by swapping white space text nodes for line
 * breaks of its own. Indent works down from the root, recording each node it removes or inserts,
 * and Restore replays those records to bring the original nodes back. The tree must therefore
 * outlive the object and keep its structure meanwhile.
 */
#include "Core/Common/OBXercesIndentation.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLString.hpp>

#include <string>

XERCES_CPP_NAMESPACE_USE

namespace {

constexpr std::size_t kIndentWidth = 2;

bool IsWhiteSpaceText(const DOMNode& node)
{
    if (node.getNodeType() != DOMNode::TEXT_NODE)
        return false;
    const XMLCh* text = node.getNodeValue();
    return XMLString::stringLen(text) == 0 || XMLChar1_0::isAllSpaces(text, XMLString::stringLen(text));
}

// Children that are elements, comments or processing instructions, with nothing between them but
// white space.
bool HasElementOnlyContent(const DOMNode& element)
{
    bool hasMarkup = false;
    for (const DOMNode* child = element.getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        switch (child->getNodeType()) {
        case DOMNode::ELEMENT_NODE:
        case DOMNode::COMMENT_NODE:
        case DOMNode::PROCESSING_INSTRUCTION_NODE:
            hasMarkup = true;
            break;
        // Other node types, such as CDATA sections, fail the text test and so count as content,
        // even when blank.
        default:
            if (!IsWhiteSpaceText(*child))
                return false;
        }
    }
    return hasMarkup;
}

} // namespace

OBXercesIndentation::OBXercesIndentation(DOMElement& root)
{
    try {
        Indent(root, 0);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the tree is put
        // back here.
        Restore();
        throw;
    }
}

OBXercesIndentation::~OBXercesIndentation()
{
    Restore();
}

void OBXercesIndentation::Restore()
{
    for (DOMNode* node : mInserted)
        node->getParentNode()->removeChild(node)->release();
    mInserted.clear();
    // Backwards, because a recorded sibling may itself have been removed. If blank texts A and B
    // stood before element C, A was recorded before B and B before C, so B must return first.
    for (auto removed = mRemoved.rbegin(); removed != mRemoved.rend(); ++removed)
        removed->parent->insertBefore(removed->node, removed->nextSibling);
    mRemoved.clear();
}

void OBXercesIndentation::Indent(DOMNode& element, std::size_t level)
{
    // Returning here also skips the descendants, so elements nested in mixed content stay as they
    // are.
    if (!HasElementOnlyContent(element))
        return;
    RemoveWhiteSpace(element);
    for (DOMNode* child = element.getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        InsertLineBreak(element, child, level + 1);
        if (child->getNodeType() == DOMNode::ELEMENT_NODE)
            Indent(*child, level + 1);
    }
    // A null reference node appends the break, which puts the closing tag at the element's own
    // level.
    InsertLineBreak(element, nullptr, level);
}

void OBXercesIndentation::RemoveWhiteSpace(DOMNode& element)
{
    DOMNode* child = element.getFirstChild();
    while (child != nullptr) {
        // Taken before the removal, which clears the child's sibling link.
        DOMNode* next = child->getNextSibling();
        if (IsWhiteSpaceText(*child))
            mRemoved.push_back({element.removeChild(child), &element, next});
        child = next;
    }
}

void OBXercesIndentation::InsertLineBreak(DOMNode& element, DOMNode* before, std::size_t level)
{
    // Level 2 gives a line feed and four spaces.
    const std::u16string lineBreak = u"\n" + std::u16string(level * kIndentWidth, u' ');
    DOMNode* text = element.getOwnerDocument()->createTextNode(lineBreak.c_str());
    mInserted.push_back(element.insertBefore(text, before));
}
