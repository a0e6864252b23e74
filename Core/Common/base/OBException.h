// The error family of the word processor: a message for the user and an integer code.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

class OBException : public std::exception {
public:
    OBException(std::string message, std::int32_t code);
    virtual ~OBException() = default;

    std::string GetMessage() const { return mMessage; }
    std::int32_t GetCode() const { return mCode; }

private:
    std::string mMessage;
    std::int32_t mCode;
};

// A failed internal check; the source path and line stay beside the message, not in it.
class OBAssert : public OBException {
public:
    OBAssert(std::int32_t line, const char* sourcePath);
    // A check whose failure needs saying, such as an operation the program does not offer yet.
    OBAssert(std::int32_t line, const char* sourcePath, std::string message);

    const char* GetSourcePath() const { return mSourcePath; }
    std::int32_t GetLine() const { return mLine; }

private:
    const char* mSourcePath;
    std::int32_t mLine;
};

class OBFileException : public OBException {
public:
    explicit OBFileException(std::int32_t osError);
    explicit OBFileException(std::string message);
};

class OBPathNotFoundException : public OBFileException {
public:
    explicit OBPathNotFoundException(std::string message);
};

class OBDiskFullException : public OBFileException {
public:
    explicit OBDiskFullException(std::int32_t code);
};

class OBNotAOmbrelFileException : public OBException {
public:
    OBNotAOmbrelFileException();
};

class OBTextToSpeechException : public OBException {
public:
    OBTextToSpeechException();
};

// A failure the user has already been shown, with its reason, where it was found: callers still learn of it,
// and say nothing more.
class OBReportedException : public OBException {
public:
    explicit OBReportedException(std::string message);
};

// The system's words for an errno value, starting in lower case to follow a file's name: "permission denied".
std::string OBSystemErrorText(std::int32_t osError);

// Throws OBAssert naming this source file and line when the condition is false.
#define OB_ASSERT(condition, sourcePath)                                                           \
    do {                                                                                           \
        if (!(condition))                                                                          \
            throw OBAssert(__LINE__, sourcePath);                                                  \
    } while (false)
