// Stored names written under another character set, brought to the system's own.
#pragma once

#include <string>

namespace OBStringUtil {

// Each byte of 128 or more becomes its counterpart through the engine's high-character map; the length stays.
// The text engine must be started.
void TranslateHighChars(std::string& text);

} // namespace OBStringUtil
