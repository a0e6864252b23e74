/*
 * Converts strings through Mac OS Roman and asks the system for its version and the program's
 * file.
 */
#include "carbon-wrappers/OMCUtil.h"

#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/Bundles.h"

#include <strings.h>
#include <vector>

namespace OMCUtil {

CFStringRef CreateCFString(const std::string& text)
{
    return CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(), kCFStringEncodingMacRoman);
}

std::string ToStdString(CFStringRef text)
{
    if (!text)
        return {};
    // A shortcut that Core Foundation may refuse with null even for convertible text; the copy
    // below then does the work.
    if (const char* direct = CFStringGetCStringPtr(text, kCFStringEncodingMacRoman))
        return direct;
    const CFIndex length = CFStringGetLength(text);
    // Mac OS Roman takes one byte per character; the extra byte is for the closing NUL.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    if (!CFStringGetCString(text, buffer.data(), length + 1, kCFStringEncodingMacRoman))
        return {};
    return std::string(buffer.data());
}

bool EqualsNoCase(const std::string& first, const std::string& second)
{
    return first.size() == second.size() && strncasecmp(first.c_str(), second.c_str(), first.size()) == 0;
}

SInt32 GetSystemVersion()
{
    SInt32 version = 0;
    Gestalt(gestaltSystemVersion, &version);
    return version;
}

bool IsMacOSX()
{
    // The version is binary-coded decimal: 0x0922 is 9.2.2, and 0x1000, the first value to pass,
    // is 10.0.
    return GetSystemVersion() > 0x0FFF;
}

OBFileSpec GetApplicationSpec()
{
    const OMCRef<CFURLRef> executable(CFBundleCopyExecutableURL(CFBundleGetMainBundle()), true);
    return OBFileSpec(CFURLGetFileSystemPath(executable.Get()));
}

} // namespace OMCUtil
