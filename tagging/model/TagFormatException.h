// A list of the tag document that its stored form cannot hold, or that a stream ends inside; the message
// names the list.
#pragma once

#include "platform/rbframework/RuntimeException.h"

class TagFormatException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};
