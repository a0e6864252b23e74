/*
 * Checks timers that call an action once, repeatedly, or while the user is idle. The tests move a
 * clock by hand with Advance, so no real time passes and the exact millisecond can be tested. A
 * timer lives as long as the invoker returned by the factory, which is why each test keeps it in a
 * variable.
 */
#include "Core/Macintosh/base/OMPeriodicActionFactory.h"

#include "Core/Common/base/OBException.h"
#include "tests/support/HandClockTest.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>


using namespace std::chrono_literals;

namespace {

class CountingAction : public OBPeriodicAction {
public:
    void Perform() override { ++performed; }
    int performed = 0;
};

class PeriodicActionTest : public HandClockTest {
protected:
    void Type(QWidget& window)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        // The key goes to the native window, which exists only once the widget has been shown.
        QCoreApplication::sendEvent(window.windowHandle(), &press);
    }

    // Belongs to the fixture and so outlives the invokers, which are locals of the tests.
    CountingAction action;
    OBPeriodicActionFactory& factory = *OBPeriodicActionFactory::Instance();
};

} // namespace

TEST_F(PeriodicActionTest, OneShotTimerPerformsOnceAndStaysQuiet)
{
    const auto invoker = factory.CreateTimerMs(action, 250);
    Advance(249ms);
    EXPECT_EQ(action.performed, 0);
    Advance(1ms);
    Advance(10s);
    EXPECT_EQ(action.performed, 1);
}

TEST_F(PeriodicActionTest, RepeatingTimerPerformsAtItsFrequencyUntilTheInvokerGoes)
{
    auto invoker = factory.CreateTimerHz(action, 10.0);
    for (int i = 0; i < 10; ++i)
        Advance(100ms);
    EXPECT_EQ(action.performed, 10);
    invoker.reset();
    Advance(1s);
    EXPECT_EQ(action.performed, 10);
}

TEST_F(PeriodicActionTest, IdleTimerWaitsForTheTypistToPause)
{
    QWidget window;
    window.show();
    const auto invoker = factory.CreateIdleTimerMs(action, 1000);
    // Keys come at 0, 500 and so on up to 2500 ms, and the loop ends at 3000, only 500 ms after
    // the last. The first action is due at 3500.
    for (int i = 0; i < 6; ++i) {
        Type(window);
        Advance(500ms);
    }
    EXPECT_EQ(action.performed, 0);
    Advance(500ms);
    EXPECT_EQ(action.performed, 1);
    Advance(1s);
    EXPECT_EQ(action.performed, 2);
    // The key that ends the pause brings one more action, without any time passing.
    Type(window);
    Advance(0ms);
    EXPECT_EQ(action.performed, 3);
}

TEST_F(PeriodicActionTest, NonPositiveRatesAreRefused)
{
    EXPECT_THROW(factory.CreateTimerMs(action, 0), OBAssert);
    EXPECT_THROW(factory.CreateIdleTimerHz(action, 0.0), OBAssert);
}
