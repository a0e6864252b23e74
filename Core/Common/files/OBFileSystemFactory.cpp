/*
 * Hands out the installed factory; the new object is not kept here, so the code relies on its
 * construction setting Instance().
 */
#include "Core/Common/files/OBFileSystemFactory.h"

#include "Core/Common/files/OBPosixFileSystemFactory.h"

OBFileSystemFactory& OBFileSystemFactory::Get()
{
    if (Instance() == nullptr)
        new OBPosixFileSystemFactory;
    return *Instance();
}
