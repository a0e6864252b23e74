/*
 * Does the reading, copying and replacing of files on raw descriptors, so that links, sizes,
 * permissions and flushing to disk are under control. CopyFile and ReadFile open their input
 * through OpenSource, and CopyFile and ReplaceFile end their output through FinishFile. A
 * Descriptor owns each open file, so an exception on the way closes it. Failures pass through
 * Fail, which turns the error number into a sentence.
 */
#include "plugins/spellpane/SpellingFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kCopyChunk = 1 << 16;
// ReadFile refuses a file that is larger than this 1 MiB when opened, and does not return a part
// of it.
constexpr std::uint64_t kLargestRecord = 1 << 20;

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    ~Descriptor()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return mDescriptor; }
    // Hands the descriptor to the caller, who must close it; the -1 left behind keeps the
    // destructor from closing it again.
    int Release()
    {
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        return descriptor;
    }

private:
    int mDescriptor;
};

void WriteWhole(int descriptor, const char* bytes, std::size_t count, const std::filesystem::path& path)
{
    // One write may take fewer bytes than offered: if 40000 of 65536 are taken, the loop goes on
    // with the remaining 25536. An interrupted call is repeated with nothing advanced.
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            SpellingFiles::Fail("Could not write", path, errno);
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void FinishFile(Descriptor& file, const std::filesystem::path& path)
{
    // Flushes before closing, so data that cannot reach the disk is reported here. Release gives
    // up ownership before the close, which must not be repeated even if it fails; when an earlier
    // call fails, the destructor does the closing.
    if (::fchmod(file.Get(), kFileMode) != 0 || ::fsync(file.Get()) != 0 || ::close(file.Release()) != 0)
        SpellingFiles::Fail("Could not write", path, errno);
}

// The next bytes of the file into the buffer; 0 at its end.
std::size_t ReadSome(int descriptor, std::vector<char>& buffer, const std::filesystem::path& path)
{
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            SpellingFiles::Fail("Could not read", path, errno);
    }
}

// Opens a plain file for reading, never through a link; throws when it is larger than mostBytes.
int OpenSource(const std::filesystem::path& path, std::uint64_t mostBytes)
{
    Descriptor source(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    // The checks use the open descriptor, not the path, so the file examined is the very one that
    // is read later.
    if (source.Get() < 0 || ::fstat(source.Get(), &info) != 0)
        SpellingFiles::Fail("Could not read", path, errno);
    // No system call failed here, so the error number is supplied by hand; the size check below
    // does the same.
    if (!S_ISREG(info.st_mode))
        SpellingFiles::Fail("Could not read", path, EINVAL);
    if (static_cast<std::uint64_t>(info.st_size) > mostBytes)
        SpellingFiles::Fail("Could not copy", path, EFBIG);
    // Ownership passes to the caller; on each throw above, the Descriptor closes the file.
    return source.Release();
}

} // namespace

void SpellingFiles::Fail(const std::string& sentence, const std::filesystem::path& path, int error)
{
    throw std::runtime_error(sentence + " " + path.string() + ": " + std::strerror(error));
}

void SpellingFiles::CopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::uint64_t mostBytes)
{
    Descriptor source(OpenSource(from, mostBytes));
    // O_EXCL makes this fail when the name exists already, even as a link, so nothing is
    // overwritten.
    Descriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    if (target.Get() < 0)
        Fail("Could not make", to, errno);
    std::vector<char> buffer(kCopyChunk);
    std::uint64_t copied = 0;
    // Ends when ReadSome returns 0, the end of the file; an empty source therefore gives an empty
    // target.
    while (const std::size_t count = ReadSome(source.Get(), buffer, from)) {
        copied += count;
        // The file may grow while it is read.
        if (copied > mostBytes)
            Fail("Could not copy", from, EFBIG);
        WriteWhole(target.Get(), buffer.data(), count, to);
    }
    // A throw before this point leaves a partial target behind. LanguageInstaller copies into a
    // scratch folder, which takes such a file with it.
    FinishFile(target, to);
}

void SpellingFiles::ReplaceFile(const std::filesystem::path& target, const std::string& bytes)
{
    // A hidden name in the target's own folder, so that the rename below stays on one file system
    // and can swap the file in one step.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0)
        Fail("Could not write in", target.parent_path(), errno);
    try {
        // The temporary file is complete and flushed before it takes the target's name, so a
        // reader finds either the old bytes or the new ones. mkstemp makes it private to its
        // owner, and FinishFile widens the mode.
        WriteWhole(file.Get(), bytes.data(), bytes.size(), temporary);
        FinishFile(file, temporary);
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            Fail("Could not replace", target, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        // The temporary file is gone by now, and the caller gets the first error unchanged.
        throw;
    }
}

std::string SpellingFiles::ReadFile(const std::filesystem::path& path)
{
    std::error_code missing;
    // A link counts as existing even when it leads nowhere, and OpenSource then refuses it, so it
    // is not mistaken for an absent file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing)))
        return {};
    Descriptor file(OpenSource(path, kLargestRecord));
    std::string bytes;
    std::vector<char> buffer(kCopyChunk);
    while (const std::size_t count = ReadSome(file.Get(), buffer, path))
        bytes.append(buffer.data(), count);
    return bytes;
}
