#include "Core/Common/files/OBAtomicFileWriter.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBPosixPath.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr char kTemporaryPrefix[] = ".ombrel-";
constexpr std::size_t kUniqueLength = 6;
// A save in progress holds its file locked until it has its name; an unlocked one not written for
// this long was left by a save that died.
constexpr std::time_t kStaleAge = 60;

[[noreturn]] void ThrowErrno()
{
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT)
        throw OBDiskFullException(static_cast<std::int32_t>(error));
    throw OBFileException(static_cast<std::int32_t>(error));
}

[[noreturn]] void Throw(int error)
{
    errno = error;
    ThrowErrno();
}

std::string FolderOf(const std::string& path)
{
    const std::string parent = OBPosixPath::ParentPath(path);
    return parent.empty() ? "./" : parent;
}

// The new name is only durable once its folder reaches the disk; a failure here loses nothing
// that the rename has not already made visible.
void SyncFolder(const std::string& path)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Open-file-description locks, so that a writer that opens the temporary file again by its path
// and takes its own lock on it is not refused.
bool Lock(int descriptor, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

bool IsTemporaryName(const std::string& name)
{
    const std::string prefix = kTemporaryPrefix;
    if (name.size() != prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t index = prefix.size(); index < name.size(); ++index)
        if (!std::isalnum(static_cast<unsigned char>(name[index])))
            return false;
    return true;
}

std::string UniqueName()
{
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
    std::string name = kTemporaryPrefix;
    for (std::size_t index = 0; index < kUniqueLength; ++index)
        name += kCharacters[pick(generator)];
    return name;
}

// Calls make with fresh names in the folder until one is free; make answers as a system call does.
template <typename Make>
std::string TakeUniqueName(const std::string& folder, Make make)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = folder + UniqueName();
        if (make(path) == 0)
            return path;
        if (errno != EEXIST)
            ThrowErrno();
    }
    Throw(EEXIST);
}

// Nothing is written into a pipe, socket or device, nor over one, which would take its name from whoever
// made it; a folder refuses the rename itself. Looked at without opening, which could block or act.
void RefuseSpecialFile(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) &&
        !S_ISLNK(status.st_mode))
        throw OBFileException(OBPosixPath::kNotARegularFile);
}

bool IsStale(int descriptor, std::time_t now)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
           now - status.st_mtime > kStaleAge && Lock(descriptor, F_RDLCK);
}

} // namespace

void OBAtomicFileWriter::RemoveStaleTemporaryFiles(const std::string& folderPath)
{
    DIR* folder = ::opendir(folderPath.c_str());
    if (folder == nullptr)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        const int descriptor = ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        if (IsStale(descriptor, now))
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        ::close(descriptor);
    }
    ::closedir(folder);
}

std::int32_t OBAtomicFileWriter::CheckTargetFolder(const std::string& targetPath)
{
    try {
        const std::string folder = FolderOf(OBPosixPath::FinalLinkTarget(targetPath));
        return OBPosixPath::IsWritable(folder) ? 0 : kFolderNotWritable;
    } catch (const OBFileException&) {
        return kFolderNotWritable;
    }
}

OBAtomicFileWriter::OBAtomicFileWriter(std::string targetPath)
    : mGivenPath(std::move(targetPath)), mTargetPath(OBPosixPath::FinalLinkTarget(mGivenPath))
{
    RefuseSpecialFile(mTargetPath);
    RemoveStaleTemporaryFiles(FolderOf(mTargetPath));
    OpenTemporaryFile();
    try {
        struct stat status {};
        if (::stat(mTargetPath.c_str(), &status) == 0) {
            KeepOwner(status.st_uid, status.st_gid);
            SetPermissions(status.st_mode);
        }
    } catch (...) {
        Close();
        throw;
    }
}

OBAtomicFileWriter::~OBAtomicFileWriter()
{
    Close();
}

// Where the file system allows, the file has no name until it is complete, so a save that dies
// leaves nothing behind.
void OBAtomicFileWriter::OpenTemporaryFile()
{
    const std::string folder = FolderOf(mTargetPath);
    mDescriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (mDescriptor >= 0) {
        mTemporaryPath = "/proc/self/fd/" + std::to_string(mDescriptor);
        if (::access(mTemporaryPath.c_str(), F_OK) == 0) {
            Lock(mDescriptor, F_WRLCK);
            return;
        }
        Close();
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        ThrowErrno();
    }
    mTemporaryName = TakeUniqueName(folder, [this](const std::string& path) {
        mDescriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return mDescriptor < 0 ? -1 : 0;
    });
    mTemporaryPath = mTemporaryName;
    Lock(mDescriptor, F_WRLCK);
}

// Where the process may not give the file away, the group alone may still be kept; the caller sees
// what the file ended with.
void OBAtomicFileWriter::KeepOwner(std::uint32_t owner, std::uint32_t group)
{
    if (::fchown(mDescriptor, owner, group) != 0)
        (void)::fchown(mDescriptor, static_cast<uid_t>(-1), group);
}

void OBAtomicFileWriter::GiveTemporaryFileAName()
{
    mTemporaryName = TakeUniqueName(FolderOf(mTargetPath), [this](const std::string& path) {
        return ::linkat(AT_FDCWD, mTemporaryPath.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    });
}

void OBAtomicFileWriter::Close()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
    mDescriptor = -1;
    if (!mTemporaryName.empty())
        ::unlink(mTemporaryName.c_str());
    mTemporaryName.clear();
}

void OBAtomicFileWriter::Write(const void* bytes, std::size_t count)
{
    const auto* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t written = ::write(mDescriptor, next, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowErrno();
        next += written;
        count -= static_cast<std::size_t>(written);
    }
}

void OBAtomicFileWriter::SetPermissions(std::uint32_t mode)
{
    if (::fchmod(mDescriptor, static_cast<mode_t>(mode & 07777)) != 0)
        ThrowErrno();
}

void OBAtomicFileWriter::Commit(OBFileReplace replace)
{
    // The name is a link that already exists, wherever it leads.
    if (replace == OBFileReplace::kNever && mGivenPath != mTargetPath)
        Throw(EEXIST);
    if (::fsync(mDescriptor) != 0)
        ThrowErrno();
    if (mTemporaryName.empty())
        GiveTemporaryFileAName();
    // The descriptor, and with it the lock that keeps other copies from taking the named file for a
    // dead save's, stays open until the file has its place.
    if (replace == OBFileReplace::kExisting) {
        // Looked at again as late as can be: something else may have taken the name while the file was written.
        RefuseSpecialFile(mTargetPath);
        if (::rename(mTemporaryName.c_str(), mTargetPath.c_str()) != 0)
            ThrowErrno();
    } else if (::link(mTemporaryName.c_str(), mTargetPath.c_str()) != 0) {
        ThrowErrno();
    } else {
        ::unlink(mTemporaryName.c_str());
    }
    mTemporaryName.clear();
    // Everything reached the disk with fsync; closing cannot lose it.
    ::close(std::exchange(mDescriptor, -1));
    SyncFolder(FolderOf(mTargetPath));
}
