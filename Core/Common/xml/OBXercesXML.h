// The XML cursor over the parser library's DOM.
#pragma once

#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXercesAttributeOrder.h"

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <optional>
#include <string>

// The classes appear below only through pointers and references, so naming them is enough and the
// DOM headers are needed only where the members are defined.
XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMImplementation;
class DOMNode;
class XMLFormatTarget;
XERCES_CPP_NAMESPACE_END

// Owns its document; the current node belongs to that document, or is null when there is none.
class OBXercesXML : public OBXML {
public:
    OBXercesXML();
    ~OBXercesXML() override;
    // A copy would hold the same document, and both cursors would release it. CopyToNewDocument
    // makes a separate document instead.
    OBXercesXML(const OBXercesXML&) = delete;
    OBXercesXML& operator=(const OBXercesXML&) = delete;

    using OBXML::Parse;
    using OBXML::Validate;

    void NewDocument(std::string_view rootName) override;
    bool Parse(std::string_view bytes) override;
    // Empty after a successful Parse; NewDocument and Validate leave it as the last Parse set it.
    OBXMLParseProblem GetParseProblem() const override { return mParseProblem; }
    bool Validate(std::string_view bytes, const std::string& schemaPath) override;
    std::string Serialise() const override;
    void Write(OBOStream& stream) const override;

    void AppendChild(std::string_view name) override;
    void AppendText(std::string_view text) override;
    void SetAttribute(std::string_view name, std::string_view value) override;
    void SetAttribute(std::string_view name, int value) override;
    void RemoveAttribute(std::string_view name) override;

    bool MoveToParent() override;
    // True for the root as well, since its parent is the document node.
    bool HasParent() const override;
    OBXMLNode GetCurrentNode() const override;
    // The node has to belong to the document held now. Null leaves the cursor without a position,
    // where the moves answer false.
    void SetCurrentNode(OBXMLNode node) override;

    bool MoveToChild(std::string_view name) override;
    bool MoveToFirstChild() override;
    bool MoveToSibling(std::string_view name) override;
    bool MoveToNextSibling(std::string_view name) override;
    bool MoveToNextSibling() override;
    bool MoveToNext() override;

    bool HasAttribute(std::string_view name) const override;
    bool HasPreviousSiblingOfType(int nodeType) const override;
    std::string GetText() const override;
    std::string GetNodeValue() const override;
    std::string GetAttribute(std::string_view name) const override;
    int CountElements() const override;
    int GetNodeType() const override;
    std::string GetNodeName() const override;

    std::unique_ptr<OBXML> CopyToNewDocument() const override;
    void AppendCopy(const OBXML& other) override;

    std::size_t CountReplacedCharacters() const override { return mReplacedCharacters; }

    // The current node as Serialise writes it when it stands at the level of indentation (none when null).
    [[nodiscard]] std::string SerialiseCurrentNode(std::optional<std::size_t> level) const;

private:
    void Serialise(XERCES_CPP_NAMESPACE::XMLFormatTarget& target) const;
    void AdoptDocument(XERCES_CPP_NAMESPACE::DOMDocument* document, int elementCount,
                       OBXercesAttributeOrder order = {});
    bool CanWriteDocumentType(const XERCES_CPP_NAMESPACE::DOMDocument& document) const;
    bool MoveTo(XERCES_CPP_NAMESPACE::DOMNode* node);
    // For edits that need a place to work at; the plain lookups answer empty or false instead.
    XERCES_CPP_NAMESPACE::DOMNode& RequireCurrentNode() const;
    XERCES_CPP_NAMESPACE::DOMElement* CurrentElement() const;
    std::string FromDOM(const XMLCh* text) const;

    // Null until NewDocument or the first successful Parse; released when replaced and on
    // destruction.
    XERCES_CPP_NAMESPACE::DOMDocument* mDocument = nullptr;
    // Belongs to the Xerces registry, so it is not released here.
    XERCES_CPP_NAMESPACE::DOMImplementation* mImplementation;
    XERCES_CPP_NAMESPACE::DOMNode* mCurrentNode = nullptr;
    // Has to follow the changes of attributes: SetAttribute adds to it, RemoveAttribute takes
    // away, AppendCopy carries places over.
    OBXercesAttributeOrder mAttributeOrder;
    // Kept as elements are read and added, so that counting them never walks the document.
    int mElementCount = 0;
    // Mutable because const getters pass it to the conversion in FromDOM. Parse starts it with the
    // number of characters replaced in a 1.1 document.
    mutable std::size_t mReplacedCharacters = 0;
    OBXMLParseProblem mParseProblem;
};
