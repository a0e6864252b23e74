// The handlers the XML cursor gives the parser and the serialiser.
#pragma once

#include "Core/Common/xml/OBXMLParseProblem.h"

#include <xercesc/dom/DOMErrorHandler.hpp>
#include <xercesc/sax/ErrorHandler.hpp>

namespace OBXercesXMLErrorHandlers {

// Ordinary document parsing reports nothing: the parser counts the errors, the cursor answers
// false, and the first error is kept to say where the document is damaged.
class OBXMLParseErrorHandler : public XERCES_CPP_NAMESPACE::ErrorHandler {
public:
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException&) override {}
    void error(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override { Keep(exception); }
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override { Keep(exception); }
    void resetErrors() override {}

    const OBXMLParseProblem& GetFirstProblem() const { return mFirst; }

private:
    void Keep(const XERCES_CPP_NAMESPACE::SAXParseException& exception);

    OBXMLParseProblem mFirst;
};

// Schema validation writes every problem to the standard output; warnings count as failures.
class OBXMLLoggingErrorHandler : public XERCES_CPP_NAMESPACE::ErrorHandler {
public:
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override;
    void error(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& exception) override;
    void resetErrors() override {}

    [[nodiscard]] bool SawError() const { return mSawError; }

private:
    void Log(const char* prefix, const XERCES_CPP_NAMESPACE::SAXParseException& exception);

    bool mSawError = false;
};

// Lets the serialiser go on after anything but a fatal error.
class OBXMLWriteErrorHandler : public XERCES_CPP_NAMESPACE::DOMErrorHandler {
public:
    bool handleError(const XERCES_CPP_NAMESPACE::DOMError& error) override;
};

} // namespace OBXercesXMLErrorHandlers
