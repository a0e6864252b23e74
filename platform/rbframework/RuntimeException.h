// The errors of the companion programs' runtime; one that no handler catches reaches the application's
// UnhandledException.
#pragma once

#include "Core/Common/base/OBException.h"

#include <cstdint>
#include <string>
#include <utility>

class RuntimeException : public OBException {
public:
    explicit RuntimeException(std::string message = {}, std::int32_t code = 0) : OBException(std::move(message), code) {}
};

// A pattern the engine cannot compile; the message is the engine's.
class RegExException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// A file that cannot be read or written; the message names the file and the reason, the code is errno.
class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};
