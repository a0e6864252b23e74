// The one maker of the platform's file, folder and folder-walk objects for platform-neutral code.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>
#include <string>

class OBDirectory;
class OBDirectoryImp;
class OBDirectorySpec;
class OBFileImp;
class OBFileSpecImp;
class OBIterationState;

class OBFileSystemFactory : public OBAbstractSingleton<OBFileSystemFactory> {
public:
    // The installed factory; the POSIX one is installed on first use when none was.
    static OBFileSystemFactory& Get();

    virtual std::unique_ptr<OBDirectoryImp> MakeDirectoryImp(const OBDirectorySpec& location) = 0;
    virtual std::unique_ptr<OBFileSpecImp> MakeFileSpecImp(const OBDirectorySpec& folder,
                                                           const std::string& name) = 0;
    virtual std::unique_ptr<OBFileSpecImp> MakeFileSpecImpFromPath(const std::string& path) = 0;
    virtual std::unique_ptr<OBFileImp> MakeFileImp(const OBDirectory& folder, const std::string& name) = 0;
    virtual std::unique_ptr<OBIterationState> MakeIterationState(const OBDirectory& folder) = 0;
};
