/*
 * Checks, on a clock moved by hand, that two deferred posts of the same notification reach an
 * observer as one call, one second later.
 */
#include "Core/Common/base/OBNotificationCenter.h"
#include "tests/support/HandClockTest.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct Counter : OBObserver {
    void Notify(const OBNotification&) override { ++calls; }
    int calls = 0;
};

class DeferredNotificationTest : public HandClockTest {
protected:
    void SetUp() override
    {
        HandClockTest::SetUp();
        center.AddObserver(&counter, "Script Changed", nullptr);
    }
    // The center is shared and outlives the fixture, so the counter is taken out before it is
    // destroyed.
    void TearDown() override { center.RemoveObserver(&counter, ""); }

    OBNotificationCenter& center = OBNotificationCenter::Instance();
    Counter counter;
};

TEST_F(DeferredNotificationTest, DeferredPostsWaitForTheUserToPause)
{
    center.PostDeferred("Script Changed", nullptr);
    center.PostDeferred("Script Changed", nullptr);
    Advance(900ms);
    EXPECT_EQ(counter.calls, 0);
    Advance(100ms);
    EXPECT_EQ(counter.calls, 1);
    // A further five seconds bring no second call.
    Advance(5s);
    EXPECT_EQ(counter.calls, 1);
}

} // namespace
