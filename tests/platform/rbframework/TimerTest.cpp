/*
 * Checks when timers act, using a clock moved by hand so that minutes pass without waiting and the
 * counts are exact. A subclass counts its actions and can change its own period from inside one.
 */
#include "platform/rbframework/Timer.h"

#include "tests/support/HandClockTest.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

class CountingTimer : public Timer {
public:
    int actions = 0;
    // Set by the action: the period it moves to, as a timer that slows down after its first action does.
    std::int32_t nextPeriod = 0;

protected:
    void Action() override
    {
        ++actions;
        // Zero leaves the period alone.
        if (nextPeriod != 0)
            SetPeriod(nextPeriod);
    }
};

class TimerTest : public HandClockTest {};

} // namespace

TEST_F(TimerTest, EachModeActsAsOftenAsItSays)
{
    CountingTimer multiple;
    multiple.SetPeriod(1000);
    multiple.SetMode(Timer::Mode::Multiple);
    CountingTimer single;
    single.SetPeriod(1000);
    single.SetMode(Timer::Mode::Single);
    CountingTimer off;
    off.SetPeriod(1000);

    // The clock moves in three steps of one period each. The single timer acts in the first and
    // switches itself off.
    for (int second = 0; second < 3; ++second)
        Advance(1000ms);
    EXPECT_EQ(multiple.actions, 3);
    EXPECT_EQ(single.actions, 1);
    EXPECT_EQ(single.GetMode(), Timer::Mode::Off);
    EXPECT_EQ(off.actions, 0);

    multiple.SetMode(Timer::Mode::Off);
    Advance(5000ms);
    EXPECT_EQ(multiple.actions, 3);
}

TEST_F(TimerTest, APeriodChangedByTheActionTakesEffectFromThen)
{
    CountingTimer timer;
    timer.SetPeriod(100);
    timer.nextPeriod = 60000;
    timer.SetMode(Timer::Mode::Multiple);
    Advance(100ms);
    EXPECT_EQ(timer.actions, 1);
    // The new period runs from the action at 100 ms, so the next is due at 60100 ms; this step
    // stops one millisecond short.
    Advance(59999ms);
    EXPECT_EQ(timer.actions, 1);
    Advance(1ms);
    EXPECT_EQ(timer.actions, 2);
}

TEST_F(TimerTest, ATimerThatGoesActsNoMore)
{
    auto timer = std::make_unique<CountingTimer>();
    timer->SetMode(Timer::Mode::Multiple);
    // Destroyed while still repeating, the timer must leave nothing scheduled behind.
    timer.reset();
    Advance(5000ms); // would reach freed memory under the sanitizers
}
