#include "tests/support/TestEnvironment.h"

#include "tests/Core/Common/TemporaryFolder.h"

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
}
