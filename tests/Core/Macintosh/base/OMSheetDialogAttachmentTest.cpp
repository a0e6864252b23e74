/*
 * Checks how a sheet shown on a window limits the commands that can be chosen. The application and
 * the window each enable one command of their own, so the status of the two commands tells which
 * of them still gets to answer. While a sheet is up the window's command must be disabled and the
 * application's stay enabled; hiding the sheet brings the window's command back. Sheets are shown
 * and hidden by a pair of functions or by an object that does both.
 */
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr CommandT kApplicationCommand = 1;
constexpr CommandT kWindowCommand = 2;

class Application : public LApplication {
public:
    void FindCommandStatus(CommandT command, bool& enabled, bool&, UInt16&, std::string&) override
    {
        // Sets the flag both ways, so every command other than its own is reported as disabled.
        enabled = command == kApplicationCommand;
    }
};

class DocumentWindow : public LWindow {
public:
    DocumentWindow() : LWindow(NewWindow(), nullptr) {}
    void FindCommandStatus(CommandT command, bool& enabled, bool&, UInt16&, std::string&) override
    {
        enabled = command == kWindowCommand;
    }
    // Static because it is called for the base class argument, before there is a DocumentWindow
    // object.
    static WindowRef NewWindow()
    {
        WindowRef window = nullptr;
        CreateNewWindow(0, Rect{0, 0, 200, 200}, &window);
        return window;
    }
};

class OMSheetDialogAttachmentTest : public testing::Test {
protected:
    OMSheetDialogAttachmentTest() { mWindow.Show(); }
    ~OMSheetDialogAttachmentTest() override
    {
        // The sheets are bare references that no member releases, so they are disposed of here.
        // The window is a member and is still alive at this point.
        DisposeWindow(mSheet);
        DisposeWindow(mOtherSheet);
        RunLoop::Instance().RunUntilIdle();
    }

    // Asks the window as the framework would. The flag starts as false, so a command that nobody
    // answers counts as disabled.
    bool Enabled(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        mWindow.ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }

    Application mApplication;
    DocumentWindow mWindow;
    WindowRef mSheet = DocumentWindow::NewWindow();
    WindowRef mOtherSheet = DocumentWindow::NewWindow();
};

TEST_F(OMSheetDialogAttachmentTest, WhileASheetIsUpOnlyTheApplicationsCommandsAreEnabled)
{
    // Without this check a command that was never enabled would pass for one disabled by the
    // sheet.
    ASSERT_TRUE(Enabled(kWindowCommand));
    OMShowSheet(mSheet, mWindow);
    EXPECT_TRUE(IsWindowVisible(mSheet));
    EXPECT_FALSE(Enabled(kWindowCommand));
    EXPECT_TRUE(Enabled(kApplicationCommand));
    OMHideSheet(mSheet, mWindow);
    EXPECT_FALSE(IsWindowVisible(mSheet));
    EXPECT_TRUE(Enabled(kWindowCommand));
}

TEST_F(OMSheetDialogAttachmentTest, ASecondSheetTakesTheFirstDownAndOneHideEndsBoth)
{
    OMShowSheet(mSheet, mWindow);
    OMShowSheet(mOtherSheet, mWindow);
    EXPECT_FALSE(IsWindowVisible(mSheet));
    EXPECT_TRUE(IsWindowVisible(mOtherSheet));
    EXPECT_FALSE(Enabled(kWindowCommand));
    // Sheets are not counted: showing the second already took the first down, so a single hide
    // gives the window its commands back.
    OMHideSheet(mOtherSheet, mWindow);
    EXPECT_TRUE(Enabled(kWindowCommand));
}

TEST_F(OMSheetDialogAttachmentTest, AShownSheetGoesDownWithItsHolder)
{
    {
        // The sheet is up for the life of this object, and the end of the block takes it down,
        // whichever way the block is left.
        const OMShownSheet shown(mSheet, mWindow);
        EXPECT_FALSE(Enabled(kWindowCommand));
    }
    EXPECT_FALSE(IsWindowVisible(mSheet));
    EXPECT_TRUE(Enabled(kWindowCommand));
}

} // namespace
