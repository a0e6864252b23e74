#include "tests/support/TestPaths.h"

// The two folders come from the build, to this source alone: a path compiled into every test source would keep
// a clone elsewhere from finding them in the compile cache.
std::string TestPaths::DataFolder()
{
    return OMBREL_SOURCE_DIR "/tests/data";
}

std::string TestPaths::BuildFile(std::string_view relative)
{
    return std::string(OMBREL_BUILD_DIR "/").append(relative);
}
