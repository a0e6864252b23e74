/*
 * Enters a critical section from the installed factory and leaves it on destruction.
 */
#include "Core/Common/OBThreadSync.h"

OBScopedCritical::OBScopedCritical() : mImp(OBThreadSyncFactory::Instance()->CreateScopedCritical())
{
    mImp->Enter();
}

OBScopedCritical::~OBScopedCritical()
{
    mImp->Leave();
}
