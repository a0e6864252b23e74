/*
 * Runs the application's event loop with a subclass that logs every event it receives, then
 * compares the log with the expected order. Run takes the launch files' paths and returns the exit
 * status. Callbacks set by a test let it quit or throw from within an event, which is how refused
 * quits and uncaught exceptions are reached.
 */
#include "platform/rbframework/RBApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps what the loop raised, in order; each handler does what the test gives it.
class RecordingApplication : public RBApplication {
public:
    std::vector<std::string> events;
    std::function<void()> onOpen;
    std::function<void(const FolderItem&)> onOpenDocument;
    int cancelCloses = 0;
    bool handleExceptions = false;

protected:
    void Open() override
    {
        // The event is logged before the callback runs, so a callback that throws still leaves its
        // entry.
        events.push_back("Open");
        if (onOpen)
            onOpen();
    }
    void OpenDocument(const FolderItem& item) override
    {
        events.push_back("OpenDocument " + item.Name());
        if (onOpenDocument)
            onOpenDocument(item);
    }
    bool CancelClose() override
    {
        events.push_back("CancelClose");
        // True refuses the quit. With a count of 1 the first call refuses and leaves 0, and the
        // second lets the quit through.
        return cancelCloses-- > 0;
    }
    void Close() override { events.push_back("Close"); }
    bool UnhandledException(const RuntimeException& error) override
    {
        events.push_back("UnhandledException " + error.GetMessage());
        return handleExceptions;
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST(RBApplicationTest, OpenComesFirstThenEachLaunchFileAndQuitAsksBeforeItCloses)
{
    RecordingApplication application;
    EXPECT_EQ(RBApplication::Current(), &application);
    application.cancelCloses = 1;
    application.onOpen = [&] { application.Quit(); };
    application.onOpenDocument = [&](const FolderItem& item) {
        if (item.Name() == "Two.obx")
            application.Quit();
    };
    EXPECT_EQ(application.Run({"/scripts/One.obx", "/scripts/Two.obx", "/scripts/Three.obx"}), 0);
    // The quit asked in Open is refused, so the files still come. The one asked in Two.obx
    // succeeds, so Three.obx is not opened.
    EXPECT_EQ(application.events, (Events{"Open", "CancelClose", "OpenDocument One.obx", "OpenDocument Two.obx",
                                          "CancelClose", "Close"}));
}

TEST(RBApplicationTest, AnExceptionNoHandlerCaughtEndsTheProgramWithStatusOneUnlessHandled)
{
    RecordingApplication failing;
    failing.onOpen = [] { throw RuntimeException("NilObjectException"); };
    EXPECT_EQ(failing.Run({"/scripts/One.obx"}), 1);
    // An unhandled exception ends the run at once: no file is opened, and neither CancelClose nor
    // Close is raised.
    EXPECT_EQ(failing.events, (Events{"Open", "UnhandledException NilObjectException"}));

    RecordingApplication handled;
    handled.handleExceptions = true;
    // A standard exception reaches the same handler, its what() text becoming the message.
    handled.onOpen = [] { throw std::out_of_range("index 3"); };
    handled.onOpenDocument = [&](const FolderItem&) { handled.Quit(); };
    EXPECT_EQ(handled.Run({"/scripts/One.obx"}), 0);
    EXPECT_EQ(handled.events, (Events{"Open", "UnhandledException index 3", "OpenDocument One.obx", "CancelClose",
                                      "Close"}));
}
