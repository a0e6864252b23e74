// Which file a path reaches and which version of it: device and inode name the file however its
// path is spelt; size and modification time change when someone writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct OBFileIdentity {
    std::uint64_t mDevice = 0;
    std::uint64_t mInode = 0;
    std::int64_t mSize = 0;
    std::int64_t mModifiedNanoseconds = 0;

    // Follows symbolic links; nothing when nothing can be looked at there.
    static std::optional<OBFileIdentity> OfPath(const std::string& path);
    static std::optional<OBFileIdentity> OfDescriptor(int descriptor);

    bool IsSameFile(const OBFileIdentity& other) const { return mDevice == other.mDevice && mInode == other.mInode; }
    // The same file, not written since.
    bool operator==(const OBFileIdentity&) const = default;
};
