// Writes the nodes of a document in UTF-8, without the serialiser's own pretty-printing: that
// rewrites the white space of mixed content on every save, so documents are laid out by
// OBXercesIndentation.
#pragma once

#include "Core/Common/OBXercesAttributeOrder.h"
#include "Core/Common/OBXercesReleased.h"
#include "Core/Common/OBXercesXMLErrorHandlers.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/XMLFormatter.hpp>

// Elements are written here, so that their attributes stand in the order they were set
// (OBXercesAttributeOrder); every other kind of node goes through the library's serialiser.
class OBXercesNodeWriter {
public:
    // The order and the target must outlive the writer.
    OBXercesNodeWriter(XERCES_CPP_NAMESPACE::DOMImplementation& implementation,
                       const XERCES_CPP_NAMESPACE::DOMDocument& document, const OBXercesAttributeOrder& order,
                       XERCES_CPP_NAMESPACE::XMLFormatTarget& target);

    // Throws OBException when the serialiser refuses a node.
    void Write(const XERCES_CPP_NAMESPACE::DOMNode& node);

private:
    void WriteElement(const XERCES_CPP_NAMESPACE::DOMElement& element);
    void WriteOther(const XERCES_CPP_NAMESPACE::DOMNode& node);

    const OBXercesAttributeOrder& mOrder;
    OBXercesXMLErrorHandlers::OBXMLWriteErrorHandler mHandler;
    OBXercesReleased<XERCES_CPP_NAMESPACE::DOMLSSerializer> mSerializer;
    OBXercesReleased<XERCES_CPP_NAMESPACE::DOMLSOutput> mOutput;
    XERCES_CPP_NAMESPACE::XMLFormatter mFormatter;
};
