/*
 * Has the installed file system factory make the implementation and forwards each question to it.
 * A default-made spec has no implementation, so the null checks answer with an empty folder, an
 * empty text or false.
 */
#include "Core/Common/files/OBFileSpec.h"

#include "Core/Common/files/OBFileSystemFactory.h"

OBFileSpec::OBFileSpec(const OBDirectorySpec& folder, const std::string& name)
    : mImp(OBFileSystemFactory::Get().MakeFileSpecImp(folder, name))
{
}

OBFileSpec::OBFileSpec(const std::string& path) : mImp(OBFileSystemFactory::Get().MakeFileSpecImpFromPath(path))
{
}

OBDirectorySpec OBFileSpec::GetDirectory() const
{
    return mImp ? mImp->GetDirectorySpec() : OBDirectorySpec();
}

std::string OBFileSpec::GetName() const
{
    return mImp ? mImp->GetName() : std::string();
}

std::string OBFileSpec::GetPath() const
{
    return mImp ? mImp->GetPath() : std::string();
}

bool OBFileSpec::Exists() const
{
    return mImp && mImp->Exists();
}
