// Names the standard folders of the installation and of the user.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBDirectorySpec.h"

class OBDirectoryFactory : public OBAbstractSingleton<OBDirectoryFactory> {
public:
    // The installed factory; the POSIX one is installed on first use when none was.
    static OBDirectoryFactory& Get();

    // The installation's own folder, which holds its data.
    virtual OBDirectorySpec GetApplicationFolder() = 0;
    // "Data" in the application folder.
    virtual OBDirectorySpec GetDataFolder() = 0;
    virtual OBDirectorySpec GetStationeryFolder() = 0;
    // The folder of the running program's executable.
    virtual OBDirectorySpec GetExecutableFolder() = 0;
    // Made when missing; throws OBFileException when it cannot be.
    virtual OBDirectorySpec GetUserApplicationSupportFolder() = 0;
    virtual OBDirectorySpec GetResourcesFolder() = 0;
    // "Spelling and Thesaurus" in the data folder; throws OBPathNotFoundException when missing.
    virtual OBDirectorySpec GetSpellingFolder();

    // This program's folder in the user's application-support folder, made when missing.
    virtual OBDirectory GetUserDataFolder() = 0;
};
