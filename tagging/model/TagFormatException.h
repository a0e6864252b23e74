// A list of the tag document that its stored form cannot hold, or that a stream ends inside; the message
// names the list. Bytes that are no tag document at all carry the code kNotATagFile.
#pragma once

#include "platform/rbframework/RuntimeException.h"

#include <cstdint>

class TagFormatException : public RuntimeException {
public:
    static constexpr std::int32_t kNotATagFile = 1;

    using RuntimeException::RuntimeException;

    bool IsNotATagFile() const { return GetCode() == kNotATagFile; }
};
