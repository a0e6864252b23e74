// The tagging program as a user starts it: its command line, and a second start that hands its script to the
// copy already running.
#include "tests/support/TestPaths.h"
#include "tests/tagging/shell/ShellTestSupport.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/Window.h"
#include "tagging/shell/QuendarCopy.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>

namespace {

// Only a program that never ends takes this long.
constexpr int kLongestRunMilliseconds = 60000;

// Sets up a runtime folder inside the test's own folder, where the copies of the program find each
// other. A copy the user has running elsewhere is not reached.
class QuendarProgramTest : public ShellTest {
protected:
    QuendarProgramTest()
    {
        // An unset variable stays an empty optional, which the destructor tells apart from one set
        // to an empty text. The variable is changed in this process because the test itself plays
        // the running copy in some cases, and child processes take their environment from here.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            mOldRuntime = old;
        ::mkdir(RuntimeFolder().c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", RuntimeFolder().c_str(), 1);
    }
    ~QuendarProgramTest() override
    {
        if (mOldRuntime)
            ::setenv("XDG_RUNTIME_DIR", mOldRuntime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    // The name is joined without a separator, so the folder's path has to end in a slash.
    std::string RuntimeFolder() const { return folder.Path() + "run"; }

    // Started offscreen, with this test's folders.
    void Start(QProcess& quendar, const QStringList& arguments, const std::string& workingFolder = {})
    {
        // The copy is taken at the time of the call, so it contains the runtime folder set by the
        // constructor.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        quendar.setProcessEnvironment(environment);
        if (!workingFolder.empty())
            quendar.setWorkingDirectory(QString::fromStdString(workingFolder));
        // This returns without waiting for the program to end, so the callers wait before they
        // look at its output or exit code.
        quendar.start(QString::fromStdString(TestPaths::BuildFile("bin/quendar")), arguments);
    }
    // Started in a folder of scripts with the script named as the user names it, and run until it has handed it
    // over; the folder.
    std::string StartSecondCopyWith(const std::string& script)
    {
        const std::string scripts = folder.Path() + "scripts";
        QDir().mkpath(QString::fromStdString(scripts));
        QProcess second;
        Start(second, {QString::fromStdString(script)}, scripts);
        // The loop has to run here, because this process is the copy that must answer the second
        // one. A plain waitForFinished would block both, and the passes of 50 milliseconds let the
        // deadline be checked.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLongestRunMilliseconds);
        while (second.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < giveUp)
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(50));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        return scripts;
    }
    static std::string Output(QProcess& quendar)
    {
        // Waiting comes first, so that the whole output has arrived when it is read.
        EXPECT_TRUE(quendar.waitForFinished(kLongestRunMilliseconds));
        return quendar.readAllStandardOutput().toStdString();
    }

    std::optional<std::string> mOldRuntime;
};

TEST_F(QuendarProgramTest, TheCommandLineAnswersHelpAndVersion)
{
    QProcess version;
    Start(version, {"--version"});
    EXPECT_EQ(Output(version), "Quendar 1.0\n");
    QProcess help;
    Start(help, {"--help"});
    const std::string usage = Output(help);
    EXPECT_EQ(usage.rfind("Usage: quendar [--diagnostics] [SCRIPT.obx]\n", 0), 0U);
    EXPECT_NE(usage.find("  --diagnostics "), std::string::npos);
    QProcess unknown;
    Start(unknown, {"--frobnicate"});
    // Called for its wait alone: the exit code has no meaning until the process has ended.
    Output(unknown);
    EXPECT_EQ(unknown.exitCode(), 2);
}

TEST_F(QuendarProgramTest, ASecondStartHandsItsScriptWithItsAbsoluteNameToTheRunningCopy)
{
    app.Event_Open();
    QuendarCopy copy;
    copy.Listen(app);
    // The name is relative to the working folder of the second process, so that process must make
    // it absolute before handing it over. No such script is created, since the fake window just
    // records the name.
    const std::string scripts = StartSecondCopyWith("Other.obx");
    // The second process may end before this one has acted on the message, so the opening gets a
    // wait of its own.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLongestRunMilliseconds);
    while (mainWindow.calls.empty() && std::chrono::steady_clock::now() < giveUp)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(50));
    EXPECT_EQ(mainWindow.calls, std::vector<std::string>{"OpenDroppedFile " + scripts + "/Other.obx"});
}

TEST_F(QuendarProgramTest, AScriptHandedOverWhileAModalWindowIsOpenWaitsUntilItCloses)
{
    // Time inside the application moves when the test advances it. The wait for the second process
    // uses the steady clock and is not affected.
    OBHandClock clock;
    StClockSubstitute substitute{clock};
    app.Event_Open();
    QuendarCopy copy;
    copy.Listen(app);
    Window modal;
    modal.ShowModalWithoutWaiting();
    const std::string scripts = StartSecondCopyWith("Other.obx");
    // Three separate seconds give a delayed opening several chances to happen wrongly while the
    // window is up.
    for (int tick = 0; tick < 3; ++tick) {
        clock.Advance(std::chrono::seconds(1));
        RunLoop::Instance().RunUntilIdle();
    }
    EXPECT_TRUE(mainWindow.calls.empty()) << "the second start was answered, but nothing opened under the window";

    modal.Close();
    clock.Advance(std::chrono::seconds(1));
    RunLoop::Instance().RunUntilIdle();
    // The list is compared whole, so a script opened twice after the wait would fail too.
    EXPECT_EQ(mainWindow.calls, std::vector<std::string>{"OpenDroppedFile " + scripts + "/Other.obx"});
}

TEST_F(QuendarProgramTest, TheProgramRunsUntilItIsToldToQuitAndListensMeanwhile)
{
    QProcess first;
    Start(first, {});
    const std::string address = RuntimeFolder() + "/ombrel/QnDg";
    struct stat socket {};
    // waitForFinished gives false after 50 milliseconds if the program still runs, which makes it
    // the pause between looks. A program that ends early gives true and stops the loop, and the
    // check below then shows its error output.
    while (::stat(address.c_str(), &socket) != 0 && !first.waitForFinished(50))
        ;
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
    QProcess second;
    // With no script to hand over, the second copy still finds the first and ends with 0.
    Start(second, {});
    Output(second);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Killing is a request that returns at once, so the wait lets the process end before its
    // object goes.
    first.kill();
    first.waitForFinished(kLongestRunMilliseconds);
}

} // namespace
