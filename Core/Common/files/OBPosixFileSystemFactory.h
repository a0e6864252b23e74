// Makes the POSIX file, folder and folder-walk objects.
#pragma once

#include "Core/Common/files/OBFileSystemFactory.h"

// Each method makes one object and hands it over in a unique_ptr, so the caller owns it. A file
// spec can be built from a folder and a name or straight from a whole path.
class OBPosixFileSystemFactory : public OBFileSystemFactory {
public:
    std::unique_ptr<OBDirectoryImp> MakeDirectoryImp(const OBDirectorySpec& location) override;
    std::unique_ptr<OBFileSpecImp> MakeFileSpecImp(const OBDirectorySpec& folder, const std::string& name) override;
    std::unique_ptr<OBFileSpecImp> MakeFileSpecImpFromPath(const std::string& path) override;
    std::unique_ptr<OBFileImp> MakeFileImp(const OBDirectory& folder, const std::string& name) override;
    std::unique_ptr<OBIterationState> MakeIterationState(const OBDirectory& folder) override;
};
