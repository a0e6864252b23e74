/*
 * Keeps one counted reference to a bundle for the life of the object and answers queries through
 * it. Bundles that the system or a caller owns are retained on the way in, while Load keeps the
 * reference that creation gives it, so the destructor's single release fits both. Queries test the
 * reference before they call the toolbox, which lets a holder whose load failed still be asked.
 * Names and paths are turned into toolbox strings that live just for the call.
 */
#include "carbon-wrappers/OMCBundle.h"

#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"

namespace {

// Returns its argument so that a constructor can retain and store in one initializer.
CFBundleRef Retained(CFBundleRef bundle)
{
    CFBundleRetain(bundle);
    return bundle;
}

} // namespace

OMCBundle::OMCBundle() : mBundle(Retained(CFBundleGetMainBundle())) {}

OMCBundle::OMCBundle(CFBundleRef bundle) : mBundle(Retained(bundle)) {}

OMCBundle::OMCBundle(const OMCBundle& other) : mBundle(Retained(other.mBundle)) {}

OMCBundle::OMCBundle(const std::string& name, bool load, bool inFrameworks)
{
    if (load) {
        Load(name, inFrameworks);
        return;
    }
    const OMCString identifier(name);
    // The lookup lends its bundle without a reference for the caller, so one is taken here to
    // match the release in the destructor.
    mBundle = Retained(CFBundleGetBundleWithIdentifier(identifier.Get()));
}

OMCBundle::~OMCBundle()
{
    CFBundleRelease(mBundle);
}

// Called from the constructor while mBundle is still null; it overwrites the field without a
// release, so it must not run on a holder that already has a bundle. With inFrameworks it returns
// at once and leaves the holder empty.
void OMCBundle::Load(const std::string& path, bool inFrameworks)
{
    if (inFrameworks)
        return;
    const OMCString pathString(path);
    const OMCRef<CFURLRef> url(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, pathString.Get(), kCFURLPOSIXPathStyle, false), true);
    mBundle = CFBundleCreate(kCFAllocatorDefault, url.Get());
    // A bundle whose code does not load is given up, so after a load by path IsValid() also means
    // that the executable was loaded. No Retained here, as CFBundleCreate already gives an owned
    // reference.
    if (mBundle && !LoadExecutable()) {
        CFBundleRelease(mBundle);
        mBundle = nullptr;
    }
}

CFStringRef OMCBundle::GetIdentifier() const
{
    return mBundle ? CFBundleGetIdentifier(mBundle) : nullptr;
}

std::string OMCBundle::GetIdentifierString() const
{
    return OMCUtil::ToStdString(GetIdentifier());
}

CFTypeRef OMCBundle::GetInfoValue(CFStringRef key) const
{
    return mBundle ? CFBundleGetValueForInfoDictionaryKey(mBundle, key) : nullptr;
}

std::string OMCBundle::GetInfoString(CFStringRef key) const
{
    const CFTypeRef value = GetInfoValue(key);
    // An Info value may also be a number, boolean, array or dictionary, so its type is checked
    // before the cast.
    if (!value || CFGetTypeID(value) != CFStringGetTypeID())
        return {};
    return OMCUtil::ToStdString(static_cast<CFStringRef>(value));
}

OSType OMCBundle::GetCreator() const
{
    // Stays 0 when the holder is empty. The package type is not wanted, hence the null argument.
    UInt32 creator = 0;
    if (mBundle)
        CFBundleGetPackageInfo(mBundle, nullptr, &creator);
    return creator;
}

CFArrayRef OMCBundle::CopyResourceURLsOfType(CFStringRef type, CFStringRef subFolder) const
{
    return mBundle ? CFBundleCopyResourceURLsOfType(mBundle, type, subFolder) : nullptr;
}

CFURLRef OMCBundle::CopyExecutableURL() const
{
    return mBundle ? CFBundleCopyExecutableURL(mBundle) : nullptr;
}

CFURLRef OMCBundle::CopyBundleURL() const
{
    return mBundle ? CFBundleCopyBundleURL(mBundle) : nullptr;
}

CFURLRef OMCBundle::CopyResourcesDirectoryURL() const
{
    return mBundle ? CFBundleCopyResourcesDirectoryURL(mBundle) : nullptr;
}

CFURLRef OMCBundle::CopyResourceURL(const std::string& name, const std::string& type, const std::string& subFolder) const
{
    if (!mBundle)
        return nullptr;
    const OMCString nameString(name);
    const OMCString typeString(type);
    const OMCString folderString(subFolder);
    return CFBundleCopyResourceURL(mBundle, nameString.Get(), typeString.Get(), subFolder.empty() ? nullptr : folderString.Get());
}

CFURLRef OMCBundle::CopyURLForPath(const std::string& name, const std::string& extension, const std::string& subFolder) const
{
    if (!mBundle)
        return nullptr;
    const OMCRef<CFURLRef> bundleURL(CopyBundleURL(), true);
    const OMCString bundlePath(CFURLCopyFileSystemPath(bundleURL.Get(), kCFURLPOSIXPathStyle), true);
    // Joined as plain text: "/Plugins/A.bundle", "Contents", "notes" and "txt" give
    // "/Plugins/A.bundle/Contents/notes.txt". The slashes and the dot are added even when a part
    // is empty.
    const OMCString path(bundlePath.ToStdString() + "/" + subFolder + "/" + name + "." + extension);
    return CFURLCreateWithFileSystemPath(kCFAllocatorDefault, path.Get(), kCFURLPOSIXPathStyle, false);
}

bool OMCBundle::LoadExecutable() const
{
    return mBundle && CFBundleLoadExecutable(mBundle);
}

void* OMCBundle::GetFunctionPointer(CFStringRef name) const
{
    return mBundle ? CFBundleGetFunctionPointerForName(mBundle, name) : nullptr;
}
