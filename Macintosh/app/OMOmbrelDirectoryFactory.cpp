/*
 * Resolves the two acceptance folders from one environment setting and puts this factory in the
 * place of the one installed before.
 */
#include "Macintosh/app/OMOmbrelDirectoryFactory.h"

#include "Core/Common/files/OBPosixFileSpec.h"

#include <cstdlib>
#include <string>

namespace {

std::optional<OBDirectorySpec> AcceptanceFolder(const std::string& name)
{
    const char* folder = std::getenv(OMOmbrelDirectoryFactory::kAcceptanceFolderSetting);
    // An empty setting counts as unset; otherwise "FIT" would become "/FIT", a folder at the root
    // of the file system.
    if (!folder || *folder == '\0')
        return std::nullopt;
    return OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(std::string(folder) + "/" + name));
}

} // namespace

void OMOmbrelDirectoryFactory::Install()
{
    // No pointer to the old factory may be used past this line.
    delete OBDirectoryFactory::Instance();
    new OMOmbrelDirectoryFactory;
}

std::optional<OBDirectorySpec> OMOmbrelDirectoryFactory::GetAcceptanceTestFolder() const
{
    return AcceptanceFolder("FIT");
}

std::optional<OBDirectorySpec> OMOmbrelDirectoryFactory::GetAcceptanceDataFolder() const
{
    return AcceptanceFolder("Data");
}
