/*
 * Works on the items of one folder by joining its path, which ends in "/", to the item's name in
 * native form and handing the result to POSIX calls. Failure shows differently by method:
 * GetSubdirectory throws, CreateSubdirectory answers a folder with an empty spec, and DeleteItem
 * answers false. GetFile returns a file object even when nothing could be created.
 */
#include "Core/Common/files/OBPosixDirectory.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/files/OBPosixPath.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

OBDirectory DirectoryAt(const std::string& path)
{
    return OBDirectory(OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(path)));
}

} // namespace

// An empty location holds nothing: its items have no path, which would otherwise be taken as
// relative to the working folder.
std::string OBPosixDirectory::PathOf(const std::string& name) const
{
    const std::string folder = GetPath();
    return folder.empty() ? std::string() : folder + OBPosixPath::NativeName(name);
}

// Files carry no type of their own here, so the kind only matters to the caller.
OBFile OBPosixDirectory::GetFile(const std::string& name, int /*kind*/)
{
    const std::string path = PathOf(name);
    if (GetSpec().Exists()) {
        // O_EXCL makes an empty file only when the name is free, so existing contents stay
        // untouched. A failure is not reported here; the caller meets it on opening the file.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            ::close(descriptor);
    }
    return OBFile(std::make_unique<OBPosixFile>(path));
}

bool OBPosixDirectory::DeleteItem(const std::string& name)
{
    // With an empty name the path would be the folder's own, and remove() would delete the folder
    // itself if it were empty.
    if (!GetSpec().Exists() || name.empty())
        return false;
    return ::remove(PathOf(name).c_str()) == 0;
}

std::string OBPosixDirectory::GetName() const
{
    std::string path = GetPath();
    // "/home/docs/" loses its slash so that the last component is "docs"; the root folder keeps
    // its only character.
    if (path.size() > 1)
        path.pop_back();
    return OBPosixPath::SystemName(OBPosixPath::LastComponent(path));
}

OBDirectory OBPosixDirectory::GetSubdirectory(const std::string& name) const
{
    const std::string path = PathOf(name);
    if (!GetSpec().Exists() || name.empty() || !OBPosixPath::IsDirectory(path))
        throw OBPathNotFoundException("Directory " + GetPath() + name + " not found");
    return DirectoryAt(path);
}

OBDirectory OBPosixDirectory::CreateSubdirectory(const std::string& name)
{
    const std::string path = PathOf(name);
    // EEXIST is accepted because the folder may already be there; IsDirectory then turns down a
    // file of the same name.
    if (name.empty() || (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) || !OBPosixPath::IsDirectory(path))
        return OBDirectory(OBDirectorySpec());
    return DirectoryAt(path);
}

bool OBPosixDirectory::IsWritable() const
{
    return OBPosixPath::IsWritable(GetPath());
}
