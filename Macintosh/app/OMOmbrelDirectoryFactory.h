// The application's folder factory: the core's folders, and the folders of the acceptance tests,
// which exist only where a test names the folder that holds them.
#pragma once

#include "Core/Macintosh/base/OMDirectoryFactory.h"

#include <optional>

class OMOmbrelDirectoryFactory : public OMDirectoryFactory {
public:
    // The environment setting that names the acceptance tests' folder.
    static constexpr const char* kAcceptanceFolderSetting = "OMBREL_ACCEPTANCE_FOLDER";

    // Takes the place of the factory installed before; the program does this once, at start.
    static void Install();

    // "FIT" and "Data" in the acceptance tests' folder; nothing without the setting.
    std::optional<OBDirectorySpec> GetAcceptanceTestFolder() const;
    std::optional<OBDirectorySpec> GetAcceptanceDataFolder() const;
};
