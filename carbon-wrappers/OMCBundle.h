// Holds one bundle: the installation's own (the main bundle) or a plug-in's. Every query of an
// empty holder answers null, false or "".
#pragma once

#include "platform/toolbox/Bundles.h"

#include <string>

class OMCBundle {
public:
    // The main bundle.
    OMCBundle();
    explicit OMCBundle(CFBundleRef bundle);
    OMCBundle(const OMCBundle& other);
    // By identifier among the bundles known; with `load`, `name` is a path to load from (or, with
    // `inFrameworks`, a name in the system's frameworks folder, which this system does not have).
    OMCBundle(const std::string& name, bool load, bool inFrameworks);
    virtual ~OMCBundle();
    OMCBundle& operator=(const OMCBundle&) = delete;

    bool IsValid() const { return mBundle != nullptr; }
    CFBundleRef Get() const { return mBundle; }

    CFStringRef GetIdentifier() const;
    std::string GetIdentifierString() const;
    // Borrowed.
    CFTypeRef GetInfoValue(CFStringRef key) const;
    // Empty when the key holds no text.
    std::string GetInfoString(CFStringRef key) const;
    OSType GetCreator() const;

    // The Copy calls hand the caller the reference.
    CFArrayRef CopyResourceURLsOfType(CFStringRef type, CFStringRef subFolder) const;
    CFURLRef CopyExecutableURL() const;
    CFURLRef CopyBundleURL() const;
    CFURLRef CopyResourcesDirectoryURL() const;
    // An empty sub-folder means the top of the resources folder; null when absent.
    CFURLRef CopyResourceURL(const std::string& name, const std::string& type, const std::string& subFolder) const;
    // bundle/subFolder/name.extension, whether it exists or not.
    CFURLRef CopyURLForPath(const std::string& name, const std::string& extension, const std::string& subFolder) const;

    bool LoadExecutable() const;
    void* GetFunctionPointer(CFStringRef name) const;

private:
    void Load(const std::string& path, bool inFrameworks);

    CFBundleRef mBundle = nullptr;
};
