/*
 * Derives the standard folders from two roots, the executable's folder and the user's XDG data
 * folder. Installation folders are only named, without a check that they exist, while asking for
 * the user's folders also creates them. Overriding GetInstallationPath moves the application,
 * data, stationery and resources folders together, but not the executable's.
 */
#include "Core/Common/files/OBPosixDirectoryFactory.h"

#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/files/OBPosixPath.h"

namespace {

OBDirectorySpec SpecAt(const std::string& path)
{
    return OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(path));
}

} // namespace

std::string OBPosixDirectoryFactory::GetInstallationPath()
{
    std::string executableFolder = OBPosixPath::ExecutableFolder();
    // Without its closing "/" the path has the folder above as its parent: "/opt/ob/bin/" leads to
    // "/opt/ob/resources/".
    executableFolder.pop_back();
    return OBPosixPath::ParentPath(executableFolder) + "resources/";
}

OBDirectorySpec OBPosixDirectoryFactory::GetApplicationFolder()
{
    return SpecAt(GetInstallationPath());
}

OBDirectorySpec OBPosixDirectoryFactory::GetDataFolder()
{
    return SpecAt(GetInstallationPath() + "Data");
}

OBDirectorySpec OBPosixDirectoryFactory::GetStationeryFolder()
{
    return SpecAt(GetInstallationPath() + "Stationery");
}

OBDirectorySpec OBPosixDirectoryFactory::GetExecutableFolder()
{
    return SpecAt(OBPosixPath::ExecutableFolder());
}

OBDirectorySpec OBPosixDirectoryFactory::GetUserApplicationSupportFolder()
{
    const std::string path = OBPosixPath::XdgFolder("XDG_DATA_HOME", ".local/share");
    // GetUserDataFolder depends on this step, since mkdir makes only the last folder of a path.
    OBPosixPath::MakeFolders(path);
    return SpecAt(path);
}

OBDirectorySpec OBPosixDirectoryFactory::GetResourcesFolder()
{
    return SpecAt(GetInstallationPath());
}

OBDirectory OBPosixDirectoryFactory::GetUserDataFolder()
{
    return OBDirectory(GetUserApplicationSupportFolder()).CreateSubdirectory("ombrel");
}
