/*
 * Each constructor here settles a message and an integer code and passes both down to OBException,
 * which keeps them. Errors made from a text alone carry code 0. File errors made from a number
 * keep it as their code under one general message.
 */
#include "Core/Common/base/OBException.h"

#include <cctype>
#include <cstring>
#include <utility>

OBException::OBException(std::string message, std::int32_t code)
    : mMessage(std::move(message)), mCode(code)
{
}

// Keeps only the pointer to the path, so the text must outlive the error, as a string literal
// does.
OBAssert::OBAssert(std::int32_t line, const char* sourcePath)
    : OBException("Assertion failed", 0), mSourcePath(sourcePath), mLine(line)
{
}

OBAssert::OBAssert(std::int32_t line, const char* sourcePath, std::string message)
    : OBException(std::move(message), 0), mSourcePath(sourcePath), mLine(line)
{
}

OBFileException::OBFileException(std::int32_t osError) : OBException("File error", osError) {}

OBFileException::OBFileException(std::string message) : OBException(std::move(message), 0) {}

OBPathNotFoundException::OBPathNotFoundException(std::string message)
    : OBFileException(std::move(message))
{
}

OBDiskFullException::OBDiskFullException(std::int32_t code) : OBFileException(code) {}

OBNotAOmbrelFileException::OBNotAOmbrelFileException()
    : OBException("File header indicates that this is not a Ombrel file.", 0)
{
}

OBTextToSpeechException::OBTextToSpeechException() : OBException("error", 0) {}

OBReportedException::OBReportedException(std::string message) : OBException(std::move(message), 0) {}

std::string OBSystemErrorText(std::int32_t osError)
{
    std::string text = std::strerror(static_cast<int>(osError));
    // An empty text has no first letter to change; the unsigned char cast keeps tolower defined
    // for bytes above 127.
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}
