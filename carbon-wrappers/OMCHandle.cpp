/*
 * Takes over a handle, locking it on request and unlocking it before disposal.
 */
#include "carbon-wrappers/OMCHandle.h"

OMCHandle::OMCHandle(Handle handle, bool lock) : mHandle(handle), mLocked(lock)
{
    if (mLocked)
        HLock(mHandle);
}

OMCHandle::~OMCHandle()
{
    if (mLocked)
        HUnlock(mHandle);
    DisposeHandle(mHandle);
}
