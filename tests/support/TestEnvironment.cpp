#include "tests/support/TestEnvironment.h"

#include "tests/Core/Common/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>

// Leaks inside system libraries that the tests do not own. Read by LeakSanitizer at exit;
// kept here rather than in the environment so that running a test program by hand sees them too.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6\n";
}

void SetUpTestEnvironment()
{
    // Saves leave backup copies and settings in the user's folders: a test program gets folders of its own,
    // gone when it ends.
    static TemporaryFolder userFolders;
    // The running copy's socket too, so that test programs run side by side never reach each other.
    const std::string runtime = userFolders.Path() + "runtime";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}
