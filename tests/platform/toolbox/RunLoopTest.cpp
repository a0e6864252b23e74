#include "Core/Common/base/OBException.h"
#include "tests/support/HandClockTest.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

class RunLoopTest : public HandClockTest {
protected:
    void TearDown() override
    {
        for (Scheduler::TimerID timer : timers)
            Scheduler::Instance().Remove(timer);
    }

    std::vector<Scheduler::TimerID> timers;
};

} // namespace

TEST_F(RunLoopTest, TimersKeepFiringInsideANestedLoop)
{
    int autosaves = 0;
    bool inModal = false;
    timers.push_back(Scheduler::Instance().AddTimer(1s, 1s, [&] { ++autosaves; }));
    timers.push_back(Scheduler::Instance().AddTimer(1s, 0s, [&] {
        // A modal dialog: time passes while it runs its own passes.
        inModal = true;
        for (int second = 0; second < 3; ++second)
            Advance(1s);
        inModal = false;
    }));
    Advance(1s);
    EXPECT_FALSE(inModal);
    EXPECT_EQ(autosaves, 4);
}

TEST_F(RunLoopTest, WorkThatNeverStopsComingIsReportedNotWaitedOut)
{
    timers.push_back(Scheduler::Instance().AddTimer(1s, 1s, [&] { clock.Advance(1s); }));
    clock.Advance(1s);
    EXPECT_THROW(RunLoop::Instance().RunUntilIdle(), OBException);
}

TEST_F(RunLoopTest, NextDueIsTheEarliestTimer)
{
    timers.push_back(Scheduler::Instance().AddTimer(3s, 0s, [] {}));
    timers.push_back(Scheduler::Instance().AddIdleTimer(2s, 1s, [](Scheduler::IdleMessage) {}));
    EXPECT_EQ(Scheduler::Instance().NextDue(), 2s);
}

// A menu item's handler closes the window the menu belongs to and then waits in a modal loop of its own: the window
// must outlive the handler, and go at the next pass of the loop it was chosen in.
TEST_F(RunLoopTest, WhatAHandlerLetsGoOfOutlivesTheHandlersOwnPasses)
{
    auto* window = new QWidget;
    const QPointer<QWidget> watched(window);
    bool aliveAfterNestedPasses = false;
    QTimer::singleShot(0, [&] {
        window->deleteLater();
        for (int pass = 0; pass < 3; ++pass)
            RunLoop::Instance().RunPass(RunLoop::Wait::No);
        aliveAfterNestedPasses = !watched.isNull();
    });
    RunLoop::Instance().RunPass(RunLoop::Wait::No);
    EXPECT_TRUE(aliveAfterNestedPasses);
    RunLoop::Instance().RunPass(RunLoop::Wait::No);
    EXPECT_TRUE(watched.isNull());
}
