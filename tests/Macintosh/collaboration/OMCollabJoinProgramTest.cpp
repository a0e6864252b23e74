// The real program joins a session this test hosts, from a fresh start: only its empty start-up script is open,
// and the join is chosen from that script's own menu, whose window the joined script then replaces. Keys and clicks
// reach the program as a person's would (the user-events plugin); the program runs under the test's sanitizers, so
// a window or menu freed under the handler that chose it ends the program with an error.
#include "tests/support/TestPaths.h"
#include "tests/Macintosh/collaboration/CollabPeers.h"

#include "Common/collaboration/OBCollabServer.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class OMCollabJoinProgramTest : public ::testing::Test {
protected:
    OMCollabJoinProgramTest()
    {
        std::filesystem::remove_all(mOutput);
        std::filesystem::create_directories(mOutput);
        ::mkdir((mTemporary.Path() + "run").c_str(), 0700);
    }

    void SetUp() override
    {
        ASSERT_TRUE(mServer.Listen({"127.0.0.1", 0}));
        ASSERT_TRUE(mHost.client.Connect(mServer.GetLocalAddress(), mServer.GetHostKey()));
        ASSERT_TRUE(RunUntil([this] { return mHost.client.IsAdmitted(); }));
    }

    // Steps that choose Join from the start-up script's menu and fill the dialog over what it remembers, each field
    // selected whole first.
    std::string Joining(const std::string& code) const
    {
        return "window Untitled Document\n"
               "menu File Collaboration\n"
               "menu Collaboration Join Collaboration…\n"
               "modal\n"
               "key A ctrl\ntype 127.0.0.1\n"
               "key Tab\nkey A ctrl\ntype " + std::to_string(mServer.GetLocalAddress().mPort) + "\n"
               "key Tab\nkey A ctrl\ntype " + code + "\n"
               "key Tab\nkey A ctrl\ntype Gus\n"
               "shot filled\n"
               // Join.
               "click 352 218\n";
    }

    // Runs the program over the steps while this process hosts; the program must end well by itself.
    void Run(const std::string& name, const std::string& steps)
    {
        const std::string stepsFile = mOutput + name + ".steps";
        std::ofstream(stepsFile) << steps;
        const OmbrelProcess::Folders folders{mTemporary.Path() + "config", mTemporary.Path() + "data",
                                             mTemporary.Path() + "run", mTemporary.Path()};
        const OmbrelProcess program = OmbrelProcess::Start(
            {}, folders, mOutput + name,
            {"HOME=" + mTemporary.Path(), "QT_PLUGIN_PATH=" + TestPaths::BuildFile("plugins"),
             "QT_QPA_GENERIC_PLUGINS=ombreluser:" + stepsFile + ":" + mOutput});
        std::optional<int> status;
        const bool ended = RunUntilEnded(program, status);
        if (!ended)
            status = program.ExitStatus();
        EXPECT_EQ(status, 0) << name << ":\n" << TemporaryFolder::Read(program.errors);
    }

    // The loop serves the session while the program runs.
    static bool RunUntilEnded(const OmbrelProcess& program, std::optional<int>& status)
    {
        using namespace std::chrono_literals;
        for (int pass = 0; pass < OmbrelProcess::kLongestRunMilliseconds / 20 && !status; ++pass) {
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, 20ms);
            status = program.EndedWith();
        }
        return status.has_value();
    }

    const std::string mOutput = TestPaths::BuildFile("test-output") + "/OMCollabJoinProgramTest/" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    TemporaryFolder mTemporary;
    const StSingletonSetAside<OBCollabFactory> mSetAside;
    OMCollabFactory& mFactory = *new OMCollabFactory;
    OBCollabServer mServer;
    RecordingParticipant mHost;
};

TEST_F(OMCollabJoinProgramTest, AWrongCodeIsToldAndTheProgramGoesOn)
{
    Run("wrong", Joining("WRONGCODE9") +
                     // The alert that the session could not start; the start-up script the join began from is left.
                     "modal\nkey Return\n"
                     "window Untitled Document\n"
                     "key Q ctrl\n");
    EXPECT_FALSE(mHost.HasReceived("add user Gus"));
}

TEST_F(OMCollabJoinProgramTest, TheRightCodeJoinsAndTheGuestLeavesWhenTheSessionEnds)
{
    Run("right", Joining(mServer.GetJoinCode()) +
                     "window Collaboration\n"
                     "window Untitled\n"
                     "idle\n"
                     "key Q ctrl\n");
    EXPECT_TRUE(mHost.HasReceived("add user Gus"));
}

} // namespace
