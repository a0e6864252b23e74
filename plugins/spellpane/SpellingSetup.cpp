/*
 * Builds the setup for real use: the machine's own root, a user folder found from the environment,
 * a scratch parent and a new runner.
 */
#include "plugins/spellpane/SpellingSetup.h"

#include "plugins/spellpane/LimitedProgramRunner.h"

#include <cstdlib>
#include <system_error>

namespace {

std::filesystem::path UserDataFolder()
{
    const char* setting = std::getenv("XDG_DATA_HOME");
    // A relative or empty setting is passed over, and the folder is built from HOME instead.
    if (setting != nullptr && setting[0] == '/')
        return setting;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".local/share";
}

} // namespace

SpellingSetup SpellingSetup::ForUser()
{
    std::error_code error;
    std::filesystem::path scratch = std::filesystem::temp_directory_path(error);
    if (error)
        scratch = "/tmp";
    return {"/", UserDataFolder() / "ombrel" / "Spelling and Thesaurus", scratch,
            std::make_shared<LimitedProgramRunner>()};
}
