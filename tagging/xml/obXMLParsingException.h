// A text that is not well formed for the mode in use; the line is 1-based, the reason in words.
#pragma once

#include "platform/rbframework/RuntimeException.h"

#include <cstddef>
#include <string>

class obXMLParsingException : public RuntimeException {
public:
    obXMLParsingException(std::size_t line, const std::string& reason)
        : RuntimeException("Line " + std::to_string(line) + ": " + reason), mLine(line), mReason(reason)
    {
    }

    std::size_t Line() const { return mLine; }
    const std::string& Reason() const { return mReason; }

private:
    std::size_t mLine;
    std::string mReason;
};
