/*
 * Passes the guide's path to the application launcher if a regular file is there.
 */
#include "Core/Common/base/OBHelpCommand.h"

#include "Core/Common/base/OBApplicationLauncher.h"
#include "Core/Common/files/OBDirectoryFactory.h"

#include <filesystem>
#include <system_error>

OBHelpCommand::OBHelpCommand() : mFolder(OBDirectoryFactory::Get().GetResourcesFolder().GetPath()) {}

bool OBHelpCommand::Execute()
{
    const std::string path = GuidePath();
    std::error_code error;
    // With the error_code overload, a failed lookup gives false instead of throwing.
    if (std::filesystem::is_regular_file(path, error))
        OBApplicationLauncher::Get().OpenPath(path);
    return true;
}
