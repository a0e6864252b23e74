// The path arithmetic and status queries shared by the POSIX file and folder objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace OBPosixPath {

// The system's Mac OS Roman name as the file system spells it (UTF-8), and back; a character
// that Mac OS Roman cannot hold reads as "?". A "/" in a name is a character, not a step into
// another folder: it becomes ":" as it always has in POSIX paths of such names.
std::string NativeName(const std::string& name);
std::string SystemName(const std::string& nativeName);

// Everything up to and including the last "/"; "" when there is none.
std::string ParentPath(const std::string& path);
// Everything after the last "/", which a trailing "/" is not.
std::string LastComponent(const std::string& path);

// The name a chain of symbolic links at the path's last component finally leads to, whether or
// not anything is there; a relative link leads on from its own folder. The path itself when it
// is no link. Throws OBFileException with ELOOP for a chain that does not end.
std::string FinalLinkTarget(const std::string& path);

// Follows symbolic links.
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
constexpr std::int32_t kFileLocked = -45;   // no one may write the item
constexpr std::int32_t kVolumeLocked = -46; // its volume is mounted read-only

// 0, kFileLocked, kVolumeLocked, or errno when the item cannot be looked at.
std::int32_t CheckLock(const std::string& path);
// CheckLock answers kFileLocked or kVolumeLocked.
bool IsLocked(const std::string& path);
// Throws OBFileException with errno.
void SetLocked(const std::string& path, bool locked);
// Exists, not locked, and this process may write it.
bool IsWritable(const std::string& path);
struct Owner {
    std::uint32_t user = 0;
    std::uint32_t group = 0;
    bool operator==(const Owner&) const = default;
};
// Follows symbolic links; nothing when the item cannot be looked at.
std::optional<Owner> OwnerOf(const std::string& path);
constexpr std::int32_t kNotARegularFile = -1302; // a pipe, socket or device
// 0 for a regular file this process may read; EISDIR for a folder, kNotARegularFile, or errno.
// Never waits, not even on a pipe that no one writes.
std::int32_t CheckReadableFile(const std::string& path);
// The whole of a regular file, read without waiting on a pipe or device and never more than limit bytes. Throws
// OBFileException with EISDIR, kNotARegularFile, EFBIG when the file holds more than limit bytes, or errno.
std::string ReadRegularFile(const std::string& path, std::size_t limit);
// Why those two, any read, or a writer, refused a file, in words that follow "cannot be read: " or "cannot be
// written: ": "it is a folder", "it is a pipe, socket or device", "it is too large", or the system's text for errno.
std::string UnreadableReason(std::int32_t code);

} // namespace OBPosixPath

namespace OBPosixPath {

// The folder an XDG base-directory variable names ("XDG_DATA_HOME"), else the fallback below
// $HOME (".local/share"); a relative setting is ignored, as the convention asks. Ends in "/".
std::string XdgFolder(const char* variable, const char* homeFallback);
// Makes the folder and every missing folder above it; throws OBFileException with errno.
void MakeFolders(const std::string& path);
// The folder that holds the running executable, ending in "/".
std::string ExecutableFolder();

} // namespace OBPosixPath
