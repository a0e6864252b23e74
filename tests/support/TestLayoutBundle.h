// The bundle of the tests' own layout descriptions (tests/data/layouts), made once.
#pragma once

#include "tests/support/TestPaths.h"
#include "platform/toolbox/Bundles.h"
#include "platform/toolbox/CoreFoundation.h"

// Makes the layouts bundle on the first call and returns that same reference afterwards, so
// callers must not release it.
inline CFBundleRef TestLayoutBundle()
{
    static const CFBundleRef bundle = [] {
        const CFStringRef path = CFStringCreateWithCString(
            nullptr, (TestPaths::DataFolder() + "/layouts").c_str(), kCFStringEncodingMacRoman);
        const CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, path, kCFURLPOSIXPathStyle, true);
        const CFBundleRef made = CFBundleCreate(nullptr, url);
        // The bundle is already made, and these two references came from Create calls.
        CFRelease(url);
        CFRelease(path);
        return made;
    }();
    return bundle;
}
