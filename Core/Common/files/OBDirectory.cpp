/*
 * Passes folder requests on to the implementation that the file system factory makes for a
 * location.
 */
#include "Core/Common/files/OBDirectory.h"

#include "Core/Common/files/OBFileSystemFactory.h"
#include "Core/Common/files/OBFileTypeRegistry.h"

OBDirectory::OBDirectory(const OBDirectorySpec& location) : mImp(OBFileSystemFactory::Get().MakeDirectoryImp(location))
{
}

int OBDirectory::GetKind() const
{
    return OBFileTypeRegistry::kFolderKind;
}

bool OBDirectory::Equals(const OBFileSysObj& other) const
{
    // The cast throws std::bad_cast when the other item is a file, so callers compare IsFile
    // first.
    return mImp->Equals(*dynamic_cast<const OBDirectory&>(other).mImp);
}

OBDirectory OBDirectory::CreateSubdirectory(const std::string& name)
{
    if (!GetDirectorySpec().Exists())
        return OBDirectory(OBDirectorySpec());
    return mImp->CreateSubdirectory(name);
}
