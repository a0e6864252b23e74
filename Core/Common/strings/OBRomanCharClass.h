// Character classes of the system's Mac OS Roman bytes, by its own tables whatever locale the process runs in, for
// readers that classify text from elsewhere.
#pragma once

namespace OBStringUtil {

bool IsRomanLetter(char c);
bool IsRomanUpperCase(char c);
bool IsRomanLowerCase(char c);
// Not a control character: every byte from the space on but DEL.
bool IsRomanPrintable(char c);

} // namespace OBStringUtil
