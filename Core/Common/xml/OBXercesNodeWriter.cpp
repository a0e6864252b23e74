/*
 * Walks a DOM subtree and writes it to a single target. Write chooses by node type: elements and
 * text go through mFormatter and the rest through mSerializer, so the order of the calls is the
 * order of the output. An indentation level travels down the recursion as long as elements hold
 * only markup; below the first one with mixed content there is none, and its white space is
 * written as it stands.
 */
#include "Core/Common/xml/OBXercesNodeWriter.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/xml/OBXercesAttributeValue.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <string>

XERCES_CPP_NAMESPACE_USE

namespace {

// The document's own version decides which characters need references, as in the serialiser.
const XMLCh* VersionOf(const DOMDocument& document)
{
    const XMLCh* version = document.getXmlVersion();
    return version != nullptr && *version != 0 ? version : XMLUni::fgVersion1_0;
}

constexpr std::size_t kNodeIndentWidth = 2;

// An empty text counts as white space, so empty text nodes beside an element do not keep its
// parent from being laid out.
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
    // Stays false for an element holding nothing but white space, which then keeps that text
    // instead of being laid out.
    bool hasMarkup = false;
    for (const DOMNode* child = element.getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        switch (child->getNodeType()) {
        case DOMNode::ELEMENT_NODE:
        case DOMNode::COMMENT_NODE:
        case DOMNode::PROCESSING_INSTRUCTION_NODE:
            hasMarkup = true;
            break;
        // A section of character data or an entity reference is not a text node, so even a blank
        // one makes the content mixed.
        default:
            if (!IsWhiteSpaceText(*child))
                return false;
        }
    }
    return hasMarkup;
}

} // namespace

OBXercesNodeWriter::OBXercesNodeWriter(DOMImplementation& implementation, const DOMDocument& document,
                                       const OBXercesAttributeOrder& order, XMLFormatTarget& target)
    : mOrder(order), mSerializer(implementation.createLSSerializer()),
      mOutput(implementation.createLSOutput()),
      mFormatter(u"UTF-8", VersionOf(document), &target, XMLFormatter::NoEscapes, XMLFormatter::UnRep_CharRef)
{
    // The serialiser only borrows the handler, which is declared before it in the class and so is
    // destroyed after it.
    mSerializer->getDomConfig()->setParameter(XMLUni::fgDOMErrorHandler, &mHandler);
    mOutput->setByteStream(&target);
    // Both writers feed the same target, so their encodings must agree.
    mOutput->setEncoding(u"UTF-8");
}

void OBXercesNodeWriter::Write(const DOMNode& node)
{
    Write(node, std::nullopt);
}

void OBXercesNodeWriter::WriteRoot(const DOMElement& root)
{
    Write(root, 0);
}

void OBXercesNodeWriter::Write(const DOMNode& node, std::optional<std::size_t> level)
{
    switch (node.getNodeType()) {
    case DOMNode::ELEMENT_NODE:
        WriteElement(static_cast<const DOMElement&>(node), level);
        break;
    case DOMNode::TEXT_NODE:
        WriteText(node);
        break;
    default:
        WriteOther(node);
    }
}

void OBXercesNodeWriter::WriteText(const DOMNode& text)
{
    // The formatter keeps its escaping mode between calls. Text leaves it escaping, which is why
    // markup sets NoEscapes again before it is written.
    mFormatter << XMLFormatter::CharEscapes << text.getNodeValue();
}

void OBXercesNodeWriter::WriteElement(const DOMElement& element, std::optional<std::size_t> level)
{
    mFormatter << XMLFormatter::NoEscapes << chOpenAngle << element.getNodeName();
    for (const DOMAttr* attribute : mOrder.InOrder(element)) {
        mFormatter << XMLFormatter::NoEscapes << chSpace << attribute->getNodeName() << chEqual << chDoubleQuote;
        // This leaves the formatter without escapes, so the closing quote goes out as a quote.
        OBXercesAttributeValue::Write(mFormatter, attribute->getNodeValue());
        mFormatter << chDoubleQuote;
    }
    // An element whose only child is an empty text does have a child, and is written as "<a></a>"
    // rather than "<a/>".
    if (!element.hasChildNodes()) {
        mFormatter << chForwardSlash << chCloseAngle;
        return;
    }
    mFormatter << chCloseAngle;
    if (level && HasElementOnlyContent(element)) {
        WriteLaidOut(element, *level);
    } else {
        // Without a level nothing further down is laid out, even an element that holds only
        // elements: a line break added there would lie inside mixed content.
        for (const DOMNode* child = element.getFirstChild(); child != nullptr; child = child->getNextSibling())
            Write(*child, std::nullopt);
    }
    mFormatter << XMLFormatter::NoEscapes << chOpenAngle << chForwardSlash << element.getNodeName() << chCloseAngle;
}

void OBXercesNodeWriter::WriteLaidOut(const DOMElement& element, std::size_t level)
{
    for (const DOMNode* child = element.getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        // Old indentation is dropped before new is written, so saving again does not pile up blank
        // lines.
        if (IsWhiteSpaceText(*child))
            continue;
        WriteLineBreak(level + 1);
        Write(*child, level + 1);
    }
    // The end tag lines up with its start tag: a root at level 0 has its children two spaces in
    // and its end tag at the margin.
    WriteLineBreak(level);
}

void OBXercesNodeWriter::WriteLineBreak(std::size_t level)
{
    const std::u16string lineBreak = u"\n" + std::u16string(level * kNodeIndentWidth, u' ');
    mFormatter << XMLFormatter::NoEscapes << lineBreak.c_str();
}

void OBXercesNodeWriter::WriteOther(const DOMNode& node)
{
    // The serialiser reports failure by returning false, which is turned into an exception so that
    // an incomplete document does not pass for a written one.
    if (!mSerializer->write(&node, mOutput.get()))
        throw OBException("The XML document could not be written.", 0);
}
