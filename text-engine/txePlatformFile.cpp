/*
 * Keeps a table of open descriptors for the process and hands out a slot's index plus one as the
 * reference number, which leaves 0 free to mean failure. The position, reading, writing and size
 * calls first turn the number into a descriptor, and an unknown or closed number ends them with
 * kNotOpen. Bytes move at the position the descriptor itself keeps, so a caller sets the position
 * before it reads or writes elsewhere. System errors pass through one mapping to the platform's
 * result codes.
 */
#include "text-engine/txePlatformFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int32_t kNoError = 0;
constexpr std::int32_t kEndOfFile = -39;
constexpr std::int32_t kBeforeStart = -40;
constexpr std::int32_t kDiskFull = -34;
constexpr std::int32_t kPermission = -54;
constexpr std::int32_t kWriteProtected = -44;
constexpr std::int32_t kNotOpen = -38;
constexpr std::int32_t kInputOutput = -36;

std::vector<int> gDescriptors;  // by reference number - 1; -1 for a closed one

int Descriptor(txeFileRefNum file)
{
    // Checked before the subtraction, so that 0, a negative number or one past the table never
    // indexes it; they give the same -1 as a closed slot.
    if (file <= 0 || file > static_cast<txeFileRefNum>(gDescriptors.size()))
        return -1;
    return gDescriptors[file - 1];
}

std::int32_t ErrorOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return kDiskFull;
    case EACCES:
    case EPERM:
        return kPermission;
    case EROFS:
        return kWriteProtected;
    case EBADF:
        return kNotOpen;
    default:
        return kInputOutput;
    }
}

std::string TemporaryFolder()
{
    // A variable that is set but empty counts as missing; otherwise the scratch file would land in
    // the root folder.
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace

txeFileRefNum txeOpenFileRef(int descriptor)
{
    // Closed slots are used again before the table grows: with descriptors 5, -1, 7 the new one
    // takes the middle slot and is number 2.
    for (std::size_t index = 0; index < gDescriptors.size(); ++index) {
        if (gDescriptors[index] == -1) {
            gDescriptors[index] = descriptor;
            return static_cast<txeFileRefNum>(index + 1);
        }
    }
    // The largest number is 32767, so the casts to 16 bits below cannot overflow.
    if (gDescriptors.size() >= static_cast<std::size_t>(std::numeric_limits<txeFileRefNum>::max()))
        return 0;
    gDescriptors.push_back(descriptor);
    return static_cast<txeFileRefNum>(gDescriptors.size());
}

void txeCloseFileRef(txeFileRefNum file)
{
    const int descriptor = Descriptor(file);
    if (descriptor == -1)
        return;
    ::close(descriptor);
    // The slot stays in the table, because removing it would renumber the files behind it.
    gDescriptors[file - 1] = -1;
}

txeFileRefNum txeCreateScratchFile()
{
    // mkstemp writes the chosen name over the six X characters, so the path must be a writable
    // string.
    std::string path = TemporaryFolder() + "/ombrel-vm-XXXXXX";
    const int descriptor = ::mkstemp(path.data());
    if (descriptor == -1)
        return 0;
    // Unlinked at once: nobody else can open it, and it goes away with the process.
    ::unlink(path.c_str());
    const txeFileRefNum file = txeOpenFileRef(descriptor);
    // Without a number nobody could close the descriptor later.
    if (file == 0)
        ::close(descriptor);
    return file;
}

std::int32_t txeSetFilePosition(txeFileRefNum file, std::int32_t position)
{
    const int descriptor = Descriptor(file);
    if (descriptor == -1)
        return kNotOpen;
    if (position < 0)
        return kBeforeStart;
    return ::lseek(descriptor, position, SEEK_SET) == -1 ? ErrorOf(errno) : kNoError;
}

std::int32_t txeReadFile(txeFileRefNum file, std::int32_t* count, void* buffer)
{
    const int descriptor = Descriptor(file);
    if (descriptor == -1)
        return kNotOpen;
    std::int32_t done = 0;
    // One read may give fewer bytes than asked for, so the loop goes on. With 10 wanted and 6
    // left, the first read gives 6, the next gives 0, and the caller gets a count of 6 with
    // kEndOfFile.
    while (done < *count) {
        const ssize_t got = ::read(descriptor, static_cast<char*>(buffer) + done, *count - done);
        if (got == -1 && errno == EINTR)
            continue;
        if (got <= 0) {
            const std::int32_t result = got == 0 ? kEndOfFile : ErrorOf(errno);
            *count = done;
            return result;
        }
        done += static_cast<std::int32_t>(got);
    }
    return kNoError;
}

std::int32_t txeWriteFile(txeFileRefNum file, std::int32_t* count, const void* buffer)
{
    const int descriptor = Descriptor(file);
    if (descriptor == -1)
        return kNotOpen;
    std::int32_t done = 0;
    while (done < *count) {
        const ssize_t put = ::write(descriptor, static_cast<const char*>(buffer) + done, *count - done);
        if (put == -1 && errno == EINTR)
            continue;
        if (put <= 0) {
            *count = done;
            return put == 0 ? kDiskFull : ErrorOf(errno);
        }
        done += static_cast<std::int32_t>(put);
    }
    return kNoError;
}

std::int32_t txeGetEndOfFile(txeFileRefNum file, std::int32_t* end)
{
    const int descriptor = Descriptor(file);
    if (descriptor == -1)
        return kNotOpen;
    struct stat status {};
    if (::fstat(descriptor, &status) == -1)
        return ErrorOf(errno);
    // A longer file has no size that fits the 32-bit result.
    if (status.st_size > std::numeric_limits<std::int32_t>::max())
        return kInputOutput;
    *end = static_cast<std::int32_t>(status.st_size);
    return kNoError;
}

std::int32_t txeSetEndOfFile(txeFileRefNum file, std::int32_t end)
{
    const int descriptor = Descriptor(file);
    if (descriptor == -1)
        return kNotOpen;
    if (end < 0)
        return kBeforeStart;
    return ::ftruncate(descriptor, end) == -1 ? ErrorOf(errno) : kNoError;
}
