// The wrapper layer's conversions between the system's Mac OS Roman strings and CFStrings, and its
// queries of the running system.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "platform/toolbox/CoreFoundation.h"

#include <string>

namespace OMCUtil {

// A new string owned by the caller, of the bytes up to the first NUL; null when it cannot be made.
CFStringRef CreateCFString(const std::string& text);
// "" for null and for text that Mac OS Roman cannot hold: never a part of the text.
std::string ToStdString(CFStringRef text);
// Same length and equal but for case.
bool EqualsNoCase(const std::string& first, const std::string& second);

SInt32 GetSystemVersion();
bool IsMacOSX();
// The running program's own file.
OBFileSpec GetApplicationSpec();

} // namespace OMCUtil
