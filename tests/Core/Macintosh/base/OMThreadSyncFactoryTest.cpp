/*
 * Checks the scoped critical section and the semaphore made by the factory. Both are tried across
 * threads, since a thread may enter a section again that it already holds.
 */
#include "Core/Macintosh/base/OMThreadSyncFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

TEST(OBScopedCritical, NestedGuardsHoldTheSectionUntilTheOuterEnds)
{
    std::atomic<int> stage = 0;
    std::atomic<bool> otherEntered = false;
    std::thread other;
    {
        OBScopedCritical outer;
        other = std::thread([&] {
            stage = 1;
            OBScopedCritical guard;
            otherEntered = true;
        });
        // Waits until the other thread runs and is about to ask for the section.
        while (stage == 0)
            std::this_thread::yield();
        {
            // The end of the inner guard must not release the section, because the outer one still
            // holds it.
            OBScopedCritical inner;
        }
        EXPECT_FALSE(otherEntered);
    }
    // Joining has to wait until the outer guard is gone, or both threads would wait for each
    // other.
    other.join();
    EXPECT_TRUE(otherEntered);
}

TEST(OBScopedCritical, GuardLeftByAnExceptionEndsItsSection)
{
    EXPECT_THROW(
        {
            OBScopedCritical guard;
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    // Entered from another thread: this one would get in even if the section were still held.
    EXPECT_TRUE(std::async(std::launch::async, [] {
                    OBScopedCritical guard;
                    return true;
                }).get());
}

TEST(OBSemaphore, CountsSignalsAndNeverBlocksWithTimeoutZero)
{
    const auto semaphore = OBThreadSyncFactory::Instance()->CreateSemaphore();
    EXPECT_FALSE(semaphore->Wait(0));
    semaphore->Signal();
    EXPECT_TRUE(semaphore->Wait(0));
    EXPECT_FALSE(semaphore->Wait(0));
}

TEST(OBSemaphore, SignalWakesAWaitingThread)
{
    const auto semaphore = OBThreadSyncFactory::Instance()->CreateSemaphore();
    // A timeout of -1 waits without limit. The signal is counted, so it also works when it comes
    // before the wait.
    auto waiter = std::async(std::launch::async, [&] { return semaphore->Wait(-1); });
    semaphore->Signal();
    EXPECT_TRUE(waiter.get());
    EXPECT_FALSE(semaphore->Wait(0));
}
