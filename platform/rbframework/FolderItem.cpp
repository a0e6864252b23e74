/*
 * Wraps a path and asks the disk anew at each call, so no state of the file is cached between
 * calls. Parent and Child build new items through the constructor, which trims trailing slashes.
 * Failures to read, write or delete reach the caller as IOException, worded by Fail except for a
 * file over the limit.
 */
#include "platform/rbframework/FolderItem.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBPosixPath.h"
#include "platform/rbframework/RuntimeException.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

std::string WithoutTrailingSlash(std::string path)
{
    // Stops at one character so that the root stays "/"; "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

FolderItem::FolderItem(std::string path) : mPath(WithoutTrailingSlash(std::move(path))) {}

FolderItem FolderItem::ApplicationFolder()
{
    return FolderItem(OBPosixPath::ExecutableFolder());
}

FolderItem FolderItem::PreferencesFolder()
{
    const std::string folder = OBPosixPath::XdgFolder("XDG_CONFIG_HOME", ".config") + "ombrel/";
    try {
        OBPosixPath::MakeFolders(folder);
    } catch (const OBFileException&) {
        // Writing into it then names the reason.
    }
    return FolderItem(folder);
}

std::string FolderItem::Name() const
{
    return OBPosixPath::SystemName(OBPosixPath::LastComponent(mPath));
}

FolderItem FolderItem::Parent() const
{
    const std::string parent = OBPosixPath::ParentPath(mPath);
    // A path with no folder part gets the current directory as its parent, not an empty path.
    return FolderItem(parent.empty() ? "." : parent);
}

FolderItem FolderItem::Child(std::string_view name) const
{
    if (name.empty() || name == "." || name == "..")
        throw IOException("\"" + std::string(name) + "\" is not a file name.", EINVAL);
    return FolderItem(mPath + "/" + OBPosixPath::NativeName(std::string(name)));
}

bool FolderItem::Exists() const
{
    return OBPosixPath::Exists(mPath);
}

bool FolderItem::IsReadable() const
{
    return ::access(mPath.c_str(), R_OK) == 0;
}

bool FolderItem::IsWriteable() const
{
    return OBPosixPath::IsWritable(mPath);
}

std::string FolderItem::ReadAll(std::size_t limit) const
{
    try {
        return OBPosixPath::ReadRegularFile(mPath, limit);
    } catch (const OBFileException& failure) {
        // Caught ahead of Fail so that the message can state the limit; the code stays EFBIG.
        if (failure.GetCode() == EFBIG)
            throw IOException(Name() + " is too large to open: it holds more than " + std::to_string(limit) + " bytes.",
                              EFBIG);
        Fail("cannot be read", failure.GetCode());
    }
}

void FolderItem::Write(std::string_view bytes) const
{
    try {
        OBAtomicFileWriter writer(mPath);
        writer.Write(bytes.data(), bytes.size());
        // Nothing replaces the target before this call; an exception from Write above skips it.
        writer.Commit(OBFileReplace::kExisting);
    } catch (const OBFileException& failure) {
        Fail("cannot be written", failure.GetCode());
    }
}

void FolderItem::Delete() const
{
    // On POSIX this also removes an empty folder. errno is read as the argument, before Fail makes
    // calls that could change it.
    if (std::remove(mPath.c_str()) != 0)
        Fail("cannot be deleted", errno);
}

void FolderItem::Fail(const char* what, int error) const
{
    throw IOException(Name() + " " + what + ": " + OBPosixPath::UnreadableReason(error) + ".", error);
}
