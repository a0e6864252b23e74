/*
 * Holds one XML document as a Xerces DOM tree and reads, changes and writes it through a current
 * node that callers move about. NewDocument or a successful Parse hands a tree to AdoptDocument,
 * which puts the current node at the root; the Move methods then shift it, the getters read at it,
 * and the Append methods and SetAttribute change the tree there. A document has to be in place
 * before anything is appended or written. The element count and the attribute order are kept
 * beside the tree, so an edit has to update them along with it.
 */
#include "Core/Common/xml/OBXercesXML.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBStreamFormatTarget.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/xml/OBStringFormatTarget.h"
#include "Core/Common/xml/OBXercesGuardedParser.h"
#include "Core/Common/xml/OBXercesNodeWriter.h"
#include "Core/Common/xml/OBXercesReleased.h"
#include "Core/Common/xml/OBXercesXMLErrorHandlers.h"
#include "Core/Common/xml/OBXercesXMLText.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

XERCES_CPP_NAMESPACE_USE

using OBXercesXMLText::ToCleanDOM;
using OBXercesXMLText::ToDOM;

namespace {

// Tree edits that the DOM refuses (a name that is not an XML name, a node where none may go) are
// errors of the caller, reported with the DOM's reason.
template <typename Edit> auto Checked(Edit edit)
{
    // The edit's own result is passed on, so edits that return a node and edits that return
    // nothing both fit. Only a DOMException becomes an OBException; anything else the edit throws
    // passes through unchanged.
    try {
        return edit();
    } catch (const DOMException& exception) {
        throw OBException("The XML document could not be changed: " +
                              OBXercesXMLText::ToUTF8(exception.getMessage()),
                          exception.code);
    }
}

// The node itself counts too when it is an element: an element a that holds b, a text and c gives
// 3. The recursion goes as deep as the tree.
int CountElementsBelow(const DOMNode& node)
{
    int count = node.getNodeType() == DOMNode::ELEMENT_NODE ? 1 : 0;
    for (const DOMNode* child = node.getFirstChild(); child != nullptr;
         child = child->getNextSibling())
        count += CountElementsBelow(*child);
    return count;
}

// Parse and the trial read in CanWriteDocumentType share these settings, so both judge a document
// alike. With namespaces off, a prefix is just part of the name, which suits the lookups by whole
// name below.
void ConfigureForDocuments(XercesDOMParser& parser)
{
    parser.setValidationScheme(XercesDOMParser::Val_Never);
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setValidationSchemaFullChecking(false);
    // Entity references stay in the tree as nodes of their own, which ReplaceRefusedByXML10 relies
    // on to leave their content alone.
    parser.setCreateEntityReferenceNodes(true);
}

// An empty line gives the line feed alone, which Serialise uses to end a node already written.
void WriteLine(XMLFormatTarget& target, const std::string& line)
{
    const std::string bytes = line + "\n";
    target.writeChars(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), nullptr);
}

std::string Declaration(const DOMDocument& document)
{
    // An empty version becomes 1.0. The encoding is named UTF-8 whatever encoding the document was
    // read in.
    const std::string version = OBXercesXMLText::ToUTF8(document.getXmlVersion());
    return "<?xml version=\"" + (version.empty() ? std::string("1.0") : version) +
           "\" encoding=\"UTF-8\" standalone=\"" + (document.getXmlStandalone() ? "yes" : "no") +
           "\" ?>";
}

// The first node with the name, from `node` on, in the direction `step` goes.
DOMNode* FindByName(DOMNode* node, std::string_view name, DOMNode* (DOMNode::*step)() const)
{
    // The name is converted once, before the walk. A null start gives null, so callers may pass
    // the first child of a node that has none.
    const std::u16string wanted = ToDOM(name);
    for (; node != nullptr; node = (node->*step)())
        if (wanted == node->getNodeName())
            return node;
    return nullptr;
}

// A control character XML 1.0 does not allow; XML 1.1 holds them as references.
bool IsRefusedByXML10(XMLCh unit)
{
    return unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r';
}

// The value with each such character as "?", when it holds any.
std::optional<std::u16string> Replaced(const XMLCh* value, std::size_t& replaced)
{
    // A null value counts as empty text and so needs no replacing.
    const std::u16string_view text = value == nullptr ? u"" : value;
    const auto count = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsRefusedByXML10));
    if (count == 0)
        return std::nullopt;
    // Added rather than set, since the total runs over the whole document: 4 so far and a value
    // with two such characters make 6.
    replaced += count;
    std::u16string cleaned(text);
    std::replace_if(cleaned.begin(), cleaned.end(), IsRefusedByXML10, u'?');
    return cleaned;
}

// The texts and attribute values under the node. What an entity reference stands for is read-only, and only its
// declaration can hold a reference.
void ReplaceRefusedByXML10(DOMNode& node, std::size_t& replaced)
{
    if (node.getNodeType() == DOMNode::TEXT_NODE) {
        if (const auto cleaned = Replaced(node.getNodeValue(), replaced))
            node.setNodeValue(cleaned->c_str());
        return;
    }
    // Going further down would reach texts on which setNodeValue throws a DOMException.
    if (node.getNodeType() == DOMNode::ENTITY_REFERENCE_NODE)
        return;
    // Only elements have an attribute map; for the document node, where Parse starts the walk, it
    // is null and the children come at once.
    if (DOMNamedNodeMap* attributes = node.getAttributes())
        for (XMLSize_t index = 0; index < attributes->getLength(); ++index)
            if (const auto cleaned = Replaced(attributes->item(index)->getNodeValue(), replaced))
                attributes->item(index)->setNodeValue(cleaned->c_str());
    for (DOMNode* child = node.getFirstChild(); child != nullptr; child = child->getNextSibling())
        ReplaceRefusedByXML10(*child, replaced);
}

// The handle is the address of the DOM node itself, as GetCurrentNode gives it. The cast checks
// nothing, so a handle from another kind of cursor must not get here.
DOMNode* ToDOMNode(OBXMLNode node)
{
    return reinterpret_cast<DOMNode*>(node);
}

} // namespace

// The cursor starts without a document; until it has one, the getters answer empty, zero or false
// and the moves answer false. Xerces has to be initialised before the registry is asked.
OBXercesXML::OBXercesXML()
    : mImplementation(DOMImplementationRegistry::getDOMImplementation(u"Core"))
{
    OB_ASSERT(mImplementation != nullptr, "Core/Common/OBXercesXML");
}

// Releasing the document frees its nodes as well, so handles taken from GetCurrentNode end with
// the cursor.
OBXercesXML::~OBXercesXML()
{
    if (mDocument != nullptr)
        mDocument->release();
}

// The DOM makes the root element along with the document, hence the count of 1. A refused name
// throws before AdoptDocument is reached, so the earlier document stays.
void OBXercesXML::NewDocument(std::string_view rootName)
{
    DOMDocument* document = Checked([&] {
        return mImplementation->createDocument(nullptr, ToDOM(rootName).c_str(), nullptr);
    });
    AdoptDocument(document, 1);
}

// Takes ownership of the document and resets, in one place, all that belonged to the old one.
// Handles to nodes of the old document are invalid from here on, and the order passed in has to
// describe the new document's attributes.
void OBXercesXML::AdoptDocument(DOMDocument* document, int elementCount, OBXercesAttributeOrder order)
{
    if (mDocument != nullptr)
        mDocument->release();
    mDocument = document;
    mElementCount = elementCount;
    mAttributeOrder = std::move(order);
    mCurrentNode = document->getDocumentElement();
    mReplacedCharacters = 0;
}

// A failed read returns before AdoptDocument, so the cursor keeps its earlier document and
// position, and only the parse problem changes.
bool OBXercesXML::Parse(std::string_view bytes)
{
    OBXercesGuardedParser parser;
    ConfigureForDocuments(parser);
    OBXercesXMLErrorHandlers::OBXMLParseErrorHandler handler;
    parser.setErrorHandler(&handler);
    mParseProblem = {};
    if (!parser.ParseBytes(bytes)) {
        mParseProblem = handler.GetFirstProblem();
        // Refused without a parse error: the guards bound depth, entities and the length of texts.
        if (mParseProblem.message.empty() && parser.RefusalReason() != nullptr)
            mParseProblem = {0, parser.RefusalReason(), true};
        return false;
    }
    // The parser would free the document on its own destruction. Adopting takes it away, and the
    // holder keeps it until AdoptDocument takes over.
    OBXercesReleased<DOMDocument> document(parser.adoptDocument());
    if (!CanWriteDocumentType(*document)) {
        mParseProblem.message = "its document type declaration cannot be kept";
        return false;
    }
    // This program writes XML 1.0, which has no way to hold what a 1.1 document's references may bring.
    std::size_t replaced = 0;
    // In a 1.0 document a reference to such a character is already an error, so only 1.1 needs the
    // walk.
    if (const XMLCh* version = document->getXmlVersion(); version != nullptr && std::u16string_view(version) == u"1.1")
        ReplaceRefusedByXML10(*document, replaced);
    AdoptDocument(document.release(), parser.CountElementsRead(), parser.TakeAttributeOrder());
    // Set last, because AdoptDocument puts the count back to zero.
    mReplacedCharacters = replaced;
    return true;
}

// The parser rebuilds the internal subset of a document type without escaping quotes inside the
// declared values; a document whose subset would be written unreadable is refused rather than
// saved so.
bool OBXercesXML::CanWriteDocumentType(const DOMDocument& document) const
{
    // Without an internal subset there is nothing to rebuild, so the trial below is skipped.
    const DOMDocumentType* type = document.getDoctype();
    if (type == nullptr || XMLString::stringLen(type->getInternalSubset()) == 0)
        return true;
    OBStringFormatTarget target(1023);
    OBXercesNodeWriter(*mImplementation, document, OBXercesAttributeOrder(), target).Write(*type);
    // A document type alone is not a well-formed document, so an empty root element follows it:
    // for a type called note, an empty note element.
    const std::string written = target.Take() + "<" + OBXercesXMLText::ToUTF8(type->getName()) + "/>";
    OBXercesGuardedParser parser;
    ConfigureForDocuments(parser);
    OBXercesXMLErrorHandlers::OBXMLParseErrorHandler handler;
    parser.setErrorHandler(&handler);
    return parser.ParseBytes(written);
}

// Reads with a parser of its own and drops the tree, so the cursor's document, position and parse
// problem stay as they are.
bool OBXercesXML::Validate(std::string_view bytes, const std::string& schemaPath)
{
    OBXercesGuardedParser parser(schemaPath);
    parser.setExternalNoNamespaceSchemaLocation(schemaPath.c_str());
    parser.setValidationScheme(XercesDOMParser::Val_Always);
    // Schema checking in Xerces needs namespaces on, unlike the reading in Parse, which turns both
    // off.
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationSchemaFullChecking(true);
    parser.setCreateEntityReferenceNodes(true);
    OBXercesXMLErrorHandlers::OBXMLLoggingErrorHandler handler;
    parser.setErrorHandler(&handler);
    const bool parsed = parser.ParseBytes(bytes);
    // The handler is asked as well, since a mere warning also sets its flag.
    return parsed && !handler.SawError();
}

// Shares the private overload with Write, so both give the same bytes.
std::string OBXercesXML::Serialise() const
{
    OBStringFormatTarget target(1023);
    Serialise(target);
    return target.Take();
}

void OBXercesXML::Write(OBOStream& stream) const
{
    // Writing starts at the beginning of the stream, wherever its position stood before.
    stream.SetPosition(0);
    OBStreamFormatTarget target(stream);
    Serialise(target);
}

void OBXercesXML::Serialise(XMLFormatTarget& target) const
{
    OB_ASSERT(mDocument != nullptr, "Core/Common/OBXercesXML");
    OBXercesNodeWriter writer(*mImplementation, *mDocument, mAttributeOrder, target);
    WriteLine(target, Declaration(*mDocument));
    const DOMElement* root = mDocument->getDocumentElement();
    // A document type or comments outside the root are children of the document too, and are
    // written in their order around it.
    for (const DOMNode* node = mDocument->getFirstChild(); node != nullptr;
         node = node->getNextSibling()) {
        if (node == root)
            writer.WriteRoot(*root);
        else
            writer.Write(*node);
        WriteLine(target, "");
    }
}

// Follows the same attribute order as the whole document, but adds no declaration and no line end
// of its own.
std::string OBXercesXML::SerialiseCurrentNode(std::optional<std::size_t> level) const
{
    OBStringFormatTarget target(1023);
    OBXercesNodeWriter(*mImplementation, *mDocument, mAttributeOrder, target).Write(RequireCurrentNode(), level);
    return target.Take();
}

// The new element becomes the current node, so appending a and then b puts b inside a;
// MoveToParent goes back up. A refused name throws before the position and the count change.
void OBXercesXML::AppendChild(std::string_view name)
{
    DOMNode& parent = RequireCurrentNode();
    mCurrentNode = Checked(
        [&] { return parent.appendChild(mDocument->createElement(ToDOM(name).c_str())); });
    ++mElementCount;
}

// The position stays where it is. Each call adds a text node of its own, even next to another
// text.
void OBXercesXML::AppendText(std::string_view text)
{
    DOMNode& parent = RequireCurrentNode();
    Checked([&] { parent.appendChild(mDocument->createTextNode(ToCleanDOM(text).c_str())); });
}

// Does nothing when the current node is not an element. An attribute already there gets the new
// value.
void OBXercesXML::SetAttribute(std::string_view name, std::string_view value)
{
    DOMElement* element = CurrentElement();
    if (element == nullptr)
        return;
    const std::u16string domName = ToDOM(name);
    Checked([&] { element->setAttribute(domName.c_str(), ToCleanDOM(value).c_str()); });
    // The attribute node exists only once the value is set, so the order is told afterwards.
    mAttributeOrder.Keep(*element->getAttributeNode(domName.c_str()));
}

void OBXercesXML::SetAttribute(std::string_view name, int value)
{
    SetAttribute(name, std::to_string(value));
}

void OBXercesXML::RemoveAttribute(std::string_view name)
{
    DOMElement* element = CurrentElement();
    if (element == nullptr)
        return;
    const std::u16string domName = ToDOM(name);
    // The order has to be told before the removal, as the name no longer finds the attribute after
    // it.
    if (const DOMAttr* attribute = element->getAttributeNode(domName.c_str()))
        mAttributeOrder.Forget(*attribute);
    Checked([&] { element->removeAttribute(domName.c_str()); });
}

// From the root this goes to the document node, which is no element and has no attributes; from
// there it answers false and stays.
bool OBXercesXML::MoveToParent()
{
    return mCurrentNode != nullptr && MoveTo(mCurrentNode->getParentNode());
}

bool OBXercesXML::HasParent() const
{
    return mCurrentNode != nullptr && mCurrentNode->getParentNode() != nullptr;
}

OBXMLNode OBXercesXML::GetCurrentNode() const
{
    return reinterpret_cast<OBXMLNode>(mCurrentNode);
}

void OBXercesXML::SetCurrentNode(OBXMLNode node)
{
    mCurrentNode = ToDOMNode(node);
}

// Takes the first child with the name; deeper descendants are not searched.
bool OBXercesXML::MoveToChild(std::string_view name)
{
    return mCurrentNode != nullptr &&
           MoveTo(FindByName(mCurrentNode->getFirstChild(), name, &DOMNode::getNextSibling));
}

// The child may be of any kind, so a text before the first element is where this stops.
bool OBXercesXML::MoveToFirstChild()
{
    return mCurrentNode != nullptr && MoveTo(mCurrentNode->getFirstChild());
}

// The search begins at the current node, which may itself be the answer. Among a, b and c with the
// cursor at b, looking for a tries b and c first, then goes back from b and finds a.
bool OBXercesXML::MoveToSibling(std::string_view name)
{
    if (mCurrentNode == nullptr)
        return false;
    DOMNode* found = FindByName(mCurrentNode, name, &DOMNode::getNextSibling);
    if (found == nullptr)
        found = FindByName(mCurrentNode->getPreviousSibling(), name, &DOMNode::getPreviousSibling);
    return MoveTo(found);
}

// Starts after the current node, so repeated calls following MoveToChild visit the children of one
// name in turn.
bool OBXercesXML::MoveToNextSibling(std::string_view name)
{
    return mCurrentNode != nullptr &&
           MoveTo(FindByName(mCurrentNode->getNextSibling(), name, &DOMNode::getNextSibling));
}

bool OBXercesXML::MoveToNextSibling()
{
    return mCurrentNode != nullptr && MoveTo(mCurrentNode->getNextSibling());
}

// Tries the first child, then the next sibling, then the parent's next sibling, so one call climbs
// one level at most. Where a holds only the childless b and c, calls from a reach b, then c, then
// the node after a.
bool OBXercesXML::MoveToNext()
{
    if (MoveToFirstChild() || MoveToNextSibling())
        return true;
    return MoveToParent() && MoveToNextSibling();
}

// Moves end here: a null target leaves the position alone and answers false, so callers can pass
// on a search result unchecked.
bool OBXercesXML::MoveTo(DOMNode* node)
{
    if (node == nullptr)
        return false;
    mCurrentNode = node;
    return true;
}

bool OBXercesXML::HasAttribute(std::string_view name) const
{
    const DOMElement* element = CurrentElement();
    return element != nullptr && element->hasAttribute(ToDOM(name).c_str());
}

// Looks at all earlier siblings, not just the nearest. The type is the DOM's number, as
// GetNodeType returns it: 1 for an element, 3 for a text.
bool OBXercesXML::HasPreviousSiblingOfType(int nodeType) const
{
    if (mCurrentNode == nullptr)
        return false;
    for (const DOMNode* node = mCurrentNode->getPreviousSibling(); node != nullptr;
         node = node->getPreviousSibling())
        if (node->getNodeType() == nodeType)
            return true;
    return false;
}

// Gives the first text among the direct children, not all of them joined: after two AppendText
// calls on an empty element, only the first text comes back.
std::string OBXercesXML::GetText() const
{
    if (mCurrentNode == nullptr)
        return {};
    for (const DOMNode* child = mCurrentNode->getFirstChild(); child != nullptr;
         child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::TEXT_NODE && child->getNodeValue() != nullptr)
            return FromDOM(child->getNodeValue());
    return {};
}

// In the DOM an element has no value of its own; its text is a child, which GetText reads.
std::string OBXercesXML::GetNodeValue() const
{
    return mCurrentNode == nullptr ? std::string() : FromDOM(mCurrentNode->getNodeValue());
}

// A missing attribute and one with an empty value look the same here; HasAttribute tells them
// apart.
std::string OBXercesXML::GetAttribute(std::string_view name) const
{
    const DOMElement* element = CurrentElement();
    return element == nullptr ? std::string() : FromDOM(element->getAttribute(ToDOM(name).c_str()));
}

int OBXercesXML::CountElements() const
{
    return mDocument == nullptr ? 0 : mElementCount;
}

// DOM type numbers start at 1, so 0 can only mean that there is no current node.
int OBXercesXML::GetNodeType() const
{
    return mCurrentNode == nullptr ? 0 : mCurrentNode->getNodeType();
}

std::string OBXercesXML::GetNodeName() const
{
    return mCurrentNode == nullptr ? std::string() : FromDOM(mCurrentNode->getNodeName());
}

// The copy lies under a new element called root, where the new cursor stands. Copying an element
// with two childless child elements gives a document of 4 elements.
std::unique_ptr<OBXML> OBXercesXML::CopyToNewDocument() const
{
    auto copy = std::make_unique<OBXercesXML>();
    copy->NewDocument("root");
    copy->AppendCopy(*this);
    return copy;
}

void OBXercesXML::AppendCopy(const OBXML& other)
{
    DOMNode& parent = RequireCurrentNode();
    // Only another DOM cursor's handles are nodes of the DOM.
    const auto* xerces = dynamic_cast<const OBXercesXML*>(&other);
    OB_ASSERT(xerces != nullptr, "Core/Common/OBXercesXML");
    DOMNode* original = ToDOMNode(other.GetCurrentNode());
    OB_ASSERT(original != nullptr, "Core/Common/OBXercesXML");
    Checked([&] {
        // A node can be appended only within its own document, so a deep copy owned by this one is
        // made first; the original stays untouched.
        DOMNode* copy = mDocument->importNode(original, true);
        mAttributeOrder.CopyPlaces(xerces->mAttributeOrder, *original, *copy);
        parent.appendChild(mDocument->createTextNode(u""));
        parent.appendChild(copy);
        parent.appendChild(mDocument->createTextNode(u""));
        // Counted only after the DOM has accepted the copy, so a refused one leaves the count as
        // it was.
        mElementCount += CountElementsBelow(*copy);
    });
}

DOMNode& OBXercesXML::RequireCurrentNode() const
{
    OB_ASSERT(mCurrentNode != nullptr, "Core/Common/OBXercesXML");
    return *mCurrentNode;
}

// Checking the type first is what makes the cast valid. Callers take null to mean that there are
// no attributes here.
DOMElement* OBXercesXML::CurrentElement() const
{
    if (mCurrentNode == nullptr || mCurrentNode->getNodeType() != DOMNode::ELEMENT_NODE)
        return nullptr;
    return static_cast<DOMElement*>(mCurrentNode);
}

std::string OBXercesXML::FromDOM(const XMLCh* text) const
{
    return OBXercesXMLText::FromDOM(text, mReplacedCharacters);
}
