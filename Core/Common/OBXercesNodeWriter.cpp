/*
 * Writes a DOM node and its subtree to one target through two channels: a formatter for elements
 * and the library's serialiser for the rest. Write picks the channel, and WriteElement calls it
 * again for each child, so the two outputs interleave in document order. Both must use the same
 * encoding.
 */
#include "Core/Common/OBXercesNodeWriter.h"

#include "Core/Common/OBException.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLUni.hpp>

XERCES_CPP_NAMESPACE_USE

namespace {

// The document's own version decides which characters need references, as in the serialiser.
const XMLCh* VersionOf(const DOMDocument& document)
{
    const XMLCh* version = document.getXmlVersion();
    return version != nullptr && *version != 0 ? version : XMLUni::fgVersion1_0;
}

} // namespace

OBXercesNodeWriter::OBXercesNodeWriter(DOMImplementation& implementation, const DOMDocument& document,
                                       const OBXercesAttributeOrder& order, XMLFormatTarget& target)
    : mOrder(order), mSerializer(implementation.createLSSerializer()),
      mOutput(implementation.createLSOutput()),
      mFormatter(u"UTF-8", VersionOf(document), &target, XMLFormatter::NoEscapes, XMLFormatter::UnRep_CharRef)
{
    // The serialiser keeps this pointer; mHandler is declared before mSerializer and so is
    // destroyed after it.
    mSerializer->getDomConfig()->setParameter(XMLUni::fgDOMErrorHandler, &mHandler);
    mOutput->setByteStream(&target);
    mOutput->setEncoding(u"UTF-8");
}

void OBXercesNodeWriter::Write(const DOMNode& node)
{
    if (node.getNodeType() == DOMNode::ELEMENT_NODE)
        WriteElement(static_cast<const DOMElement&>(node));
    else
        WriteOther(node);
}

void OBXercesNodeWriter::WriteElement(const DOMElement& element)
{
    // The formatter remembers its last escape mode, so each run of markup sets NoEscapes again.
    mFormatter << XMLFormatter::NoEscapes << chOpenAngle << element.getNodeName();
    for (const DOMAttr* attribute : mOrder.InOrder(element)) {
        // Only the value is escaped, so a double quote inside it cannot end the attribute early.
        mFormatter << XMLFormatter::NoEscapes << chSpace << attribute->getNodeName() << chEqual << chDoubleQuote
                   << XMLFormatter::AttrEscapes << attribute->getNodeValue() << XMLFormatter::NoEscapes
                   << chDoubleQuote;
    }
    // An element without children closes itself, as in <a/>.
    if (!element.hasChildNodes()) {
        mFormatter << chForwardSlash << chCloseAngle;
        return;
    }
    mFormatter << chCloseAngle;
    for (const DOMNode* child = element.getFirstChild(); child != nullptr; child = child->getNextSibling())
        Write(*child);
    mFormatter << XMLFormatter::NoEscapes << chOpenAngle << chForwardSlash << element.getNodeName() << chCloseAngle;
}

void OBXercesNodeWriter::WriteOther(const DOMNode& node)
{
    // The serialiser can report failure through its result alone, which is turned into an
    // exception here.
    if (!mSerializer->write(&node, mOutput.get()))
        throw OBException("The XML document could not be written.", 0);
}
