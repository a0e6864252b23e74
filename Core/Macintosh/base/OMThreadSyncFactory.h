// Critical sections as one process-wide recursive lock, and counting semaphores.
#pragma once

#include "Core/Common/base/OBThreadSync.h"

class OMThreadSyncFactory : public OBThreadSyncFactory {
public:
    std::unique_ptr<OBSemaphore> CreateSemaphore() override;
    std::unique_ptr<OBScopedCriticalImp> CreateScopedCritical() override;
};
