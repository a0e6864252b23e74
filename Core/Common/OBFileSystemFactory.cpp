/*
 * Supplies the file system factory, creating the POSIX one if none is installed.
 */
#include "Core/Common/OBFileSystemFactory.h"

#include "Core/Common/OBPosixFileSystemFactory.h"

OBFileSystemFactory& OBFileSystemFactory::Get()
{
    if (Instance() == nullptr)
        new OBPosixFileSystemFactory;
    return *Instance();
}
