/*
 * Checks the window of a text document: its toolbar, the state of its commands, the ruler's delay,
 * the find panel, the help menu and the highlighter. Commands are asked of and given to the
 * current target, as a menu would do, and keys are sent to the native window. Time comes from a
 * clock moved by hand, so delays are tested without waiting, but a timer acts only when the
 * program idles after the clock has moved. Programs the code would launch are recorded instead of
 * started.
 */
#include "Macintosh/documents/OMRTWindow.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-pane/OBFindDialog.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBHelpCommand.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBHighlighterColor.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Macintosh/app/OMHelpMenuAttachment.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/palettes/OMFindDialog.h"
#include "Macintosh/script-window/OMRuler.h"
#include "TxeText/Common/ruler/OBRulerObject.h"
#include "Macintosh/toolbars/OMHighlighterMenuToolbarItem.h"
#include "Macintosh/toolbars/OMWindowToolbarFactories.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCToolbar.h"
#include "platform/toolbox/LaunchServices.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Macintosh/MenusApp.h"
#include "tests/support/HandClockTest.h"
#include "tests/support/ProbingResponder.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The program as it starts, with a new text document in front and the hand clock running it.
class OMRTWindowTest : public HandClockTest {
protected:
    // The base class goes first, so that the hand clock is in place before the program starts. The
    // work is done here and not in a constructor because a failed assertion in SetUp keeps the
    // test body from running; the tests can therefore use mDocument without checking it.
    void SetUp() override
    {
        HandClockTest::SetUp();
        // Keeps each launch as the program's name followed by its arguments, all in one flat list,
        // and answers true without starting anything. It is set before the program is initialized,
        // so launches during start-up would be recorded too.
        SetLaunchRecorder([this](const std::string& program, const std::vector<std::string>& arguments) {
            mLaunched.push_back(program);
            mLaunched.insert(mLaunched.end(), arguments.begin(), arguments.end());
            return true;
        });
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
        mApp.ObeyCommand(kCmdNewText, nullptr);
        mApp.RunUntilIdle();
        // The loop does not stop at a match, so with several text documents the last in the list
        // is taken.
        for (OBDocument* document : OBDocument::GetDocumentList())
            if (auto* text = dynamic_cast<OMRTDocument*>(dynamic_cast<OMDocument*>(document->GetPlatformDocument())))
                mDocument = text;
        ASSERT_NE(mDocument, nullptr);
    }
    void TearDown() override
    {
        // The recorder holds a pointer to this fixture, so it is taken off before the fixture goes
        // away.
        SetLaunchRecorder({});
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    // The result of the cast is used unchecked: the document must be open and its window an
    // OMRTWindow.
    OMRTWindow& Window() const { return *dynamic_cast<OMRTWindow*>(mDocument->GetRTWindow()); }
    QWidget* Widget() const { return GetWindowWidget(Window().GetMacWindow()); }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(Widget()->windowHandle(), &press);
        mApp.RunUntilIdle();
    }
    // The target passes on what it does not handle itself, so this sees a command the text pane,
    // the window or the application enables. The flag starts false, and an unanswered command
    // counts as disabled.
    bool IsEnabled(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        LCommander::GetTarget()->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }
    // The clock is moved in one jump and the program idles afterwards. In the other order the
    // timers would still see the old time.
    void Idle(OBClock::Time by)
    {
        clock.Advance(by);
        mApp.RunUntilIdle();
    }
    double LeftMarker() const { return Window().GetRuler()->Marker(OBRulerMarginMarker::kLeft).Position(); }

    ProbingResponder mUser;
    MenusApp mApp;
    OMRTDocument* mDocument = nullptr;
    std::vector<std::string> mLaunched;
};

TEST_F(OMRTWindowTest, TheWindowHasTheTextToolbarAndShowToolbarHidesIt)
{
    OMCToolbar* toolbar = Window().GetToolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetIdentifier(), OMTextToolbarFactory::kToolbarIdentifier);
    // Compares the order of the items as well as their presence.
    EXPECT_EQ(toolbar->GetItemIdentifiers(), OMTextToolbarFactory().DefaultItems());
    ASSERT_TRUE(Window().IsToolbarVisible());
    EXPECT_TRUE(IsEnabled(kCmdShowToolbar));
    // The same command hides and shows, so it is sent twice to come back to the visible toolbar.
    LCommander::GetTarget()->ProcessCommand(kCmdShowToolbar);
    EXPECT_FALSE(Window().IsToolbarVisible());
    LCommander::GetTarget()->ProcessCommand(kCmdShowToolbar);
    EXPECT_TRUE(Window().IsToolbarVisible());
}

TEST_F(OMRTWindowTest, HeadersAndPageLayoutFollowTheLockAtTheNextUpdate)
{
    EXPECT_TRUE(IsEnabled(kCmdHeaderFooter));
    EXPECT_TRUE(IsEnabled(kCmdPageLayout));
    // No idle run stands between the lock and the questions: the state must be worked out from the
    // document each time it is asked for.
    mDocument->GetRTDocument()->SetLocked(true);
    EXPECT_FALSE(IsEnabled(kCmdHeaderFooter));
    EXPECT_FALSE(IsEnabled(kCmdPageLayout));
    mDocument->GetRTDocument()->SetLocked(false);
    EXPECT_TRUE(IsEnabled(kCmdHeaderFooter));
    EXPECT_TRUE(IsEnabled(kCmdPageLayout));
}

// The window's own timer runs in the application's idle time, so the clock is moved on and the application idles.
TEST_F(OMRTWindowTest, TheRulerCatchesUpWithTheCaretOnlyAfterHalfASecondWithoutKeys)
{
    OMTxeTextPP& pane = *Window().GetTextPane();
    OBTxeText& text = *pane.Text();
    text.InsertString("Indented\rPlain", gDocumentStartSpec);
    OBParagraphDesc indented;
    indented.SetLeftIndent(144);
    // The return in the inserted text splits it into two paragraphs. The range from 0 to 3 lies
    // within the first, so only "Indented" gets the indent and "Plain" keeps the default.
    text.SetParagraphDesc(indented, OBRangeSpec(0, 3));
    text.SetSelection(OBRangeSpec(text.TextLength()), 0);
    // A full second is well past the delay, so the ruler has settled on the plain paragraph before
    // its marker is read for comparison.
    Idle(1s);
    const double plain = LeftMarker();
    Press(Qt::Key_Up);
    EXPECT_EQ(LeftMarker(), plain);
    // 200 ms after the key the ruler must still show the old paragraph. The next 400 ms bring the
    // total to 600 ms, past the half second, and the marker moves.
    Idle(200ms);
    EXPECT_EQ(LeftMarker(), plain);
    Idle(400ms);
    EXPECT_NE(LeftMarker(), plain);
}

TEST_F(OMRTWindowTest, FindKeysOpenTheFindPanel)
{
    auto* panel = dynamic_cast<OMFindDialog*>(OBFindDialog::Instance());
    ASSERT_NE(panel, nullptr);
    // The panel is a single shared instance, so it is checked to be hidden before the key is sent.
    ASSERT_FALSE(panel->IsVisible());
    Press(Qt::Key_F, Qt::ControlModifier, "\x06");
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(OMRTWindowTest, TheHelpMenuEndsTheBarAndItsGuideItemAndTheHelpCommandOpenTheGuide)
{
    const std::vector<MenuRef>& menus = mApp.GetMenuBar().GetMenus();
    ASSERT_FALSE(menus.empty());
    MenuRef help = menus.back();
    CFStringRef first = nullptr;
    // Menu items are counted from 1, so this is the top item. The call makes a new string that
    // belongs to the caller.
    CopyMenuItemTextAsCFString(help, 1, &first);
    EXPECT_EQ(OMCString(first, true).ToStdString(), OMHelpMenuAttachment::kGuideItemText);
    MenuCommand command = 0;
    GetMenuItemCommandID(help, 2, &command);
    EXPECT_EQ(command, 1650u);
    // The guide is opened by two roads, the menu item and then the command. Each records the
    // program and the path, which gives the four entries expected below.
    ChooseMenuItem(help, 1);
    mApp.ProcessCommand(kCmdHelp);
    const std::string guide = OBHelpCommand().GuidePath();
    EXPECT_EQ(mLaunched, (std::vector<std::string>{"xdg-open", guide, "xdg-open", guide}));
}

TEST_F(OMRTWindowTest, TheFirstHighlighterTakesItsFirstPenAndItsIconIsPaintedInTheCurrentColour)
{
    OMCToolbar& toolbar = *Window().GetToolbar();
    // Leaves the highlighter as the only item, so that the front of the list is sure to be it.
    toolbar.SetItems({"com.ombrel.toolbar.highlighter"});
    Window().UpdateToolbarItemStates();
    auto* highlighter = dynamic_cast<OMHighlighterMenuToolbarItem*>(&toolbar.GetItems().front().GetImp());
    ASSERT_NE(highlighter, nullptr);
    const OBColor yellow = OBHighlighterColor(FourCC("HtBy"));
    EXPECT_EQ(mApp.GetHighlightColor(), yellow);
    MenuRef menu = highlighter->CopyMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(IsMenuItemChecked(menu, 3));
    // The last item is looked at too, to see that the check mark is on the current pen and not on
    // whatever the menu holds.
    EXPECT_FALSE(IsMenuItemChecked(menu, CountMenuItems(menu)));
    // Both the copied menu and the created image below belong to the caller and are released here.
    ReleaseMenu(menu);
    CGImageRef icon = highlighter->CreateIconImage();
    ASSERT_NE(icon, nullptr);
    // Samples one pixel inside the icon, where the pen's colour must appear as full yellow in
    // 8-bit channels.
    EXPECT_EQ(CGImageGetQImage(icon).pixelColor(8, 8), QColor(255, 255, 0));
    CGImageRelease(icon);
}

} // namespace
