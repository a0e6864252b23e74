// The standard folders on Linux: the installation's data beside the executable, so that the build
// tree runs as installed, and the user's data under the XDG data folder.
#pragma once

#include "Core/Common/files/OBDirectoryFactory.h"

#include <string>

class OBPosixDirectoryFactory : public OBDirectoryFactory {
public:
    OBDirectorySpec GetApplicationFolder() override;
    OBDirectorySpec GetDataFolder() override;
    OBDirectorySpec GetStationeryFolder() override;
    OBDirectorySpec GetExecutableFolder() override;
    OBDirectorySpec GetUserApplicationSupportFolder() override;
    OBDirectorySpec GetResourcesFolder() override;
    OBDirectory GetUserDataFolder() override;

protected:
    // Where the installation keeps its data, ending in "/": <executable folder>/../resources/.
    virtual std::string GetInstallationPath();
};
