/*
 * Parses a document held in memory into a DOM, checking its limits as the content arrives.
 * ParseBytes clears the counters, measures the raw bytes with CountTags and then starts the parse,
 * which calls back into the overrides below. An override that finds a limit exceeded throws
 * Refused, which ParseBytes turns into a reason; otherwise it passes the content to the base
 * class, which builds the tree. On the way startElement records the order of the attributes.
 */
#include "Core/Common/xml/OBXercesGuardedParser.h"

#include "Core/Common/xml/OBXercesAttributeOrder.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

XERCES_CPP_NAMESPACE_USE

namespace {

std::u16string ToUTF16Path(const std::string& path)
{
    // The library allocates this buffer, so the path is copied out before release gives it back.
    XMLCh* transcoded = XMLString::transcode(path.c_str());
    std::u16string result(transcoded);
    XMLString::release(&transcoded);
    return result;
}

} // namespace

// Attribute values and text hold no "<", so the longest stretch without one bounds them all but
// sections of character data, which the parse counts itself.
std::optional<std::size_t> OBXercesGuardedParser::CountTags(std::string_view bytes)
{
    std::size_t tags = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // In "<a>text</a>" the stretches are empty, "a>text" and "/a>", and the count is 2: end
        // tags count as well, as does any other "<".
        const std::size_t next = bytes.find('<', start);
        const std::size_t end = next == std::string_view::npos ? bytes.size() : next;
        if (end - start > kMaximumTextLength)
            return std::nullopt;
        tags += next == std::string_view::npos ? 0 : 1;
        start = end + 1;
    }
    return tags;
}

OBXercesGuardedParser::OBXercesGuardedParser(std::optional<std::string> trustedSchemaPath)
{
    if (trustedSchemaPath)
        mTrustedSchemaPath = ToUTF16Path(*trustedSchemaPath);
    mSecurityManager.setEntityExpansionLimit(kMaximumEntityExpansions);
    // The parser keeps only the pointer, so the manager is a member that lives as long as the
    // parser.
    setSecurityManager(&mSecurityManager);
    setLoadExternalDTD(false);
    setXMLEntityResolver(this);
    // A refused entity must stop the parse, never fall back to the parser's own file reading.
    setDisableDefaultEntityResolution(!trustedSchemaPath);
}

bool OBXercesGuardedParser::ParseBytes(std::string_view bytes)
{
    // A refused parse stops between a start and its end, leaving the depth and text length above 0
    // for the next one.
    mDepth = 0;
    mTextLength = 0;
    mElementsRead = 0;
    mRefusal = nullptr;
    if (!CountTags(bytes)) {
        mRefusal = kTooLong;
        return false;
    }
    // The last argument leaves the bytes with the caller, so they must stay valid until the parse
    // returns.
    const MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                   "OBXMLStream", false);
    try {
        parse(source);
    } catch (const Refused& refused) {
        // Only refusals set a reason; after the other failures it stays null and the error handler
        // has to tell what went wrong.
        mRefusal = refused.reason;
        return false;
    } catch (const XMLException&) {
        return false;
    } catch (const DOMException&) {
        return false;
    } catch (const OutOfMemoryException&) {
        return false;
    }
    // A parse can run to its end with errors merely reported, so returning without an exception is
    // not enough.
    return getErrorCount() == 0;
}

InputSource* OBXercesGuardedParser::resolveEntity(XMLResourceIdentifier* resource)
{
    // The path must match the identifier character for character, and the request must be for a
    // schema: the same path asked for as another kind of entity is refused.
    const bool isTrustedSchema = mTrustedSchemaPath &&
                                 resource->getResourceIdentifierType() ==
                                     XMLResourceIdentifier::SchemaGrammar &&
                                 resource->getSystemId() != nullptr &&
                                 *mTrustedSchemaPath == resource->getSystemId();
    if (!isTrustedSchema)
        throw Refused{kOutsideEntity};
    // Null hands the reading back to the parser's default, which the constructor leaves enabled
    // only when a schema path was given.
    return nullptr;
}

void OBXercesGuardedParser::startElement(const XMLElementDecl& elementDecl, unsigned int urlId,
                                         const XMLCh* elementPrefix,
                                         const RefVectorOf<XMLAttr>& attributes,
                                         XMLSize_t attributeCount, bool isEmpty, bool isRoot)
{
    // The root is at depth 1, so depth 256 is still read and 257 is refused before its node is
    // built.
    if (++mDepth > kMaximumDepth)
        throw Refused{kTooDeep};
    ++mElementsRead;
    mTextLength = 0;
    XercesDOMParser::startElement(elementDecl, urlId, elementPrefix, attributes, attributeCount,
                                  isEmpty, isRoot);
    // The base leaves the new element current, also an empty one it has already ended.
    auto* element = static_cast<DOMElement*>(getCurrentNode());
    // The parser's list follows the document, whereas the DOM's own map is sorted by name. The
    // list may be longer than the count, which is therefore the bound.
    for (XMLSize_t index = 0; index < attributeCount; ++index)
        if (DOMAttr* attribute = element->getAttributeNode(attributes.elementAt(index)->getQName()))
            mAttributeOrder.Keep(*attribute);
}

void OBXercesGuardedParser::endElement(const XMLElementDecl& elementDecl, unsigned int urlId,
                                       bool isRoot, const XMLCh* elementPrefix)
{
    XercesDOMParser::endElement(elementDecl, urlId, isRoot, elementPrefix);
    --mDepth;
    mTextLength = 0;
}

void OBXercesGuardedParser::docCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection)
{
    // One run of text can arrive in several calls, so the lengths add up until a tag resets them.
    mTextLength += length;
    if (mTextLength > kMaximumTextLength)
        throw Refused{kTooLong};
    XercesDOMParser::docCharacters(chars, length, cdataSection);
}

void OBXercesGuardedParser::entityDecl(const DTDEntityDecl& entityDecl, bool isParameterEntity,
                                       bool isIgnored)
{
    // Checked at the declaration, before the entity can be expanded: 1000 expansions of 4096
    // characters come to about 4 million.
    if (entityDecl.getValueLen() > kMaximumEntityLength)
        throw Refused{kLongEntity};
    XercesDOMParser::entityDecl(entityDecl, isParameterEntity, isIgnored);
}
