// The bundle of the tests' own layout descriptions (tests/data/layouts), made once.
#pragma once

#include "platform/Bundles.h"
#include "platform/CoreFoundation.h"

inline CFBundleRef TestLayoutBundle()
{
    static const CFBundleRef bundle = [] {
        const CFStringRef path = CFStringCreateWithCString(nullptr, OMBREL_TEST_DATA_DIR "/layouts", kCFStringEncodingMacRoman);
        const CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, path, kCFURLPOSIXPathStyle, true);
        const CFBundleRef made = CFBundleCreate(nullptr, url);
        CFRelease(url);
        CFRelease(path);
        return made;
    }();
    return bundle;
}
