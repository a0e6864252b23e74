// The bundle of the tests' own layout descriptions (tests/data/layouts), made once.
#pragma once

#include "carbon-wrappers/OMCRef.h"
#include "platform/Bundles.h"

#include <string>

inline CFBundleRef TestLayoutBundle()
{
    static const CFBundleRef bundle = [] {
        const OMCString path(std::string(OMBREL_TEST_DATA_DIR) + "/layouts");
        const CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, true);
        const CFBundleRef made = CFBundleCreate(nullptr, url);
        CFRelease(url);
        return made;
    }();
    return bundle;
}
