/*
 * Writes a file under a temporary name and gives it the target's name only in Commit, so a
 * half-written file never appears under that name. Write and SetPermissions work on the open
 * descriptor and must come before Commit, which closes it. A writer destroyed without a successful
 * Commit removes its temporary file.
 */
#include "Core/Common/OBAtomicFileWriter.h"

#include "Core/Common/OBException.h"
#include "Core/Common/OBPosixPath.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void ThrowErrno()
{
    // Saved first, because later calls may change errno.
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT)
        throw OBDiskFullException(static_cast<std::int32_t>(error));
    throw OBFileException(static_cast<std::int32_t>(error));
}

// The new name is only durable once its folder reaches the disk; a failure here loses nothing
// that the rename has not already made visible.
void SyncFolder(const std::string& path)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

OBAtomicFileWriter::OBAtomicFileWriter(std::string targetPath) : mTargetPath(std::move(targetPath))
{
    // The temporary file lies in the target's own folder because rename and link cannot cross file
    // systems.
    std::string pattern = OBPosixPath::ParentPath(mTargetPath) + ".ombrel-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkstemp replaces the six X's in place, so it needs a writable buffer ending in a null byte.
    name.push_back('\0');
    mDescriptor = ::mkstemp(name.data());
    if (mDescriptor < 0)
        ThrowErrno();
    mTemporaryPath = name.data();
}

OBAtomicFileWriter::~OBAtomicFileWriter()
{
    Close();
    // Commit empties the path once the file has its final name, so a path still set here means an
    // abandoned file.
    if (!mTemporaryPath.empty())
        ::unlink(mTemporaryPath.c_str());
}

void OBAtomicFileWriter::Close()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
    mDescriptor = -1;
}

void OBAtomicFileWriter::Write(const void* bytes, std::size_t count)
{
    const auto* next = static_cast<const char*>(bytes);
    while (count > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is simply repeated.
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
    // The contents must reach the disk before the name changes, or a crash could leave the
    // target's name on incomplete data.
    if (::fsync(mDescriptor) != 0)
        ThrowErrno();
    // The descriptor is forgotten before the result is checked, so the destructor does not close
    // it again after a failure.
    if (::close(std::exchange(mDescriptor, -1)) != 0)
        ThrowErrno();
    if (replace == OBFileReplace::kExisting) {
        // rename replaces an existing target in one step, whereas link fails if the name is taken
        // and so never overwrites; after link the file has two names and the temporary one is
        // removed.
        if (::rename(mTemporaryPath.c_str(), mTargetPath.c_str()) != 0)
            ThrowErrno();
    } else if (::link(mTemporaryPath.c_str(), mTargetPath.c_str()) != 0) {
        ThrowErrno();
    } else {
        ::unlink(mTemporaryPath.c_str());
    }
    mTemporaryPath.clear();
    SyncFolder(OBPosixPath::ParentPath(mTargetPath));
}
