// The standard folders with the installation found through the main bundle, so that the folders
// agree with the bundle's resources wherever the bundle says the installation is.
#pragma once

#include "Core/Common/files/OBPosixDirectoryFactory.h"

class OMDirectoryFactory : public OBPosixDirectoryFactory {
public:
    // The installed factory seen as this class; null when another class was installed.
    static OMDirectoryFactory* Instance();

protected:
    std::string GetInstallationPath() override;
};
