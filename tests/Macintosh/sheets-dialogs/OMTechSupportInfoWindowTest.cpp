// The technical support window as command 1776 opens it: the version, the help tags of its buttons, and what each
// button opens or tells.
#include "tests/support/TestPaths.h"
#include "Macintosh/sheets-dialogs/OMTechSupportInfoWindow.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Macintosh/controls/CHelpTagAttachment.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/toolbox/LaunchServices.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/CommandEnabled.h"
#include "tests/support/ScriptedResponder.h"

#include <QJsonDocument>
#include <QApplication>
#include <QJsonObject>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// A file that cannot be read, or a key that is absent, yields an empty string and not an error.
std::string InstalledInfo(const char* key)
{
    std::ifstream file(TestPaths::DataFolder() + "/../../resources/Info.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object()[key].toString().toStdString();
}

bool ShowsWhatsThis()
{
    // The popup's class is private to Qt, so it can only be recognised by its class name among the
    // top-level widgets.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QWhatsThat"))
            return true;
    return false;
}

class OMTechSupportInfoWindowTest : public ::testing::Test {
protected:
    // The dialog classes must be registered before the window is opened. The recorder stands in
    // for launching programs: it appends the program and then its arguments to one flat list, and
    // returns true so that the caller takes the launch as done.
    void SetUp() override
    {
        RegisterDialogClasses();
        SetLaunchRecorder([this](const std::string& program, const std::vector<std::string>& arguments) {
            mLaunched.push_back(program);
            mLaunched.insert(mLaunched.end(), arguments.begin(), arguments.end());
            return true;
        });
        OMTechSupportInfoWindow::Open();
        mWindow = OMTechSupportInfoWindow::Get();
        ASSERT_NE(mWindow, nullptr);
    }
    void TearDown() override
    {
        // The window may already be closed by the test, so it is asked for again instead of going
        // through mWindow. The loop then runs out what closing left queued, and the recorder is
        // replaced because it captures this fixture.
        if (OMTechSupportInfoWindow::Get() != nullptr)
            OMTechSupportInfoWindow::Get()->DoClose();
        RunLoop::Instance().RunUntilIdle();
        SetLaunchRecorder({});
    }

    LControlPane& Pane(PaneIDT id) const { return dynamic_cast<LControlPane&>(*mWindow->FindPaneByID(id)); }
    void Press(PaneIDT id) const { Pane(id).SimulateHotSpotClick(); }

    ScriptedResponder mResponder;
    LApplication mApp;
    // Not owned, and no longer usable once a test has closed the window.
    OMTechSupportInfoWindow* mWindow = nullptr;
    std::vector<std::string> mLaunched;
};

TEST_F(OMTechSupportInfoWindowTest, ShowsTheInstalledVersionAndOpensOnlyOnce)
{
    EXPECT_EQ(Pane(OMTechSupportInfoWindow::kVersionID).GetDescriptor(), InstalledInfo("CFBundleVersion"));
    // A second Open must come back with the same window and not build another.
    OMTechSupportInfoWindow::Open();
    EXPECT_EQ(OMTechSupportInfoWindow::Get(), mWindow);
}

TEST_F(OMTechSupportInfoWindowTest, TheButtonsOpenTheSupportAndHelpPages)
{
    const std::string host = "https://" + InstalledInfo("OBWebSiteHost");
    Press(FourCC("SPRT"));
    EXPECT_EQ(mLaunched, (std::vector<std::string>{"xdg-open", host + "/support/"}));
    // The recorder appends, so the first button's entry has to go before the second is checked.
    mLaunched.clear();
    Press(FourCC("EMAL"));
    EXPECT_EQ(mLaunched, (std::vector<std::string>{"xdg-open", host + "/help"}));
}

TEST_F(OMTechSupportInfoWindowTest, TheComputersNoteNamesTheVersionsAndSystemEachPress)
{
    // One answer for each press, queued beforehand, because each press asks its alert anew.
    mResponder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kOK);
    Press(FourCC("INFO"));
    Press(FourCC("INFO"));
    ASSERT_EQ(mResponder.Asked().size(), 2u);
    const std::string note = mResponder.LastAsked().mExplanation;
    EXPECT_NE(note.find(InstalledInfo("CFBundleGetInfoString")), std::string::npos) << note;
    // The leading line break pins the entry to the start of its own line, so the same words inside
    // another line would not satisfy the check.
    EXPECT_NE(note.find("\nQt 6."), std::string::npos) << note;
    EXPECT_NE(note.find("\nLinux "), std::string::npos) << note;
    EXPECT_TRUE(mLaunched.empty());
}

TEST_F(OMTechSupportInfoWindowTest, WhileItIsTheTargetOnlyAboutIsEnabled)
{
    // The comparison on the right is the expected state: true for About and false for the other
    // three commands.
    for (const CommandT command : {kCmdAbout, kCmdNew, kCmdSave, kCmdTechSupport})
        EXPECT_EQ(IsCommandEnabled(*mWindow, command), command == kCmdAbout) << command;
}

TEST_F(OMTechSupportInfoWindowTest, HelpTagsShowTheMainTextAndKeepTheExtendedOneForWhatsThis)
{
    const QWidget* info = Pane(FourCC("INFO")).GetWidget();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->toolTip().toStdString(), "Shows what this computer runs.");
    EXPECT_EQ(info->whatsThis().toStdString(),
              "The program's version, the toolkit's, the kernel and the system's name, to copy into a request for help.");
    EXPECT_EQ(Pane(FourCC("SPRT")).GetWidget()->toolTip().toStdString(), "Opens the support page in your web browser.");
    EXPECT_EQ(Pane(FourCC("SPRT")).GetWidget()->whatsThis().toStdString(), "");
    // The user asks for it with Shift-F1 on the button.
    QKeyEvent askMore(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
    // sendEvent needs a non-const receiver, while the pointer above is const because the rest only
    // reads from it.
    QApplication::sendEvent(const_cast<QWidget*>(info), &askMore);
    EXPECT_TRUE(askMore.isAccepted());
    EXPECT_TRUE(ShowsWhatsThis());
    // Closes the popup, which would otherwise still be a visible top-level widget for later
    // checks.
    QWhatsThis::hideText();

    // Each text stands alone: an empty main text shows no tag but keeps the extended one.
    LControlPane& ok = Pane(900);
    EXPECT_EQ(ok.GetWidget()->toolTip().toStdString(), "");
    // The attachment is run by hand with the drawing message, which is when it puts its texts on
    // the pane's widget. The byte 8E comes out as an accented e, so the texts are converted from
    // Mac Roman on the way to Qt.
    CHelpTagAttachment("", "Caf\x8E", 1).Execute(msg_DrawOrPrint, &ok);
    EXPECT_EQ(ok.GetWidget()->toolTip().toStdString(), "");
    EXPECT_EQ(ok.GetWidget()->whatsThis().toStdString(), "Caf\u00E9");
}

TEST_F(OMTechSupportInfoWindowTest, OKClosesTheWindow)
{
    Press(900);
    // The window is gone from Get() as soon as the press returns; the loop below only finishes
    // what closing left queued.
    EXPECT_EQ(OMTechSupportInfoWindow::Get(), nullptr);
    RunLoop::Instance().RunUntilIdle();
}

} // namespace
