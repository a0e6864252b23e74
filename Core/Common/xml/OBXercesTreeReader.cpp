#include "Core/Common/xml/OBXercesTreeReader.h"

#include "Core/Common/xml/OBXercesGuardedParser.h"
#include "Core/Common/xml/OBXercesXMLErrorHandlers.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <optional>

XERCES_CPP_NAMESPACE_USE

OBXercesTreeReader::OBXercesTreeReader()
{
    setXMLEntityResolver(this);
    setDocumentHandler(&mUnusedHandler);
    setDTDHandler(&mUnusedHandler);
}

// A new scanner takes over only some of the settings of the one it replaces: each is set again.
void OBXercesTreeReader::UseScanner(const XMLCh* scanner)
{
    useScanner(scanner);
    mWellFormedOnly = scanner == XMLUni::fgWFXMLScanner;
    setValidationScheme(SAXParser::Val_Never);
    setDoNamespaces(false);
    setDoSchema(false);
    setLoadExternalDTD(false);
    setDisableDefaultEntityResolution(true);
}

OBXercesTreeReader::Result OBXercesTreeReader::ReadBytes(std::string_view bytes, Builder& builder,
                                                         OBXMLParseProblem& problem)
{
    OBXercesXMLErrorHandlers::OBXMLParseErrorHandler handler;
    setErrorHandler(&handler);
    const Result result = Read(bytes, builder);
    setErrorHandler(nullptr);
    problem = {};
    switch (result) {
    case Result::kRead:
        break;
    case Result::kRefused:
        problem = handler.GetFirstProblem();
        if (problem.message.empty() && mRefusal != nullptr)
            problem = {0, mRefusal, true};
        break;
    case Result::kNeedsDOM:
        problem.message = "it holds markup only the full parser keeps";
        break;
    }
    return result;
}

OBXercesTreeReader::Result OBXercesTreeReader::Read(std::string_view bytes, Builder& builder)
{
    mBuilder = &builder;
    mRefusal = nullptr;
    const std::optional<std::size_t> tags = OBXercesGuardedParser::CountTags(bytes);
    if (!tags) {
        mRefusal = OBXercesGuardedParser::kTooLong;
        return Result::kRefused;
    }
    builder.Reserve(*tags, bytes.size());
    if (!MayHoldDocumentType(bytes)) {
        try {
            return Scan(bytes, XMLUni::fgWFXMLScanner);
        } catch (const NeedsGrammarScanner&) {
            // Told by the declaration, before any node was built.
        }
    }
    return Scan(bytes, XMLUni::fgIGXMLScanner);
}

// The scanner that checks well-formedness alone is the faster, but it passes over a document type, which the
// light tree does not keep: it reads only UTF-8 documents that plainly hold none. Anything else the scanner that
// knows grammars reads, which reports a document type.
bool OBXercesTreeReader::MayHoldDocumentType(std::string_view bytes)
{
    constexpr std::string_view kDocumentType = "<!DOCTYPE";
    if (bytes.empty() || (bytes.front() != '<' && bytes.front() != ' ' && bytes.front() != '\t' &&
                          bytes.front() != '\n' && bytes.front() != '\r'))
        return true;
    // It stands before the root, whose tag is the first "<" that opens neither a declaration nor an instruction.
    std::size_t root = bytes.find('<');
    while (root != std::string_view::npos && root + 1 < bytes.size() &&
           (bytes[root + 1] == '!' || bytes[root + 1] == '?'))
        root = bytes.find('<', root + 1);
    return bytes.substr(0, root).find(kDocumentType) != std::string_view::npos;
}

OBXercesTreeReader::Result OBXercesTreeReader::Scan(std::string_view bytes, const XMLCh* scanner)
{
    UseScanner(scanner);
    mDepth = 0;
    mTextLength = 0;
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), "OBXMLStream", false);
    // The bytes outlive the parse: the scanner reads them where they lie.
    source.setCopyBufToStream(false);
    try {
        parse(source);
    } catch (const NeedsDOM&) {
        return Result::kNeedsDOM;
    } catch (const Refused& refused) {
        mRefusal = refused.reason;
        return Result::kRefused;
    } catch (const XMLException&) {
        return Result::kRefused;
    } catch (const OutOfMemoryException&) {
        return Result::kRefused;
    }
    return getErrorCount() == 0 ? Result::kRead : Result::kRefused;
}

// Nothing outside the document is read: a document that names one has a document type, read by the DOM cursor.
InputSource* OBXercesTreeReader::resolveEntity(XMLResourceIdentifier*)
{
    throw NeedsDOM{};
}

void OBXercesTreeReader::startElement(const XMLElementDecl& elementDecl, unsigned int, const XMLCh*,
                                      const RefVectorOf<XMLAttr>& attributes, XMLSize_t attributeCount,
                                      bool isEmpty, bool)
{
    if (++mDepth > OBXercesGuardedParser::kMaximumDepth)
        throw Refused{OBXercesGuardedParser::kTooDeep};
    mTextLength = 0;
    mAttributes.clear();
    for (XMLSize_t index = 0; index < attributeCount; ++index) {
        const XMLAttr* attribute = attributes.elementAt(index);
        mAttributes.emplace_back(attribute->getQName(), attribute->getValue());
    }
    mBuilder->StartElement(elementDecl.getFullName(), mAttributes);
    if (isEmpty)
        Close();
}

void OBXercesTreeReader::endElement(const XMLElementDecl&, unsigned int, bool, const XMLCh*)
{
    Close();
}

void OBXercesTreeReader::Close()
{
    mBuilder->EndElement();
    --mDepth;
    mTextLength = 0;
}

void OBXercesTreeReader::docCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection)
{
    if (cdataSection)
        throw NeedsDOM{};
    mTextLength += length;
    if (mTextLength > OBXercesGuardedParser::kMaximumTextLength)
        throw Refused{OBXercesGuardedParser::kTooLong};
    if (length > 0)
        mBuilder->Characters(std::u16string_view(chars, length));
}

// White space around the root is not part of the tree, as in the DOM.
void OBXercesTreeReader::ignorableWhitespace(const XMLCh* chars, XMLSize_t length, bool cdataSection)
{
    if (mDepth > 0)
        docCharacters(chars, length, cdataSection);
}

// The light tree writes the declaration a new document has; any other is kept by the DOM cursor.
void OBXercesTreeReader::XMLDecl(const XMLCh* version, const XMLCh*, const XMLCh* standalone,
                                 const XMLCh* actualEncoding)
{
    const std::u16string_view declaredVersion = version == nullptr ? u"" : version;
    const std::u16string_view declaredStandalone = standalone == nullptr ? u"" : standalone;
    if ((!declaredVersion.empty() && declaredVersion != u"1.0") || declaredStandalone == u"yes")
        throw NeedsDOM{};
    if (mWellFormedOnly &&
        (actualEncoding == nullptr || XMLString::compareIStringASCII(actualEncoding, XMLUni::fgUTF8EncodingString) != 0))
        throw NeedsGrammarScanner{};
}
