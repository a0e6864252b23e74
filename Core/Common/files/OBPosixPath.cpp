/*
 * Turns names and paths into one another and asks the system about the items they name. CheckLock
 * is the root of the lock queries: IsLocked and IsWritable only interpret its code. The two
 * reading functions share ReadDescriptor, which opens first and then judges the open file.
 * Failures come back either as a code, positive for errno and negative for this namespace's own
 * constants, or as an OBFileException carrying such a code.
 */
#include "Core/Common/files/OBPosixPath.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace OBPosixPath {

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

bool Stat(const std::string& path, struct stat& status)
{
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

bool IsOnReadOnlyVolume(const std::string& path)
{
    struct statvfs volume;
    // A volume that cannot be queried counts as writable, so CheckLock does not report a lock it
    // could not confirm.
    return ::statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0;
}

} // namespace

std::string NativeName(const std::string& name)
{
    std::string native = OBMacRoman::ToUTF8(name);
    // Replacing single bytes after the conversion is harmless to other characters, since UTF-8
    // uses the byte of "/" for nothing else. "A/B" becomes "A:B".
    std::replace(native.begin(), native.end(), '/', ':');
    return native;
}

std::string SystemName(const std::string& nativeName)
{
    return OBMacRoman::FromUTF8(nativeName).text;
}

std::string ParentPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "/a/b" gives "/a/", and "/a/b/" gives itself. Keeping the slash lets callers append a name
    // directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string LastComponent(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FinalLinkTarget(const std::string& path)
{
    // As many links as the kernel itself follows in one lookup.
    constexpr int kMostLinks = 40;
    std::string current = path;
    // Runs up to 41 times: 40 links can be followed, and the last pass sees that the fortieth led
    // to something that is no link. A chain of 41 links throws.
    for (int step = 0; step <= kMostLinks; ++step) {
        struct stat status;
        // A failing lstat ends the chain too, so a link to a missing file yields the missing
        // file's path.
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0)
            return current;
        // readlink writes no terminating null, so its returned length alone tells where the target
        // ends.
        target.resize(static_cast<std::size_t>(length));
        // A link "/a/b" to "c" leads to "/a/c", while a target that starts with "/" replaces the
        // whole path.
        current = target.front() == '/' ? target : ParentPath(current) + target;
    }
    throw OBFileException(static_cast<std::int32_t>(ELOOP));
}

bool Exists(const std::string& path)
{
    struct stat status;
    return Stat(path, status);
}

bool IsDirectory(const std::string& path)
{
    struct stat status;
    return Stat(path, status) && S_ISDIR(status.st_mode);
}

std::int32_t CheckLock(const std::string& path)
{
    struct stat status;
    if (path.empty())
        return ENOENT;
    if (::stat(path.c_str(), &status) != 0)
        return static_cast<std::int32_t>(errno);
    // The item's own bits are tested before the volume, so a file without write bits on a
    // read-only volume answers kFileLocked.
    if ((status.st_mode & kAnyWrite) == 0)
        return kFileLocked;
    if (IsOnReadOnlyVolume(path))
        return kVolumeLocked;
    return 0;
}

bool IsLocked(const std::string& path)
{
    const std::int32_t result = CheckLock(path);
    // An errno value, such as ENOENT for a missing item, is not a lock and gives false.
    return result == kFileLocked || result == kVolumeLocked;
}

void SetLocked(const std::string& path, bool locked)
{
    struct stat status;
    if (path.empty())
        throw OBFileException(static_cast<std::int32_t>(ENOENT));
    if (::stat(path.c_str(), &status) != 0)
        throw OBFileException(static_cast<std::int32_t>(errno));
    // Locking clears all three write bits, but unlocking restores only the owner's: 0664 becomes
    // 0444 and then 0644.
    const mode_t mode = locked ? status.st_mode & ~kAnyWrite : status.st_mode | S_IWUSR;
    // The mask drops the file-type bits that st_mode also holds, leaving only what chmod sets.
    if (::chmod(path.c_str(), mode & 07777) != 0)
        throw OBFileException(static_cast<std::int32_t>(errno));
}

bool IsWritable(const std::string& path)
{
    // The write bits are asked as well as access(): a process with every right (root) must
    // still respect a locked file.
    return CheckLock(path) == 0 && ::access(path.c_str(), W_OK) == 0;
}

std::optional<Owner> OwnerOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Owner{status.st_uid, status.st_gid};
}

namespace {

// A file opened for reading without waiting, even on a pipe that no one writes; closed when it goes.
class ReadDescriptor {
public:
    explicit ReadDescriptor(const std::string& path)
        : mDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
          mOpenError(mDescriptor < 0 ? errno : 0)
    {
    }
    // A copy would close the same descriptor a second time.
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }
    int Get() const { return mDescriptor; }
    // 0 for a regular file, with its status; else why it cannot be read as one.
    std::int32_t CheckRegular(struct stat& status) const
    {
        if (mDescriptor < 0)
            return mOpenError;
        // Asks the open descriptor rather than the path, so the status belongs to the very file
        // that is read even if the path is replaced meanwhile.
        if (::fstat(mDescriptor, &status) != 0)
            return static_cast<std::int32_t>(errno);
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        return S_ISREG(status.st_mode) ? 0 : kNotARegularFile;
    }

private:
    // Must stay declared before mOpenError: members are initialised in this order, and mOpenError
    // reads both this value and the errno that open left.
    int mDescriptor;
    std::int32_t mOpenError;
};

} // namespace

std::int32_t CheckReadableFile(const std::string& path)
{
    struct stat status {};
    // The temporary lives to the end of this statement, so the descriptor is closed before the
    // caller sees the result.
    return ReadDescriptor(path).CheckRegular(status);
}

std::string ReadRegularFile(const std::string& path, std::size_t limit)
{
    const ReadDescriptor opened(path);
    struct stat status {};
    if (const std::int32_t refused = opened.CheckRegular(status))
        throw OBFileException(refused);
    // Refuses an oversized file before any memory is reserved for it. A file of exactly limit
    // bytes is accepted.
    if (static_cast<std::uint64_t>(status.st_size) > limit)
        throw OBFileException(EFBIG);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(opened.Get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0) {
            // A signal interrupted the call before it read anything, so the same read is simply
            // tried again.
            if (errno == EINTR)
                continue;
            throw OBFileException(static_cast<std::int32_t>(errno));
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(count) > limit)
            throw OBFileException(EFBIG);
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

std::string UnreadableReason(std::int32_t code)
{
    switch (code) {
    case EISDIR: return "it is a folder";
    case kNotARegularFile: return "it is a pipe, socket or device";
    case EFBIG: return "it is too large";
    default: return OBSystemErrorText(code);
    }
}

} // namespace OBPosixPath

namespace OBPosixPath {

namespace {

std::string WithSlash(std::string path)
{
    // An empty path becomes "/", and a path that already ends in a slash stays as it is.
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

} // namespace

std::string XdgFolder(const char* variable, const char* homeFallback)
{
    const char* setting = std::getenv(variable);
    // An empty setting fails this test as well, its first character being the terminating null.
    if (setting != nullptr && setting[0] == '/')
        return WithSlash(setting);
    const char* home = std::getenv("HOME");
    // With HOME "/home/u" and ".local/share" the result is "/home/u/.local/share/"; without HOME
    // it starts at the root.
    return WithSlash(std::string(home != nullptr ? home : "") + "/" + homeFallback);
}

void MakeFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Only the error code tells failure: create_directories also returns false when the folder
    // already exists, which is fine here.
    if (error)
        throw OBFileException(static_cast<std::int32_t>(error.value()));
}

std::string ExecutableFolder()
{
    std::error_code error;
    // On Linux this link names the running program's file, so "/opt/x/app" yields "/opt/x/",
    // whatever the working directory is.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw OBFileException(static_cast<std::int32_t>(error.value()));
    return WithSlash(executable.parent_path().string());
}

} // namespace OBPosixPath
