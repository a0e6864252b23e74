// The search text shared between programs: the system's find buffer where the system has one, else one kept inside
// the program. Texts are Mac OS Roman.
#pragma once

#include <optional>
#include <string>

namespace FindBuffer {

// Nothing when the buffer holds no text.
std::optional<std::string> Read();
void Write(const std::string& text);
// Whether other programs share the buffer.
bool IsShared();

} // namespace FindBuffer
