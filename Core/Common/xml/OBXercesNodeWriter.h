// Writes the nodes of a document in UTF-8, without the serialiser's own pretty-printing: that
// rewrites the white space of mixed content on every save. Element-only content is laid out on
// indented lines instead; text beside elements is left alone, as white space there is part of the
// text, so re-indenting it would change the document on every save.
#pragma once

#include "Core/Common/xml/OBXercesAttributeOrder.h"
#include "Core/Common/xml/OBXercesReleased.h"
#include "Core/Common/xml/OBXercesXMLErrorHandlers.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/XMLFormatter.hpp>

#include <cstddef>
#include <optional>

// Elements are written here, so that their attributes stand in the order they were set
// (OBXercesAttributeOrder), and text; every other kind of node goes through the library's serialiser.
class OBXercesNodeWriter {
public:
    // The order and the target must outlive the writer.
    OBXercesNodeWriter(XERCES_CPP_NAMESPACE::DOMImplementation& implementation,
                       const XERCES_CPP_NAMESPACE::DOMDocument& document, const OBXercesAttributeOrder& order,
                       XERCES_CPP_NAMESPACE::XMLFormatTarget& target);

    // Throws OBException when the serialiser refuses a node.
    void Write(const XERCES_CPP_NAMESPACE::DOMNode& node);
    // The document's root element, laid out from the left margin.
    void WriteRoot(const XERCES_CPP_NAMESPACE::DOMElement& root);
    // A node whose parent's content is laid out stands at a level of indentation; others at none.
    void Write(const XERCES_CPP_NAMESPACE::DOMNode& node, std::optional<std::size_t> level);

private:
    void WriteElement(const XERCES_CPP_NAMESPACE::DOMElement& element, std::optional<std::size_t> level);
    // Each child on a line of its own, white space between them dropped, and the end tag on its own line.
    void WriteLaidOut(const XERCES_CPP_NAMESPACE::DOMElement& element, std::size_t level);
    void WriteLineBreak(std::size_t level);
    // As the library's serialiser writes it, without its setting up for each node.
    void WriteText(const XERCES_CPP_NAMESPACE::DOMNode& text);
    void WriteOther(const XERCES_CPP_NAMESPACE::DOMNode& node);

    const OBXercesAttributeOrder& mOrder;
    OBXercesXMLErrorHandlers::OBXMLWriteErrorHandler mHandler;
    OBXercesReleased<XERCES_CPP_NAMESPACE::DOMLSSerializer> mSerializer;
    OBXercesReleased<XERCES_CPP_NAMESPACE::DOMLSOutput> mOutput;
    XERCES_CPP_NAMESPACE::XMLFormatter mFormatter;
};
