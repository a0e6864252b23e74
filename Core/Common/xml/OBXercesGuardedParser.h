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
    static constexpr const char* kRefusalReason =
        "it is nested too deeply or holds a text longer than this program reads";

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

private:
    struct Refused {};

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
    // The characters of the text read since the last tag.
    std::size_t mTextLength = 0;
    OBXercesAttributeOrder mAttributeOrder;
};
