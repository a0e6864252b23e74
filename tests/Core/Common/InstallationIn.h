// The standard folders with the installation's data in a folder a test chose, ending in "/".
#pragma once

#include "Core/Common/files/OBPosixDirectoryFactory.h"

#include <string>
#include <utility>

class InstallationIn : public OBPosixDirectoryFactory {
public:
    explicit InstallationIn(std::string path) : mPath(std::move(path)) {}

protected:
    std::string GetInstallationPath() override { return mPath; }

private:
    std::string mPath;
};
