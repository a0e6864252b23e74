/*
 * Supplies the shared folder factory and a default way to find the spelling folder.
 */
#include "Core/Common/files/OBDirectoryFactory.h"

#include "Core/Common/files/OBPosixDirectoryFactory.h"

OBDirectoryFactory& OBDirectoryFactory::Get()
{
    // Constructing the factory is what makes Instance() return it.
    if (Instance() == nullptr)
        new OBPosixDirectoryFactory;
    return *Instance();
}

OBDirectorySpec OBDirectoryFactory::GetSpellingFolder()
{
    return OBDirectory(GetDataFolder()).GetSubdirectory("Spelling and Thesaurus").GetDirectorySpec();
}
