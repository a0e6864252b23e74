// The stream reader behind the light tree: the parser library's scanner reports each tag and text
// as it reads them, with no DOM built between. It reads only what the light tree can hold and write
// again byte for byte; a document with anything more is handed back for the DOM cursor to read.
#pragma once

#include "Core/Common/xml/OBXMLParseProblem.h"

#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OBXercesTreeReader : public XERCES_CPP_NAMESPACE::SAXParser,
                           private XERCES_CPP_NAMESPACE::XMLEntityResolver {
public:
    // Names and values, each valid only during the call that hands it over.
    using Attributes = std::vector<std::pair<std::u16string_view, std::u16string_view>>;

    // What the reader builds the tree through.
    class Builder {
    public:
        // Called once before the document's first node, with the tags of its bytes.
        virtual void Reserve(std::size_t tags, std::size_t bytes) = 0;
        virtual void StartElement(std::u16string_view name, const Attributes& attributes) = 0;
        virtual void EndElement() = 0;
        virtual void Characters(std::u16string_view text) = 0;

    protected:
        ~Builder() = default;
    };

    enum class Result {
        kRead,
        // Malformed, or beyond the guards the DOM parser keeps.
        kRefused,
        // Well formed as far as read, but holding a document type, a comment, a processing instruction, a
        // character data section, an entity reference or a declaration the light tree does not write.
        kNeedsDOM,
    };

    OBXercesTreeReader();

    // Also tells why a document was not read; empty once one was.
    [[nodiscard]] Result ReadBytes(std::string_view bytes, Builder& builder, OBXMLParseProblem& problem);

private:
    struct Refused {
        const char* reason;
    };
    struct NeedsDOM {};
    // The document is not in UTF-8, in which alone a passed over document type is seen in its bytes.
    struct NeedsGrammarScanner {};

    Result Read(std::string_view bytes, Builder& builder);
    Result Scan(std::string_view bytes, const XMLCh* scanner);
    void UseScanner(const XMLCh* scanner);
    static bool MayHoldDocumentType(std::string_view bytes);

    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(XERCES_CPP_NAMESPACE::XMLResourceIdentifier*) override;

    void startElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& elementDecl, unsigned int urlId,
                      const XMLCh* elementPrefix,
                      const XERCES_CPP_NAMESPACE::RefVectorOf<XERCES_CPP_NAMESPACE::XMLAttr>& attributes,
                      XMLSize_t attributeCount, bool isEmpty, bool isRoot) override;
    void endElement(const XERCES_CPP_NAMESPACE::XMLElementDecl& elementDecl, unsigned int urlId, bool isRoot,
                    const XMLCh* elementPrefix) override;
    void docCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection) override;
    void ignorableWhitespace(const XMLCh* chars, XMLSize_t length, bool cdataSection) override;
    void docComment(const XMLCh*) override { throw NeedsDOM{}; }
    void docPI(const XMLCh*, const XMLCh*) override { throw NeedsDOM{}; }
    void startEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl&) override { throw NeedsDOM{}; }
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;
    void doctypeDecl(const XERCES_CPP_NAMESPACE::DTDElementDecl&, const XMLCh*, const XMLCh*, bool, bool) override
    {
        throw NeedsDOM{};
    }

    void Close();

    // The base reports the scanner's events only while it has handlers; every event is taken here.
    XERCES_CPP_NAMESPACE::HandlerBase mUnusedHandler;
    Builder* mBuilder = nullptr;
    // The scanner that checks no more than well-formedness passes over a document type unseen.
    bool mWellFormedOnly = false;
    std::size_t mDepth = 0;
    // The characters of the text read since the last tag.
    std::size_t mTextLength = 0;
    // Why the last read was refused by a guard; null when no guard refused it.
    const char* mRefusal = nullptr;
    // The attributes of the element read last, kept so that each element needs no room of its own.
    Attributes mAttributes;
};
