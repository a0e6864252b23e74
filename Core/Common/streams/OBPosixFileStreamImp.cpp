/*
 * Carries a stream's reads, writes, seeks and resizes to one POSIX descriptor, which Open fills in
 * and Close resets to -1. Open reports failure by returning errno, while system errors in the
 * later transfers and seeks are thrown. Positions and sizes pass through CheckedOffset, because
 * the stream interface counts in 32 bits and off_t may be wider.
 */
#include "Core/Common/streams/OBPosixFileStreamImp.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBCorruptedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
[[noreturn]] void ThrowSystemError()
{
    throw OBFileException(static_cast<std::int32_t>(errno));
}

std::int32_t CheckedOffset(off_t offset)
{
    if (offset < 0)
        ThrowSystemError();
    // An offset of 3,000,000,000 would turn negative in 32 bits, so it fails with EFBIG instead.
    if (offset > std::numeric_limits<std::int32_t>::max())
        throw OBFileException(static_cast<std::int32_t>(EFBIG));
    return static_cast<std::int32_t>(offset);
}
}

OBPosixFileStreamImp::~OBPosixFileStreamImp()
{
    Close();
}

std::int32_t OBPosixFileStreamImp::Open(OBFileStreamMode mode)
{
    const int flags = mode == OBFileStreamMode::kWrite ? O_WRONLY | O_CREAT | O_CLOEXEC
                                                       : O_RDONLY | O_CLOEXEC;
    mDescriptor = ::open(mPath.c_str(), flags, 0666);
    return mDescriptor < 0 ? static_cast<std::int32_t>(errno) : 0;
}

void OBPosixFileStreamImp::Close()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
    // The reset makes a second Close do nothing, as when the destructor follows an explicit Close;
    // by then the old number may belong to another open file.
    mDescriptor = -1;
}

void OBPosixFileStreamImp::Write(const void* bytes, std::int32_t count)
{
    const auto* next = static_cast<const std::uint8_t*>(bytes);
    while (count > 0) {
        // One call may take fewer bytes than asked: if 600 of 1000 are taken, the next pass offers
        // the other 400. A call interrupted by a signal is repeated unchanged.
        const ssize_t written = ::write(mDescriptor, next, static_cast<std::size_t>(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowSystemError();
        next += written;
        count -= static_cast<std::int32_t>(written);
    }
}

void OBPosixFileStreamImp::Read(void* buffer, std::int32_t count)
{
    auto* next = static_cast<std::uint8_t*>(buffer);
    while (count > 0) {
        const ssize_t got = ::read(mDescriptor, next, static_cast<std::size_t>(count));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowSystemError();
        // Zero means the end of the file came while bytes were still owed; errno is not set for
        // this, so it has its own exception.
        if (got == 0)
            OBThrowCorruptedFile();
        next += got;
        count -= static_cast<std::int32_t>(got);
    }
}

std::int32_t OBPosixFileStreamImp::GetPosition() const
{
    return CheckedOffset(::lseek(mDescriptor, 0, SEEK_CUR));
}

void OBPosixFileStreamImp::SetPosition(std::int32_t position)
{
    CheckedOffset(::lseek(mDescriptor, position, SEEK_SET));
}

std::int32_t OBPosixFileStreamImp::GetSize() const
{
    struct stat status {};
    if (::fstat(mDescriptor, &status) != 0)
        ThrowSystemError();
    return CheckedOffset(status.st_size);
}

void OBPosixFileStreamImp::SetSize(std::int32_t size)
{
    if (::ftruncate(mDescriptor, size) != 0)
        ThrowSystemError();
}

void OBPosixFileStreamImp::FlushVolume()
{
    if (::fsync(mDescriptor) != 0)
        ThrowSystemError();
}
