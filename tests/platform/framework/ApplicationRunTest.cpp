/*
 * Runs an application's loop over timers that throw or quit, and checks that a failed pass is
 * reported or survived without ending the loop.
 */
#include "platform/framework/LApplication.h"
#include "platform/toolbox/Scheduler.h"

#include "tests/support/HandClockTest.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

class Application : public LApplication {
public:
    int initialized = 0;
    std::vector<std::string> caught;

protected:
    void Initialize() override { ++initialized; }
    void CatchException(const OBException& exception) override { caught.push_back(exception.GetMessage()); }
};

class ApplicationRunTest : public HandClockTest {
protected:
    // Work for the first pass, in the order given.
    void Soon(std::function<void()> work) { timers.push_back(Scheduler::Instance().AddTimer(0s, 0s, std::move(work))); }
    void TearDown() override
    {
        // The scheduler is shared by the whole program, so timers left in it could reach later
        // tests after the fixture they capture is gone.
        for (Scheduler::TimerID timer : timers)
            Scheduler::Instance().Remove(timer);
    }

    Application application;
    std::vector<Scheduler::TimerID> timers;
};

} // namespace

TEST_F(ApplicationRunTest, RunsPassesUntilQuitAndOutlivesFailedPasses)
{
    Soon([] { throw OBException("Pilot.obx is locked by another user", -54); });
    // Not an OBException, so it cannot reach CatchException; only the first message is expected
    // below, yet the loop must go on to the quit.
    Soon([] { throw std::runtime_error("foreign failure"); });
    Soon([this] { application.ProcessCommand(cmd_Quit); });
    application.Run();
    EXPECT_EQ(application.initialized, 1);
    EXPECT_EQ(application.GetState(), LApplication::ProgramState::Quitting);
    EXPECT_EQ(application.caught, std::vector<std::string>{"Pilot.obx is locked by another user"});
    EXPECT_TRUE(application.IsTarget());
}
