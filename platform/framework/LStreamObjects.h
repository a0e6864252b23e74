// The lists of objects in a pane's description, each read field by field as a description of its own.
#pragma once

#include "platform/framework/URegistrar.h"

#include <functional>

// Entries that are no object read as empty ones; nothing for a missing key.
void ForEachStreamObject(const LStream& stream, const char* key, const std::function<void(const LStream&)>& read);
