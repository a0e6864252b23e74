/*
 * Enters a platform-made critical section on construction and leaves it on destruction.
 */
#include "Core/Common/base/OBThreadSync.h"

// The factory must be installed before this runs.
OBScopedCritical::OBScopedCritical() : mImp(OBThreadSyncFactory::Instance()->CreateScopedCritical())
{
    mImp->Enter();
}

OBScopedCritical::~OBScopedCritical()
{
    mImp->Leave();
}
