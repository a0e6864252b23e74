/*
 * Makes the POSIX kind of each object that platform-neutral code asks for and hands its ownership
 * to the caller, keeping nothing. A missing folder has different effects: MakeFileSpecImp returns
 * a spec with an empty path, while MakeFileImp lets the OBPathNotFoundException of the file's
 * constructor through.
 */
#include "Core/Common/files/OBPosixFileSystemFactory.h"

#include "Core/Common/files/OBPosixDirectory.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/files/OBPosixIterationState.h"

std::unique_ptr<OBDirectoryImp> OBPosixFileSystemFactory::MakeDirectoryImp(const OBDirectorySpec& location)
{
    return std::make_unique<OBPosixDirectory>(location);
}

std::unique_ptr<OBFileSpecImp> OBPosixFileSystemFactory::MakeFileSpecImp(const OBDirectorySpec& folder,
                                                                        const std::string& name)
{
    return std::make_unique<OBPosixFileSpec>(folder, name);
}

std::unique_ptr<OBFileSpecImp> OBPosixFileSystemFactory::MakeFileSpecImpFromPath(const std::string& path)
{
    // The path is taken as it stands, with no name conversion and no check of its folder, unlike a
    // spec made from folder and name.
    return std::make_unique<OBPosixFileSpec>(path);
}

std::unique_ptr<OBFileImp> OBPosixFileSystemFactory::MakeFileImp(const OBDirectory& folder, const std::string& name)
{
    return std::make_unique<OBPosixFile>(folder, name);
}

std::unique_ptr<OBIterationState> OBPosixFileSystemFactory::MakeIterationState(const OBDirectory& folder)
{
    return std::make_unique<OBPosixIterationState>(folder);
}
