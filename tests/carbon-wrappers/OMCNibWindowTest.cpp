/*
 * Opens windows from a layout bundle in the test data and checks how OMCNibWindow names itself,
 * finds controls and closes. Closing has two routes: the close box sends cmd_Close through the
 * attachments and then hides the window, while the toolbox close command is left unhandled so that
 * it passes on. After each test the run loop is drained before the next one starts.
 */
#include "carbon-wrappers/OMCNibWindow.h"

#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/RunLoop.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UInt32 kClose = FourCC("clos");

CFBundleRef LayoutBundle()
{
    // Made on the first call and kept for the whole run, so the windows of all tests come from the
    // same bundle.
    static const CFBundleRef bundle = [] {
        const OMCString path(std::string(OMBREL_TEST_DATA_DIR) + "/layouts");
        const CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, true);
        const CFBundleRef made = CFBundleCreate(nullptr, url);
        CFRelease(url);
        return made;
    }();
    return bundle;
}

WindowRef MakeWindow(const char* name)
{
    // The manager is gone when this function returns; the window it created lives on.
    const OMCNibManager manager(OMCString("Dialogs").Get(), LayoutBundle());
    return manager.CreateWindow(std::string(name));
}

class MessageLog : public LAttachment {
public:
    std::vector<MessageT> messages;

protected:
    void ExecuteSelf(MessageT message, void* /*parameter*/) override { messages.push_back(message); }
};

class OMCNibWindowTest : public testing::Test {
protected:
    // Lets work that was put off to the run loop finish here, so that it does not spill into the
    // next test.
    void TearDown() override { RunLoop::Instance().RunUntilIdle(); }
};

TEST_F(OMCNibWindowTest, DescribesItselfByTitleAndFindsItsControls)
{
    OMCNibWindow window(MakeWindow("Confirm"), nullptr);
    EXPECT_EQ(window.GetTitle(), "Confirm");
    EXPECT_EQ(window.GetDescription(), "OMCNibWindow\nTitle: Confirm\n");
    SetWindowTitleWithCFString(window.GetMacWindow(), CFSTR(""));
    // An empty title still keeps its line in the description.
    EXPECT_EQ(window.GetDescription(), "OMCNibWindow\nTitle: \n");

    // The check box sits inside a user pane.
    OMCControl box = window.GetControl(4);
    EXPECT_EQ(box.GetValue(), 1);
    box.SetValue(0);
    // Looks the control up again to show that the value went to the control itself and not just
    // into the first wrapper.
    EXPECT_EQ(window.GetControl(4).GetValue(), 0);
}

TEST_F(OMCNibWindowTest, TheCloseBoxRunsTheFrameworkClosePathAfterTheAttachments)
{
    // Declared before the window, so it is destroyed after it and outlives the window it is
    // attached to.
    MessageLog log;
    OMCNibWindow window(MakeWindow("Confirm"), nullptr);
    window.AddAttachment(log);
    window.Show();
    ASSERT_TRUE(IsWindowVisible(window.GetMacWindow()));

    // Closing the Qt widget takes the path of a click on the close box.
    GetWindowWidget(window.GetMacWindow())->close();
    // Comparing the whole list also proves that the message came once.
    EXPECT_EQ(log.messages, std::vector<MessageT>{cmd_Close});
    EXPECT_FALSE(IsWindowVisible(window.GetMacWindow()));
}

TEST_F(OMCNibWindowTest, ToolboxCloseCommandPassesOnAndItsStatusFollowsTheCloseBox)
{
    const struct {
        const char* name;
        // The expected status: 1 for the layout with a close box, 0 for the one without.
        UInt32 enabled;
    } cases[] = {{"Confirm", 1}, {"Plain", 0}};
    for (const auto& test : cases) {
        OMCNibWindow window(MakeWindow(test.name), nullptr);
        OMCCommandEvent status(kClose, kEventCommandUpdateStatus);
        // Starts at a value that is neither answer, so a status that was not written would be
        // noticed.
        UInt32 enabled = 2;
        EXPECT_EQ(window.UpdateCommandStatus(status, enabled), noErr);
        EXPECT_EQ(enabled, test.enabled) << test.name;

        OMCCommandEvent close(kClose, kEventCommandProcess);
        // The status is answered by the window, but the command itself is not, even where the
        // close box makes it enabled.
        EXPECT_EQ(SendEventToEventTarget(close.GetEventRef(), GetWindowEventTarget(window.GetMacWindow())),
                  eventNotHandledErr)
            << test.name;
    }
}

} // namespace
