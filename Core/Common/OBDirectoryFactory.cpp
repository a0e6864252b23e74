/*
 * Supplies the directory factory, creating the POSIX one on first use if none is installed, and
 * derives the spelling folder from the data folder.
 */
#include "Core/Common/OBDirectoryFactory.h"

#include "Core/Common/OBPosixDirectoryFactory.h"

OBDirectoryFactory& OBDirectoryFactory::Get()
{
    if (Instance() == nullptr)
        new OBPosixDirectoryFactory;
    return *Instance();
}

OBDirectorySpec OBDirectoryFactory::GetSpellingFolder()
{
    return OBDirectory(GetDataFolder()).GetSubdirectory("Spelling and Thesaurus").GetDirectorySpec();
}
