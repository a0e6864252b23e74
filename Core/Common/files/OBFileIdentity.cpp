/*
 * Turns a stat call on a path or on an open descriptor into an identity, both through one
 * conversion, so that identities taken either way compare equal for an unchanged file. A failed
 * call yields an empty optional.
 */
#include "Core/Common/files/OBFileIdentity.h"

#include <sys/stat.h>

namespace {

OBFileIdentity IdentityOfStatus(const struct stat& status)
{
    OBFileIdentity identity;
    identity.mDevice = status.st_dev;
    identity.mInode = status.st_ino;
    identity.mSize = status.st_size;
    // Seconds and nanoseconds join in one count: 2 s and 5 ns give 2'000'000'005.
    identity.mModifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                                    status.st_mtim.tv_nsec;
    return identity;
}

} // namespace

std::optional<OBFileIdentity> OBFileIdentity::OfPath(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return IdentityOfStatus(status);
}

std::optional<OBFileIdentity> OBFileIdentity::OfDescriptor(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return IdentityOfStatus(status);
}
