/*
 * Takes the main bundle's resources folder as the installation path and makes sure that it ends in
 * a slash.
 */
#include "Core/Macintosh/base/OMDirectoryFactory.h"

#include "platform/toolbox/Bundles.h"

namespace {

[[maybe_unused]] const auto* sInstalledDirectoryFactory = new OMDirectoryFactory;

} // namespace

OMDirectoryFactory* OMDirectoryFactory::Instance()
{
    return dynamic_cast<OMDirectoryFactory*>(OBDirectoryFactory::Instance());
}

std::string OMDirectoryFactory::GetInstallationPath()
{
    const CFURLRef resources = CFBundleCopyResourcesDirectoryURL(CFBundleGetMainBundle());
    std::string path = CFURLGetFileSystemPath(resources);
    // The Copy call handed over a reference, which is released once the path is extracted.
    CFRelease(resources);
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}
