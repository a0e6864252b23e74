/*
 * Makes or accepts a folder and then checks what is really at the path, so a folder that was
 * already there meets the same conditions as a new one.
 */
#include "platform/toolbox/PrivateFolder.h"

#include "Core/Common/base/OBException.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

void MakePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw OBException("The private folder cannot be made: " + path, errno);
    struct stat status {};
    // lstat does not follow a link, so a link fails the folder test. Any group or other permission
    // is refused: 0750 fails, 0700 passes.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 0077) != 0)
        throw OBException("The folder is not private: " + path, -1);
}

std::string UserRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return runtime;
    const std::string fallback = "/tmp/ombrel-" + std::to_string(::getuid());
    MakePrivateFolder(fallback);
    return fallback;
}
