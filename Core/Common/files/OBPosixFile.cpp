/*
 * Carries out file operations on one path. Open, Close and Move report failure as a number, Copy
 * as false, and the constructor that takes a folder throws. Copy, and Move between volumes, share
 * CopyContents, which commits its writer only after reading the whole source. The object owns its
 * descriptor: Open closes a former one first and the destructor closes the last, which also ends
 * the lock taken for writing.
 */
#include "Core/Common/files/OBPosixFile.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/files/OBPosixPath.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Throws OBFileException with errno.
void CopyContents(const std::string& sourcePath, const std::string& targetPath, OBFileReplace replace)
{
    const int source = ::open(sourcePath.c_str(), O_RDONLY);
    if (source < 0)
        throw OBFileException(static_cast<std::int32_t>(errno));
    // Closes the source on every way out, including the exceptions thrown below.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{source};

    struct stat status;
    if (::fstat(source, &status) != 0)
        throw OBFileException(static_cast<std::int32_t>(errno));
    OBAtomicFileWriter writer(targetPath);
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t got = ::read(source, block.data(), block.size());
        // A signal interrupted the read before any data came, so it is tried again and the copy
        // goes on.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw OBFileException(static_cast<std::int32_t>(errno));
        if (got == 0)
            break;
        // A read may fill only part of the block: 70000 bytes can come as 65536 and then 4464, so
        // got says how much to write.
        writer.Write(block.data(), static_cast<std::size_t>(got));
    }
    writer.SetPermissions(status.st_mode);
    // Comes last, so that an exception from a read or a write leaves a partial copy uncommitted.
    writer.Commit(replace);
}

} // namespace

OBPosixFile::OBPosixFile(const OBDirectory& folder, const std::string& name)
{
    if (!folder.GetDirectorySpec().Exists())
        throw OBPathNotFoundException("Directory " + folder.GetPath() + " not found");
    mPath = folder.GetPath() + OBPosixPath::NativeName(name);
}

OBDirectorySpec OBPosixFile::GetDirectorySpec() const
{
    return OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(OBPosixPath::ParentPath(mPath)));
}

bool OBPosixFile::IsWritable() const
{
    return OBPosixPath::IsWritable(mPath);
}

std::string OBPosixFile::GetName() const
{
    return OBPosixPath::SystemName(OBPosixPath::LastComponent(mPath));
}

bool OBPosixFile::Copy(const OBFileSpec& target, OBFileReplace replace) const
{
    if (!target.GetDirectory().Exists())
        return false;
    try {
        CopyContents(mPath, target.GetPath(), replace);
        return true;
    } catch (const OBFileException&) {
        return false;
    }
}

std::int32_t OBPosixFile::Open(bool forWriting)
{
    // Comes first because a lock still held through the former descriptor would make opening the
    // same file for writing fail.
    Close();
    const int descriptor = ::open(mPath.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (descriptor < 0)
        return static_cast<std::int32_t>(errno);
    // An flock lock belongs to one opening of the file, so a second Open for writing conflicts
    // even within this process. LOCK_NB makes it fail at once where it would otherwise wait.
    // Readers take no lock and are not refused.
    if (forWriting && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close() may change errno.
        const int error = errno;
        ::close(descriptor);
        return error == EWOULDBLOCK ? kFileInUse : static_cast<std::int32_t>(error);
    }
    mDescriptor = descriptor;
    return 0;
}

std::int32_t OBPosixFile::Close()
{
    if (mDescriptor < 0)
        return 0;
    // mDescriptor is -1 before close() runs, so a failed close is not repeated: Linux has released
    // the number by then, and it may already serve another file.
    const int result = ::close(std::exchange(mDescriptor, -1));
    return result == 0 ? 0 : static_cast<std::int32_t>(errno);
}

std::int32_t OBPosixFile::Move(const OBFileSpec& target, OBFileReplace replace)
{
    if (!target.GetDirectory().Exists())
        return ENOENT;
    const std::string targetPath = target.GetPath();
    // With RENAME_NOREPLACE the kernel checks and renames in one step, so a target that appears
    // just beforehand is kept and the call fails with EEXIST.
    const unsigned flags = replace == OBFileReplace::kExisting ? 0 : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, mPath.c_str(), AT_FDCWD, targetPath.c_str(), flags) != 0) {
        if (errno != EXDEV)
            return static_cast<std::int32_t>(errno);
        // Another volume: the copy is complete before the original goes.
        try {
            CopyContents(mPath, targetPath, replace);
        } catch (const OBFileException& error) {
            return error.GetCode();
        }
        ::unlink(mPath.c_str());
    }
    mPath = targetPath;
    return 0;
}

bool OBPosixFile::CanOpenForWriting() const
{
    // A separate object leaves this one's descriptor and lock alone, and its destructor releases
    // whatever it took. The lock is tried only after open() has succeeded, so kFileInUse also
    // shows that writing is permitted.
    OBPosixFile trial(mPath);
    const std::int32_t result = trial.Open(true);
    return result == 0 || result == kFileInUse;
}

bool OBPosixFile::Equals(const OBFileImp& other) const
{
    return mPath == dynamic_cast<const OBPosixFile&>(other).mPath;
}
