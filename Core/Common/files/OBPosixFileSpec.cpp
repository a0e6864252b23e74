/*
 * Keeps places as path texts and turns to the disk only for existence and locks. Folder paths lose
 * trailing slashes on construction and regain one in GetPath, so both spellings compare equal and
 * a name can be appended directly. File paths given whole are kept as they are.
 */
#include "Core/Common/files/OBPosixFileSpec.h"

#include "Core/Common/files/OBPosixPath.h"

OBPosixFileSpec::OBPosixFileSpec(const OBDirectorySpec& folder, const std::string& name)
{
    if (folder.Exists())
        mPath = folder.GetPath() + OBPosixPath::NativeName(name);
}

OBDirectorySpec OBPosixFileSpec::GetDirectorySpec() const
{
    if (mPath.empty())
        return OBDirectorySpec();
    return OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(OBPosixPath::ParentPath(mPath)));
}

std::string OBPosixFileSpec::GetName() const
{
    return OBPosixPath::SystemName(OBPosixPath::LastComponent(mPath));
}

bool OBPosixFileSpec::Exists() const
{
    return OBPosixPath::Exists(mPath);
}

bool OBPosixFileSpec::IsLocked() const
{
    return OBPosixPath::IsLocked(mPath);
}

void OBPosixFileSpec::SetLocked(bool locked)
{
    OBPosixPath::SetLocked(mPath, locked);
}

bool OBPosixFileSpec::Equals(const OBFileSpecImp& other) const
{
    return mPath == dynamic_cast<const OBPosixFileSpec&>(other).mPath;
}

OBPosixDirectorySpec::OBPosixDirectorySpec(const std::string& path) : mPath(path)
{
    // "/home/docs//" becomes "/home/docs" and "//" becomes "/". The size test keeps the root's
    // slash and stops back() from being called on an empty path.
    while (mPath.size() > 1 && mPath.back() == '/')
        mPath.pop_back();
}

bool OBPosixDirectorySpec::Exists() const
{
    return OBPosixPath::IsDirectory(mPath);
}

std::string OBPosixDirectorySpec::GetPath() const
{
    // The root already ends in "/". An empty path must stay empty, since a slash would turn no
    // place into the root folder.
    if (mPath.empty() || mPath == "/")
        return mPath;
    return mPath + "/";
}

bool OBPosixDirectorySpec::Equals(const OBDirectorySpecImp& other) const
{
    return mPath == dynamic_cast<const OBPosixDirectorySpec&>(other).mPath;
}
