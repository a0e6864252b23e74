/*
 * Turns what Xerces reports into answers for the cursor and the serialiser: a kept first problem,
 * a flag with printed lines, or a yes or no to going on. Messages are converted to UTF-8 on the
 * way.
 */
#include "Core/Common/xml/OBXercesXMLErrorHandlers.h"

#include "Core/Common/xml/OBXercesXMLText.h"

#include <xercesc/dom/DOMError.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <iostream>

XERCES_CPP_NAMESPACE_USE

namespace OBXercesXMLErrorHandlers {

void OBXMLParseErrorHandler::Keep(const SAXParseException& exception)
{
    // A message that is not empty marks a problem as already kept, so later errors, often mere
    // results of the first, change nothing.
    if (!mFirst.message.empty())
        return;
    mFirst.line = static_cast<std::int64_t>(exception.getLineNumber());
    mFirst.message = OBXercesXMLText::ToUTF8(exception.getMessage());
}

void OBXMLLoggingErrorHandler::warning(const SAXParseException& exception)
{
    Log("warning: parsing line ", exception);
}

void OBXMLLoggingErrorHandler::error(const SAXParseException& exception)
{
    Log("error: parsing line ", exception);
}

void OBXMLLoggingErrorHandler::fatalError(const SAXParseException& exception)
{
    Log("error: parsing line ", exception);
}

void OBXMLLoggingErrorHandler::Log(const char* prefix, const SAXParseException& exception)
{
    std::cout << prefix << exception.getLineNumber() << ": "
              << OBXercesXMLText::ToUTF8(exception.getMessage()) << std::endl;
    // Nothing clears the flag, not even resetErrors, so each validation needs a new handler.
    mSawError = true;
}

bool OBXMLWriteErrorHandler::handleError(const DOMError& error)
{
    return error.getSeverity() != DOMError::DOM_SEVERITY_FATAL_ERROR;
}

} // namespace OBXercesXMLErrorHandlers
