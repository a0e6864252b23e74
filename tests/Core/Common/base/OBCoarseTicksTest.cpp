/*
 * Steps a hand-driven clock, put in place by a scoped substitute, to check the coarse tick count
 * and the time a text event records.
 */
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCoarseTicks.h"
#include "Core/Common/text-services/OBTextEvent.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(OBCoarseTicks, HundredthOfTheTickCountRoundedDown)
{
    OBHandClock clock;
    StClockSubstitute substitute(clock);
    EXPECT_EQ(OBCoarseTicks(), 0u);
    // At 60 ticks a second this is 198.96, cut to 198, whose hundredth is cut to 1.
    clock.Advance(3316ms); // 198 ticks
    EXPECT_EQ(OBCoarseTicks(), 1u);
    // Advance adds to the time already passed, so the earlier step is subtracted.
    clock.Advance(71582788250ms - 3316ms); // 4294967295 ticks
    EXPECT_EQ(OBCoarseTicks(), 42949672u);
}

TEST(OBTextEvent, CarriesItsFlagsAndRecordsTheUsersLastAction)
{
    OBHandClock clock;
    StClockSubstitute substitute(clock);
    clock.Advance(5000ms);
    const OBTextEvent event(65);
    EXPECT_EQ(event.GetValue(), 65u);
    EXPECT_EQ(event.GetTime(), 5000ms);
    EXPECT_EQ(OBEvent::GetLastActionTicks(), 5000ms);
    EXPECT_FALSE(event.IsCommandDown() || event.IsShiftDown() || event.IsOptionDown() || event.IsHandled());
}
