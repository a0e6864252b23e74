// The DOM parser every document goes through: it reads nothing outside the document and bounds
// what a hostile document can make it build.
#pragma once

#include "Core/Common/xml/OBXercesAttributeOrder.h"

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class OBXercesGuardedParser : public XERCES_CPP_NAMESPACE::XercesDOMParser,
                              private XERCES_CPP_NAMESPACE::XMLEntityResolver {
public:
    static constexpr std::size_t kMaximumDepth = 256;
    // Together these bound the text entities can add to a few megabytes.
    static constexpr std::size_t kMaximumEntityExpansions = 1000;
    static constexpr std::size_t kMaximumEntityLength = 4096;
    // What one attribute or one run of text may hold, in bytes of the document and in characters
    // read: far beyond any script's, and small enough that a hostile one cannot make the parse
    // take many times the document's size.
    static constexpr std::size_t kMaximumTextLength = 4u << 20;
    // Why a document was refused when the parse itself reported no error.
    static constexpr const char* kTooDeep = "it is nested more deeply than this program reads";
    static constexpr const char* kTooLong = "it holds a text longer than this program reads";
    static constexpr const char* kOutsideEntity =
        "it refers to an entity outside the document, which this program never reads";
    static constexpr const char* kLongEntity = "it declares an entity longer than this program reads";

    // Only the file named by `trustedSchemaPath`, when given, may be read besides the document.
    explicit OBXercesGuardedParser(std::optional<std::string> trustedSchemaPath = std::nullopt);

    // True when the whole document was read without any error reported and without being refused.
    [[nodiscard]] bool ParseBytes(std::string_view bytes);
    // How many tags the bytes hold; none when a run of text or an attribute value exceeds what a parse reads, so
    // that it need not start.
    [[nodiscard]] static std::optional<std::size_t> CountTags(std::string_view bytes);
    // The order of the attributes of the document read, for its new owner.
    OBXercesAttributeOrder TakeAttributeOrder() { return std::move(mAttributeOrder); }
    // The elements of the document read, those of its entities' expansions included.
    [[nodiscard]] int CountElementsRead() const { return mElementsRead; }
    // Why the last parse was refused, when the parse itself reported no error; null when it was not.
    [[nodiscard]] const char* RefusalReason() const { return mRefusal; }

private:
    struct Refused {
        const char* reason;
    };

    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(
        XERCES_CPP_NAMESPACE::XMLResourceIdentifier* resource) override;

    void startElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& elementDecl, unsigned int urlId,
                      const XMLCh* elementPrefix,
                      const XERCES_CPP_NAMESPACE::RefVectorOf<XERCES_CPP_NAMESPACE::XMLAttr>& attributes,
                      XMLSize_t attributeCount, bool isEmpty, bool isRoot) override;
    void endElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& elementDecl, unsigned int urlId,
                    bool isRoot, const XMLCh* elementPrefix) override;
    void docCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection) override;
    void entityDecl(const XERCES_CPP_NAMESPACE::DTDEntityDecl& entityDecl, bool isParameterEntity,
                    bool isIgnored) override;

    XERCES_CPP_NAMESPACE::SecurityManager mSecurityManager;
    std::optional<std::u16string> mTrustedSchemaPath;
    std::size_t mDepth = 0;
    int mElementsRead = 0;
    const char* mRefusal = nullptr;
    // The characters of the text read since the last tag.
    std::size_t mTextLength = 0;
    OBXercesAttributeOrder mAttributeOrder;
};
