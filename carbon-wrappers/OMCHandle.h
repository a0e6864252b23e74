// Owns one handle, optionally locked for its lifetime, and disposes of it.
#pragma once

#include "platform/toolbox/MacMemory.h"

class OMCHandle {
public:
    OMCHandle(Handle handle, bool lock);
    ~OMCHandle();
    OMCHandle(const OMCHandle&) = delete;
    OMCHandle& operator=(const OMCHandle&) = delete;

    Size GetSize() const { return GetHandleSize(mHandle); }
    Ptr GetPtr() const { return mHandle ? *mHandle : nullptr; }

private:
    Handle mHandle;
    bool mLocked;
};
