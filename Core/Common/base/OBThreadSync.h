// The synchronisation that platform-neutral code may use: scoped critical sections, which nest, and
// counting semaphores, both made by the platform's factory.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <cstdint>
#include <memory>

class OBScopedCriticalImp {
public:
    virtual ~OBScopedCriticalImp() = default;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
};

class OBSemaphore {
public:
    virtual ~OBSemaphore() = default;
    // Takes one count: at once with a timeout of 0, without limit with -1, else within the
    // milliseconds given. False when none could be taken.
    virtual bool Wait(std::int32_t timeoutMilliseconds) = 0;
    // Wakes a waiting thread, or else adds one to the count.
    virtual void Signal() = 0;
};

class OBThreadSyncFactory : public OBAbstractSingleton<OBThreadSyncFactory> {
public:
    // A semaphore with a count of 0.
    virtual std::unique_ptr<OBSemaphore> CreateSemaphore() = 0;
    // Not yet entered.
    virtual std::unique_ptr<OBScopedCriticalImp> CreateScopedCritical() = 0;
};

// Holds a critical section for its lifetime, also when left by an exception.
class OBScopedCritical {
public:
    OBScopedCritical();
    ~OBScopedCritical();
    OBScopedCritical(const OBScopedCritical&) = delete;
    OBScopedCritical& operator=(const OBScopedCritical&) = delete;

private:
    std::unique_ptr<OBScopedCriticalImp> mImp;
};
