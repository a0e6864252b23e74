/*
 * Supplies critical sections and semaphores. The critical sections hold no state of their own and
 * share one mutex, whereas each semaphore has its own mutex, condition and count. A Signal raises
 * the count and wakes one waiter; a Wait that succeeds lowers it again.
 */
#include "Core/Macintosh/base/OMThreadSyncFactory.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

[[maybe_unused]] const auto* sInstalledThreadSyncFactory = new OMThreadSyncFactory;

// One lock for every critical section: while any is held no other thread enters one, and a
// thread may nest them.
std::recursive_mutex& CriticalLock()
{
    static std::recursive_mutex lock;
    return lock;
}

class OMScopedCriticalImp : public OBScopedCriticalImp {
public:
    // Each Enter needs a Leave on the same thread, as a recursive mutex is freed only by its
    // owner, after as many unlocks as locks.
    void Enter() override { CriticalLock().lock(); }
    void Leave() override { CriticalLock().unlock(); }
};

class OMSemaphore : public OBSemaphore {
public:
    bool Wait(std::int32_t timeoutMilliseconds) override
    {
        std::unique_lock lock(mMutex);
        const auto available = [this] { return mCount > 0; };
        // A negative timeout waits without limit; zero only tests the count.
        if (timeoutMilliseconds < 0)
            mAvailable.wait(lock, available);
        else if (!mAvailable.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds), available))
            return false;
        --mCount;
        return true;
    }

    void Signal() override
    {
        {
            const std::lock_guard lock(mMutex);
            // Counted, so a Signal before any Wait is not lost: two Signals let two later Waits
            // pass at once.
            ++mCount;
        }
        mAvailable.notify_one();
    }

private:
    std::mutex mMutex;
    std::condition_variable mAvailable;
    std::int64_t mCount = 0;
};

} // namespace

std::unique_ptr<OBSemaphore> OMThreadSyncFactory::CreateSemaphore()
{
    return std::make_unique<OMSemaphore>();
}

std::unique_ptr<OBScopedCriticalImp> OMThreadSyncFactory::CreateScopedCritical()
{
    return std::make_unique<OMScopedCriticalImp>();
}
