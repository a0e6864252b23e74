// A sample handed to a real word processor, started offscreen with folders of its own.
#include "advice/ui/DocumentHandOver.h"

#include "platform/toolbox/AppleEvents.h"
#include "platform/toolbox/LaunchServices.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"
#include "tests/support/ScriptedResponder.h"

#include <sys/stat.h>

#include <filesystem>

// Starts a separate word processor process, waits until its address file exists in a private
// runtime folder, then hands it a sample and asks it to quit through the same address. The launch
// recorder has to stay empty, which shows that the running process took the document and no second
// one was started.
TEST(DocumentHandOverProgramTest, ASampleGoesToTheRunningWordProcessorWhichTakesIt)
{
    const TemporaryFolder folder;
    const std::string runtime = folder.Path() + "run";
    ::mkdir(runtime.c_str(), 0700);
    const OmbrelProcess ombrel = OmbrelProcess::Start(
        {}, {folder.Path() + "config", folder.Path() + "data", runtime, {}}, folder.Path() + "ombrel");
    const std::string address = runtime + "/ombrel/OBR2";
    // Passes of at most 20 ms keep this side's run loop turning while the process starts, and
    // their number bounds the wait.
    for (int pass = 0; pass < OmbrelProcess::kLongestRunMilliseconds / 20 && !std::filesystem::exists(address); ++pass)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(address)) << TemporaryFolder::Read(ombrel.errors);

    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string ownRuntime = std::getenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::vector<std::string> launched;
    SetLaunchRecorder([&](const std::string& program, const std::vector<std::string>&) {
        launched.push_back(program);
        return true;
    });
    {
        // Any question would fail the test: the hand-over succeeds without one.
        ScriptedResponder quiet;
        advice::DocumentHandOver().ShowDocument("Sample Screenplay.obxt");
    }
    // The recorder refers to a local vector, so it must not outlive this test.
    SetLaunchRecorder({});
    AppleEventReply reply;
    EXPECT_EQ(AESend(address, {kCoreEventClass, kAEQuitApplication, {}}, reply, std::chrono::seconds(5)), noErr);
    ::setenv("XDG_RUNTIME_DIR", ownRuntime.c_str(), 1);
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(ombrel.ExitStatus(), 0) << TemporaryFolder::Read(ombrel.errors);
}
