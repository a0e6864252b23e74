/*
 * Drives the application as a user does, through menus, keys and the mouse, and checks the
 * windows, documents, files and undo names that result. The fixture starts the program and runs
 * its loop dry, so a test begins with the untitled start-up script in front. Questions the program
 * would put to the user are answered beforehand through a ScriptedResponder, and tests count what
 * was asked to show that nothing more came up. Commands can leave work for the loop, so a
 * RunUntilIdle usually stands between an action and its check. Preferences and the recent files
 * outlive a single test, so tests that change them put them back or clear them first.
 */
#include "tests/support/TestPaths.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "TxeText/Common/commands/OBTxeCommandFactory.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LWindow.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/app/OMNewDocDialog.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/app/OMTemplateControl.h"
#include "Macintosh/app/OMTemplateControlTable.h"
#include "Macintosh/app/OMTemplateDataBrowser.h"
#include "Macintosh/palettes/OMFindDialog.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "tests/Macintosh/MenusApp.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/documents/OMTextView.h"
#include "Common/split-view/OBSplitViewState.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/qt-hosts/QtUserInteraction.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/support/PostCount.h"
#include "platform/toolbox/AppleEvents.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/ShownTitle.h"
#include "tests/support/TestDocument.h"
#include "tests/support/WindowMenuItem.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

namespace {

// An application started as the program starts it: its menus, the start window, and the untitled
// document of the launch.
class OMWindowMenusTest : public ::testing::Test {
protected:
    OMWindowMenusTest()
    {
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
    }
    ~OMWindowMenusTest() override
    {
        // No window a test left open is taken for one of the next test's.
        const std::vector<LCommander*> commanders = mApp.GetSubCommanders();
        // The loop walks a copy of the list, since closing a document takes it out of the
        // application's chain while the loop is still running.
        for (LCommander* commander : commanders)
            if (auto* document = dynamic_cast<OMDocument*>(commander))
                document->DoClose();
        // The state changes before the last run of the loop, so work still queued meets an
        // application that is already quitting.
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    // The one shown window of the program with that title, or null.
    static QWidget* ShownWindow(const QString& title)
    {
        // Widgets without a toolbox window behind them, such as Qt's own popups, are passed over.
        // The search goes on after a match so that a second window of the same title is reported
        // as a failure; the later one is then returned.
        QWidget* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && GetWindowFromWidget(widget) && ShownTitle(*widget) == title) {
                EXPECT_EQ(found, nullptr) << "two windows titled " << title.toStdString();
                found = widget;
            }
        return found;
    }

    static QAction* Item(QWidget* window, const QString& menuTitle, const QString& itemText)
    {
        return WindowMenuItem(window, menuTitle, itemText);
    }

    static void Choose(QWidget* window, const QString& menuTitle, const QString& itemText)
    {
        // These assertions leave only this function. For a missing or disabled item the failure is
        // recorded and nothing is triggered, but the calling test goes on.
        QAction* item = Item(window, menuTitle, itemText);
        ASSERT_TRUE(item) << itemText.toStdString();
        ASSERT_TRUE(item->isEnabled()) << itemText.toStdString();
        item->trigger();
    }

    static void Type(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        // The press goes to the QWindow behind the widget, so the window itself passes it to
        // whatever takes its keys. It is handled before sendEvent returns; work it queues still
        // needs the loop.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window->windowHandle(), &press);
    }

    // The pane of a new script's window, which is in front; null when there is none.
    OMScriptDisplay* NewScriptPane()
    {
        // New leaves the new window's pane as the command target, so the target is the pane wanted
        // here. The cast gives null if something else has taken the target, and callers assert on
        // that before going on.
        mApp.ObeyCommand(kCmdNew, nullptr);
        mApp.RunUntilIdle();
        return dynamic_cast<OMScriptDisplay*>(LCommander::GetTarget());
    }

    // Owned by the application's commander chain; closing deletes it.
    TestDocument* ModifiedDocument(const std::string& text)
    {
        auto* document = new TestDocument(&mApp);
        EXPECT_TRUE(document->Open({}, true));
        document->Type(text);
        return document;
    }

    MenusApp mApp;
};

TEST_F(OMWindowMenusTest, EachDocumentWindowHasTheMenuBarAndItsCloseClosesThatWindow)
{
    TestDocument* first = ModifiedDocument("FADE IN:");
    TestDocument* second = ModifiedDocument("INT. HOUSE");
    QWidget* secondWindow = GetWindowWidget(second->GetOMWindow()->GetMacWindow());
    QStringList titles;
    for (const QAction* menu : secondWindow->findChild<QMenuBar*>()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"Ombrel", "File", "Edit", "View", "Font", "Size", "Format", "Elements", "Script",
                                   "Reports", "Window", "Help"}));

    // The first window is in front; the second window's own menu still acts on the second.
    first->GetOMWindow()->Select();
    const std::string secondName = second->GetName();
    ScriptedResponder responder;
    // The two answers serve the two Close commands in order: kCancel keeps the window, kOther lets
    // it close with its changes unsaved.
    responder.Then(OBQuestion::Kind::SaveChanges, OBAnswer::kCancel).Then(OBQuestion::Kind::SaveChanges, OBAnswer::kOther);
    Choose(secondWindow, "File", "Close");
    ASSERT_EQ(responder.Asked().size(), 1u);
    // Asking about the second document by name shows that the menu worked on its own window,
    // although the first was in front.
    EXPECT_EQ(responder.LastAsked().mText, secondName);
    EXPECT_TRUE(responder.LastAsked().mClosing);
    EXPECT_TRUE(secondWindow->isVisible());
    Choose(secondWindow, "File", "Close");
    mApp.RunUntilIdle();
    // Looked up by title, since the widget behind secondWindow may have been deleted by the close.
    EXPECT_FALSE(ShownWindow(QString::fromStdString(secondName)));
    EXPECT_TRUE(first->GetOMWindow()->IsVisible());
}

TEST_F(OMWindowMenusTest, FileEndsWithQuitAndFontNamesTakeTheirOwnFaceOnlyWhenThePreferenceAsks)
{
    const auto menu = [](QWidget* window, const QString& title) -> QMenu* {
        for (QAction* action : window->findChild<QMenuBar*>()->actions())
            if (action->menu() && action->menu()->title() == title)
                return action->menu();
        return nullptr;
    };
    OBAppPrefs& prefs = OBAppPrefs::Instance();
    // The preference belongs to the whole program, so its value is kept and put back after the
    // loop.
    const bool kept = prefs.mWysiwygFontMenu;
    for (const bool ownFace : {false, true}) {
        prefs.mWysiwygFontMenu = ownFace;
        // A new document is made after each change of the preference, so its Font menu is built
        // under the value being tested.
        QWidget* window = GetWindowWidget(ModifiedDocument("FADE IN:")->GetOMWindow()->GetMacWindow());
        QMenu* file = menu(window, "File");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->actions().back()->text(), "Quit");
        EXPECT_EQ(file->actions().back()->shortcut(), QKeySequence("Ctrl+Q"));
        QMenu* fonts = menu(window, "Font");
        ASSERT_TRUE(fonts);
        for (const QAction* item : fonts->actions()) {
            // The family the application itself uses is left out: its item shows that face
            // whatever the preference says, so it would fail the round in which names are not to
            // take their own face.
            if (item->text() != QApplication::font().family()) {
                EXPECT_EQ(item->font().family() == item->text(), ownFace) << item->text().toStdString();
            }
        }
    }
    prefs.mWysiwygFontMenu = kept;
}

TEST_F(OMWindowMenusTest, WithTheLastDocumentClosedTheStartWindowHoldsTheMenusAndClosingItQuits)
{
    QWidget* untitled = ShownWindow("Untitled Document");
    ASSERT_TRUE(untitled);
    EXPECT_FALSE(ShownWindow("Ombrel"));
    // The start-up script has not been typed in, so it closes without a question; no responder is
    // in place here to answer one.
    Choose(untitled, "File", "Close");
    mApp.RunUntilIdle();
    EXPECT_FALSE(ShownWindow("Untitled Document"));
    QWidget* start = ShownWindow("Ombrel");
    ASSERT_TRUE(start);
    EXPECT_TRUE(Item(start, "File", "Open…")->isEnabled());
    EXPECT_TRUE(Item(start, "File", "Quit")->isEnabled());

    Choose(start, "File", "New");
    mApp.RunUntilIdle();
    ASSERT_TRUE(ShownWindow("Untitled Document"));
    EXPECT_FALSE(ShownWindow("Ombrel"));

    // The close box closes as Close does.
    ShownWindow("Untitled Document")->close();
    mApp.RunUntilIdle();
    ASSERT_TRUE(ShownWindow("Ombrel"));
    // Given no answers, since closing the start window is expected to ask nothing on the way to
    // quitting.
    const ScriptedResponder noQuestion;
    ShownWindow("Ombrel")->close();
    EXPECT_TRUE(mApp.IsQuitting());
}

TEST_F(OMWindowMenusTest, NewWindowsAreNumberedAndCascadeOnTheScreen)
{
    // The untouched start-up document gives way to the first new one, which takes its name.
    const QPointer<QWidget> startUp = ShownWindow("Untitled Document");
    mApp.ObeyCommand(kCmdNew, nullptr);
    // The QPointer turns null if the window is deleted, so both outcomes count as giving way: a
    // window destroyed and one only hidden.
    EXPECT_TRUE(startUp.isNull() || !startUp->isVisible());
    EXPECT_TRUE(ShownWindow("Untitled Document"));
    EXPECT_FALSE(ShownWindow("Untitled Document 2"));
    // With the first New in the start-up script's place, these two add numbers 2 and 3.
    mApp.ObeyCommand(kCmdNew, nullptr);
    mApp.ObeyCommand(kCmdNew, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A set keeps equal corners once, so three windows give three entries only if no two of them
    // open at the same place.
    std::set<std::pair<int, int>> places;
    for (const char* title : {"Untitled Document", "Untitled Document 2", "Untitled Document 3"}) {
        const QWidget* window = ShownWindow(title);
        ASSERT_TRUE(window) << title;
        places.insert({window->geometry().x(), window->geometry().y()});
        EXPECT_TRUE(screen.contains(window->geometry().topLeft())) << title;
    }
    EXPECT_EQ(places.size(), 3u);

    // A closed window's number is free for the next.
    Choose(ShownWindow("Untitled Document 2"), "File", "Close");
    mApp.ObeyCommand(kCmdNew, nullptr);
    EXPECT_TRUE(ShownWindow("Untitled Document 2"));
}

TEST_F(OMWindowMenusTest, ScriptsOpenedOneAfterAnotherCascadeAsNewOnesDo)
{
    const TemporaryFolder temporary;
    std::string files;
    // The three paths go into one text, a line for each, and so reach the program in a single
    // event as files opened together do.
    for (const char* name : {"Field.obx", "Barn.obx", "Shed.obx"})
        files += temporary.Write(name, "<Ombrel Version=\"1\" DocumentType=\"Script\" Template=\"No\"><Content>"
                                       "<Paragraph Type=\"Action\"><Text>Birds.</Text></Paragraph></Content></Ombrel>") +
                 "\n";
    AppleEventReply reply;
    // HandleAppleEvent returns the work still to be done, and the second pair of parentheses runs
    // it. Without that call the event would be answered but no file opened.
    mApp.HandleAppleEvent({kCoreEventClass, kAEOpenDocuments, {typeText, files}}, reply)();
    mApp.RunUntilIdle();
    std::set<std::pair<int, int>> places;
    for (const char* title : {"Field.obx", "Barn.obx", "Shed.obx"}) {
        const QWidget* window = ShownWindow(title);
        ASSERT_TRUE(window) << title;
        places.insert({window->geometry().x(), window->geometry().y()});
    }
    EXPECT_EQ(places.size(), 3u);
}

TEST_F(OMWindowMenusTest, TheWindowMenuListsTheOpenWindowsAndBringsTheChosenOneForward)
{
    // The first New takes over the start-up script's place and title and the second gets number 2,
    // so two document windows are open and the newer one is in front.
    mApp.ObeyCommand(kCmdNew, nullptr);
    mApp.ObeyCommand(kCmdNew, nullptr);
    QWidget* first = ShownWindow("Untitled Document");
    QWidget* second = ShownWindow("Untitled Document 2");
    ASSERT_TRUE(first && second);
    QAction* self = Item(second, "Window", "Untitled Document 2");
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->isChecked());
    // The start window is not among the windows listed, so a document's Window menu has no item
    // with its title.
    EXPECT_FALSE(Item(second, "Window", "Ombrel"));
    Choose(second, "Window", "Untitled Document");
    // The toolbox window list runs from front to back, so its head is the window in front.
    EXPECT_EQ(GetWindowList(), GetWindowFromWidget(first));
}

TEST_F(OMWindowMenusTest, TheDisplayManagerInstalledAtStartUpAnswersForTheDocumentInFront)
{
    ASSERT_NE(OBDisplayMgr::Instance(), nullptr);
    // Counting starts before the first New, so that the changes both commands bring fall within
    // it. How many there are is left open; one is enough.
    const PostCount changes(OMDocument::kActiveDocumentChanged, nullptr);
    mApp.ObeyCommand(kCmdNew, nullptr);
    mApp.ObeyCommand(kCmdNew, nullptr);
    QWidget* second = ShownWindow("Untitled Document 2");
    ASSERT_TRUE(second);
    // Goes from the Qt widget by way of its toolbox window to the program's window object, whose
    // document is then compared by address with the manager's answer.
    const auto* front = dynamic_cast<OMDocumentWindow*>(LWindow::FetchWindowObject(GetWindowFromWidget(second)));
    ASSERT_TRUE(front);
    EXPECT_EQ(OBDisplayMgr::Instance()->GetActiveDocument(), front->GetDocument());
    EXPECT_GT(changes.count, 0);
}

TEST_F(OMWindowMenusTest, ADocumentWindowShowsWhetherItsDocumentHasUnsavedChanges)
{
    TestDocument* document = ModifiedDocument("FADE IN:");
    const WindowRef window = document->GetOMWindow()->GetMacWindow();
    // The state is kept in two places, the toolbox window and the Qt widget, and both have to
    // agree with the document.
    EXPECT_TRUE(IsWindowModified(window));
    EXPECT_TRUE(GetWindowWidget(window)->isWindowModified());
    document->SetModified(false);
    EXPECT_FALSE(GetWindowWidget(window)->isWindowModified());
}

TEST_F(OMWindowMenusTest, NewMakesAnUntitledScriptFromTheInstalledStationeryWhileItOpens)
{
    OBAppPrefs& prefs = OBAppPrefs::Instance();
    const OBFileSpec installed = prefs.mDefaultStationery;
    ASSERT_EQ(installed.GetName(), "Screenplay.obxt");
    // Looks the script up anew at each call, as the last in the document list. New replaces the
    // document during this test, so a pointer kept from before could refer to one that is gone.
    const auto frontScript = [] {
        return dynamic_cast<OMSPDocument*>(OBDocument::GetDocumentList().back()->GetPlatformDocument());
    };
    ASSERT_TRUE(frontScript());
    // The text typed here marks the stationery: finding it in the new script shows that New read
    // this file and not the installed one.
    frontScript()->GetSPDocument()->GetSPText()->TypeText("FADE IN:");
    // The program is idle between a user's typing and a menu choice.
    mApp.RunUntilIdle();
    const TemporaryFolder temporary;
    const std::string stationery = temporary.Path() + "Sitcom.obxt";
    frontScript()->WriteSafely(OBFileSpec(stationery));

    // The start-up script, saved and so untouched, gives its place to the new one.
    prefs.mDefaultStationery = OBFileSpec(stationery);
    Choose(ShownWindow("Untitled Document"), "File", "New");
    mApp.RunUntilIdle();
    // One document in the list means the new script replaced the old one instead of joining it.
    ASSERT_EQ(OBDocument::GetDocumentList().size(), 1u);
    QWidget* made = ShownWindow("Untitled Document");
    ASSERT_TRUE(made);
    EXPECT_EQ(frontScript()->GetSPDocument()->GetSPText()->GetText(gDocumentRangeSpec, false, false), "FADE IN:");
    // The new script takes its content from the stationery but is not tied to that file, so saving
    // it cannot go straight over the stationery.
    EXPECT_FALSE(frontScript()->IsSpecified());

    // Stationery that does not read is refused with one alert, and nothing else changes.
    prefs.mDefaultStationery = OBFileSpec(temporary.Write("Broken.obxt", "not a script"));
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Choose(made, "File", "New");
    mApp.RunUntilIdle();
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(OBDocument::GetDocumentList().size(), 1u);
    EXPECT_TRUE(ShownWindow("Untitled Document"));
    prefs.mDefaultStationery = installed;
}

TEST_F(OMWindowMenusTest, NewWithDotsOpensTheChosenTemplateUntitledAndMakesItTheDefault)
{
    OBAppPrefs& prefs = OBAppPrefs::Instance();
    const OBFileSpec installed = prefs.mDefaultStationery;
    ASSERT_TRUE(installed.Exists());
    // Emptied first, so that a stationery that exists afterwards can only have been set by the
    // choice in the dialog.
    prefs.mDefaultStationery = OBFileSpec();
    ScriptedResponder responder;
    responder.ThenDialog({ScriptedResponder::DialogStep().Look([](const OBModalDialog& dialog) {
        // The step is handed the dialog as const, for looking at; this one also picks a row in it,
        // so the constness is cast away.
        auto& newDoc = const_cast<OMNewDocDialog&>(dynamic_cast<const OMNewDocDialog&>(dialog));
        ASSERT_TRUE(newDoc.GetControls().GetSelected());
        EXPECT_EQ(newDoc.GetControls().GetSelected()->GetName(), "Scripts");
        newDoc.GetBrowser().SelectItem(newDoc.GetBrowser().ItemAtRow(1));
    })});
    Choose(ShownWindow("Untitled Document"), "File", "New\u2026");
    mApp.RunUntilIdle();
    ASSERT_TRUE(prefs.mDefaultStationery.Exists());
    // Compares the files themselves, so two spellings of the same path count as equal.
    EXPECT_TRUE(std::filesystem::equivalent(prefs.mDefaultStationery.GetPath(), installed.GetPath()));
    // The untouched start-up script gave its place to the new one, untitled and tied to no file.
    ASSERT_EQ(OBDocument::GetDocumentList().size(), 1u);
    EXPECT_TRUE(ShownWindow("Untitled Document"));
    auto* made = dynamic_cast<OMSPDocument*>(OBDocument::GetDocumentList().back()->GetPlatformDocument());
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsSpecified());
    prefs.mDefaultStationery = installed;
}

// Export offers the script's exports; plain text, RTF and HTML are among the formats of Save As.
// A user's road through a script window: typing a scene, splitting it, typing in one panel while the other keeps its
// own selection, dragging the splitter, saving and reopening.
class ScriptWindowRoad {
public:
    // Keeps only a reference, so it must not be used once its window has closed. After reopening,
    // the test makes a second one for the new window.
    explicit ScriptWindowRoad(OMSPWindow& window) : mWindow(window) {}

    QWidget* Widget() const { return GetWindowWidget(mWindow.GetMacWindow()); }
    OMSplitView& Split() const { return *mWindow.GetSplitView(); }
    OBTextDisplay& Display(OBView* panel) const
    {
        return dynamic_cast<OBTextDisplay&>(*dynamic_cast<OMTextView&>(*panel).GetTextPane());
    }
    // The port lies below the menu bar.
    QPointF WidgetPoint(int h, int v) const { return QPointF(h, v + Widget()->height() - mWindow.GetFrame().Height()); }
    // Queued, so that a tracking loop started by a press receives it.
    void PostMouse(QEvent::Type type, int h, int v, Qt::MouseButtons buttons) const
    {
        // Widget and point are worked out now and copied into the queued call, so the event keeps
        // them after this function has returned. The port's offset is added on the way: in a
        // widget 622 high with a frame of 600, port row 10 becomes widget row 32.
        QWidget* widget = Widget();
        const QPointF local = WidgetPoint(h, v);
        QMetaObject::invokeMethod(
            widget,
            [=] {
                QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
                QApplication::sendEvent(widget, &event);
            },
            Qt::QueuedConnection);
    }
    void Press(int h, int v) const
    {
        const QPointF local = WidgetPoint(h, v);
        QMouseEvent press(QEvent::MouseButtonPress, local, Widget()->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // The press is sent directly and may start a tracking loop that does not return until the
        // button is released. The moves and the release therefore have to be queued with PostMouse
        // before Press is called.
        QApplication::sendEvent(Widget(), &press);
        RunLoop::Instance().RunUntilIdle();
    }
    void Type(const QString& letters) const
    {
        for (const QChar letter : letters) {
            // Qt numbers its letter keys by their capitals, so an a is sent as key 65 while its
            // text stays lower case. A return has a key code of its own.
            const int key = letter == '\r' ? int(Qt::Key_Return) : letter.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, letter);
            QApplication::sendEvent(Widget()->windowHandle(), &press);
        }
    }
    // Dark pixels of text inside the panel's pane, as the window shows it.
    int InkIn(OBView* panel) const
    {
        // Drawing first brings the port image up to date; without it the count could be of an
        // earlier picture.
        mWindow.DrawPanes();
        const QImage& port = GetWindowPortImage(mWindow.GetMacWindow());
        const Drawing::Rect frame = dynamic_cast<OMTextView&>(*panel).GetTextPane()->CalcPortFrameRect();
        int ink = 0;
        // A pixel counts when its grey value is under 0x60, or 96 of 255. Black text counts, while
        // a mid grey of 128 and the light edges of smoothed letters do not.
        for (int v = frame.top; v < frame.bottom; ++v)
            for (int h = frame.left; h < frame.right; ++h)
                ink += qGray(port.pixel(h, v)) < 0x60 ? 1 : 0;
        return ink;
    }

private:
    OMSPWindow& mWindow;
};

TEST_F(OMWindowMenusTest, AScriptTypedInTwoPanelsKeepsItsPanelsAndSplitterThroughSavingAndReopening)
{
    QWidget* shown = ShownWindow("Untitled Document");
    ASSERT_TRUE(shown);
    auto* scriptWindow = dynamic_cast<OMSPWindow*>(LWindow::FetchWindowObject(GetWindowFromWidget(shown)));
    ASSERT_TRUE(scriptWindow);
    const ScriptWindowRoad road(*scriptWindow);
    OBSPText& text = *scriptWindow->GetSPText();
    road.Type("int. house - day\rJohn waits.");
    mApp.RunUntilIdle();
    // The heading is 16 characters long, so the comparison begins at the return after it and
    // leaves the heading's letter case out.
    EXPECT_EQ(text.GetText(gDocumentRangeSpec, false, false).substr(16), "\rJohn waits.");
    EXPECT_EQ(text.ElementAt(OBRangeSpec(0)).GetName(), "Scene Heading");
    // The second paragraph starts at 17, so 18 lies inside it. Return after a scene heading has to
    // lead to an action.
    EXPECT_EQ(text.ElementAt(OBRangeSpec(18)).GetName(), "Action");

    Choose(shown, "View", "Split Horizontally");
    mApp.RunUntilIdle();
    OMSplitView& split = road.Split();
    ASSERT_EQ(split.GetSplitMode(), OBSplitView::kStacked);
    EXPECT_TRUE(Item(shown, "View", "Split Horizontally")->isChecked());
    OBView* first = split.GetFirstPanel();
    OBView* second = split.GetSecondPanel();
    ASSERT_EQ(second->GetPanelType(), OBView::kScriptPanel);

    // A click makes the second panel the one typed in; the first keeps its own caret at the end.
    const Drawing::Rect secondPane = dynamic_cast<OMTextView&>(*second).GetTextPane()->CalcPortFrameRect();
    // The release is queued before the press goes out, because the press can hold on to the mouse
    // until a release arrives.
    road.PostMouse(QEvent::MouseButtonRelease, secondPane.left + 40, secondPane.top + 40, Qt::NoButton);
    road.Press(secondPane.left + 40, secondPane.top + 40);
    ASSERT_EQ(split.GetActivePanel(), second);
    // Taken after the click and before the typing, so a move caused by text typed in the other
    // panel would show.
    const OBGenericRange<int> firstSelection = road.Display(first).GetSelectionPair();
    road.Type("DUSK ");
    mApp.RunUntilIdle();
    EXPECT_NE(text.GetText(gDocumentRangeSpec, false, false).find("DUSK"), std::string::npos);
    EXPECT_EQ(road.Display(first).GetSelectionPair(), firstSelection) << "the first panel keeps its own selection";
    EXPECT_NE(road.Display(second).GetSelectionPair(), firstSelection);

    // The band follows the mouse and stays where the last move put it.
    const int band = split.GetSplitterPosition();
    road.PostMouse(QEvent::MouseMove, 60, band + 80, Qt::LeftButton);
    road.PostMouse(QEvent::MouseButtonRelease, 60, band + 400, Qt::NoButton);
    // Pressed 3 below the band's top, with the move to band + 80 and the release at band + 400
    // already waiting. The band ends at band + 80: the release point does not count, and neither
    // do the 3 at which it was taken hold of.
    road.Press(60, band + 3);
    EXPECT_EQ(split.GetSplitterPosition(), band + 80);

    // The arrangement is copied out while the window exists, since the split view goes with the
    // window when it closes.
    const OBSplitViewState arranged(split);
    // Panels are counted from one in the saved state, so 2 is the second panel, the one clicked.
    EXPECT_EQ(arranged.GetActivePanel(), 2);
    const TemporaryFolder temporary;
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {temporary.Path() + "Road.obx"};
    chosen.mFilterIndex = 0;
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::SaveAs, chosen);
    Choose(shown, "File", "Save As…");
    mApp.RunUntilIdle();
    Choose(shown, "File", "Close");
    mApp.RunUntilIdle();
    // The panel of Save As is the only question: the script was just saved, so closing it asks
    // nothing.
    EXPECT_EQ(responder.Asked().size(), 1u);

    OMSPDocument* reopened = OMSPDocument::Make(&mApp, OBFileSpec(temporary.Path() + "Road.obx"));
    ASSERT_TRUE(reopened);
    mApp.RunUntilIdle();
    const ScriptWindowRoad again(*reopened->GetSPWindow());
    EXPECT_EQ(OBSplitViewState(again.Split()), arranged);
    // An equal state does not prove that anything is drawn, so the active panel of the reopened
    // window must also show dark pixels.
    EXPECT_GT(again.InkIn(again.Split().GetActivePanel()), 0);
}

TEST_F(OMWindowMenusTest, ExportAndSaveAsWriteTheScriptInTheFormatTheChosenNameSays)
{
    QWidget* window = ShownWindow("Untitled Document");
    ASSERT_TRUE(window);
    // Typing also marks the script as changed, which the check on IsModified in each round relies
    // on.
    for (const QChar letter : QString("int. attic - night\rDust falls."))
        Type(window, letter == '\r' ? int(Qt::Key_Return) : letter.toUpper().unicode(), Qt::NoModifier, letter);
    const TemporaryFolder temporary;
    struct Row {
        const char* item;
        const char* name;
        const char* begins;
        const char* holds;
        bool asksToSplit;
        // Save As saves in the kind chosen in its panel: the place of the format in the script's list.
        std::int32_t kind;
    };
    // The Export rows carry -1 as their kind, so the ending of the name has to settle the format.
    // An empty beginning fits any file, which leaves the plain text export to be judged by what it
    // holds.
    for (const Row& row : {Row{"Export…", "Attic.sex", "SSI*", "ATTIC", false, -1},
                           Row{"Export…", "Attic.txt", "", "Dust falls.", false, -1},
                           Row{"Save As…", "Attic.txt", "INT. ATTIC - NIGHT", "Dust falls.", false, 5},
                           Row{"Save As…", "Attic.rtf", "{\\rtf", "Dust falls.", false, 4},
                           Row{"Save As…", "Attic.html", "<", "Dust falls.", true, 7}}) {
        OBAnswer chosen;
        chosen.mChoice = OBAnswer::kOK;
        chosen.mPaths = {temporary.Path() + row.name};
        chosen.mFilterIndex = row.kind;
        // Made anew for each row, so the answers prepared for one row cannot be used up by
        // another.
        ScriptedResponder responder;
        responder.Then(OBQuestion::Kind::SaveAs, chosen);
        // Only the HTML row brings up an alert after its panel. It is answered with kCancel, and
        // the file must be written all the same.
        if (row.asksToSplit)
            responder.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
        Choose(window, "File", row.item);
        mApp.RunUntilIdle();
        const std::string exported = TemporaryFolder::Read(temporary.Path() + row.name);
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the file begins without looking through the rest of it.
        EXPECT_EQ(exported.rfind(row.begins, 0), 0u) << row.item << row.name << ": " << exported.substr(0, 40);
        EXPECT_NE(exported.find(row.holds), std::string::npos) << row.item << row.name;
        // A form that cannot hold the script leaves it unsaved, in its own window.
        EXPECT_TRUE(OBDocument::GetDocumentList().front()->IsModified()) << row.item << row.name;
        EXPECT_TRUE(ShownWindow("Untitled Document")) << row.item << row.name;
        // Two rows write Attic.txt. Removing the file after each makes sure the later row does not
        // read what the earlier one wrote.
        std::filesystem::remove(temporary.Path() + row.name);
    }
}

// Kept damaged files: a script cut short, bytes that are no script under a script's name, and a binary script
// whose first count runs past its end.
TEST_F(OMWindowMenusTest, DamagedFilesOpenedAreEachRefusedWithOneAlertAndTheOpenScriptGoesOn)
{
    QWidget* window = ShownWindow("Untitled Document");
    ASSERT_TRUE(window);
    // The typing makes the script a changed one, so it is not an untouched start-up document that
    // would give way to an opened file.
    for (const QChar letter : QString("int. cellar"))
        Type(window, letter.toUpper().unicode(), Qt::NoModifier, letter);
    // Kept to compare addresses at the end: the same document must still be there, not another
    // with the same title.
    OBDocument& open = *OBDocument::GetDocumentList().front();
    const std::string folder = TestPaths::DataFolder() + "/hostile/";
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    for (const char* name : {"Truncated.obx", "Garbage.obx", "BadCounts.obr"})
        chosen.mPaths.push_back(folder + name);
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::ChooseFiles, chosen)
        .Then(OBQuestion::Kind::Alert, OBAnswer::kOK)
        .Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Choose(window, "File", "Open…");
    mApp.RunUntilIdle();
    // The binary script is read and found damaged; the other two are no scripts this program reads, and one alert
    // names both.
    ASSERT_EQ(responder.Asked().size(), 3u);
    // The literal is split after \xD2 because a hex escape takes in each hex digit that follows
    // it, and the B and the a of the name would count as such. D2 and D3 are the curly quotes of
    // Mac Roman.
    EXPECT_EQ(responder.Asked()[1].mExplanation, "\xD2" "BadCounts.obr\xD3 Corrupted file");
    const std::string& listed = responder.Asked()[2].mExplanation;
    EXPECT_NE(listed.find("Truncated.obx"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Garbage.obx"), std::string::npos) << listed;
    ASSERT_EQ(OBDocument::GetDocumentList().size(), 1u);
    EXPECT_EQ(OBDocument::GetDocumentList().front(), &open);
    EXPECT_TRUE(open.IsModified());
    EXPECT_TRUE(ShownWindow("Untitled Document"));
}

// The items of File ▸ Open Recent as its menu shows them on opening, "(off)" after those that cannot be chosen.
QStringList RecentItems(QWidget* window)
{
    // A missing menu or submenu gives an empty list, which differs from the one placeholder item
    // of a menu that has no recent files.
    QStringList items;
    const QAction* recent = WindowMenuItem(window, "File", "Open Recent");
    if (!recent || !recent->menu())
        return items;
    // Qt emits this when a menu opens. The test never pops the menu up, so it emits the signal
    // itself to have the items brought up to date.
    emit recent->menu()->aboutToShow();
    // A separator reads "-"; one that carried a title would read longer, since the style draws its title.
    for (const QAction* item : recent->menu()->actions())
        items << (item->isSeparator() ? "-" + item->text() : item->text()) + (item->isEnabled() ? "" : " (off)");
    return items;
}

void ChooseRecent(QWidget* window, const QString& name)
{
    const QAction* recent = WindowMenuItem(window, "File", "Open Recent");
    ASSERT_TRUE(recent && recent->menu());
    emit recent->menu()->aboutToShow();
    // Returns at the first match, since triggering an item may change the menu being walked. A
    // disabled item of the right name does not count, so the placeholder of an empty list cannot
    // be chosen.
    for (QAction* item : recent->menu()->actions())
        if (item->text() == name && item->isEnabled())
            return item->trigger();
    FAIL() << name.toStdString();
}

bool IsFrontShown(QWidget* widget)
{
    // The list runs from front to back and hidden windows keep their place in it, so the first
    // visible one decides.
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window))
        if (IsWindowVisible(window))
            return window == GetWindowFromWidget(widget);
    return false;
}

TEST_F(OMWindowMenusTest, OpenRecentListsSavedFilesReopensThemAndForgetsOnesThatHaveGone)
{
    // Earlier tests of this program may have left files in the list.
    OMRecentOpenedMgr::Get()->Clear();
    // Put together the way RecentItems writes it: the string in parentheses, then the mark of an
    // item that cannot be chosen.
    const QString none = QString::fromStdString("(" + OBXMLStringMgr::Get().GetString("kNoneStr") + ") (off)");
    const QString clear = QString::fromStdString(OBXMLStringMgr::Get().GetString("kClearMenuTitle"));
    QWidget* untitled = ShownWindow("Untitled Document");
    ASSERT_TRUE(untitled);
    EXPECT_EQ(RecentItems(untitled), QStringList{none});

    const TemporaryFolder temporary;
    ScriptedResponder responder;
    // Each round saves the untitled script under one name and closes it, which puts that name in
    // the list.
    for (const char* name : {"Gone.obx", "Kept.obx"}) {
        OBAnswer chosen;
        chosen.mChoice = OBAnswer::kOK;
        chosen.mPaths = {temporary.Path() + name};
        responder.Then(OBQuestion::Kind::SaveAs, chosen);
        QWidget* window = ShownWindow("Untitled Document");
        ASSERT_TRUE(window);
        Choose(window, "File", "Save As…");
        mApp.RunUntilIdle();
        Choose(ShownWindow(name), "File", "Close");
        mApp.RunUntilIdle();
        // Closing the last document brings up the start window, and New is then chosen from its
        // menu so that the next round and the checks have a script window.
        if (!ShownWindow("Untitled Document"))
            Choose(ShownWindow("Ombrel"), "File", "New");
        mApp.RunUntilIdle();
    }
    untitled = ShownWindow("Untitled Document");
    ASSERT_TRUE(untitled);
    // The file saved last comes first, and a plain separator sets off the item that clears the
    // list.
    EXPECT_EQ(RecentItems(untitled), (QStringList{"Kept.obx", "Gone.obx", "-", clear}));

    ChooseRecent(untitled, "Kept.obx");
    mApp.RunUntilIdle();
    QWidget* kept = ShownWindow("Kept.obx");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(IsFrontShown(kept));
    // Already open: the one window comes forward, no second one.
    untitled->activateWindow();
    // The untitled window is brought forward in the toolbox's order as well as in Qt's. Otherwise
    // the saved script would be in front already, and choosing it would prove nothing.
    SelectWindow(GetWindowFromWidget(untitled));
    ChooseRecent(untitled, "Kept.obx");
    mApp.RunUntilIdle();
    EXPECT_EQ(ShownWindow("Kept.obx"), kept);
    EXPECT_TRUE(IsFrontShown(kept));

    // The file goes while its name is still listed. Choosing it then brings one alert, and only
    // that name leaves the list.
    std::filesystem::remove(temporary.Path() + "Gone.obx");
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    ChooseRecent(kept, "Gone.obx");
    mApp.RunUntilIdle();
    // Two Save As panels and the alert make three; opening and bringing forward Kept.obx asked
    // nothing.
    ASSERT_EQ(responder.Asked().size(), 3u);
    EXPECT_EQ(responder.LastAsked().mMessage, OBGetResString({"Ombrel", 77}));
    EXPECT_EQ(RecentItems(kept), (QStringList{"Kept.obx", "-", clear}));
    EXPECT_TRUE(ShownWindow("Kept.obx"));

    ChooseRecent(kept, clear);
    EXPECT_EQ(RecentItems(kept), QStringList{none});
}

// What a user does after a modal window: the window in front before takes its keys again.
class OMModalFocusTest : public OMWindowMenusTest {
protected:
    // The first new document takes the place of the start-up one and its name; the second is
    // "Untitled Document 2".
    OMModalFocusTest()
    {
        mApp.ObeyCommand(kCmdNew, nullptr);
        // Fetched only after the first New, because that command replaces the start-up window and
        // an earlier pointer would be to the wrong one.
        mUntitled = ShownWindow("Untitled Document");
        mApp.ObeyCommand(kCmdNew, nullptr);
        // The newer window is in front after the second New, so the first is brought back. A key
        // that later goes to the newer window would then show up as the wrong one closing.
        SelectWindow(GetWindowFromWidget(mUntitled));
        mApp.RunUntilIdle();
    }

    // The Close key reaches the window in front: the first untitled one, not the newer one.
    void ExpectCloseKeyClosesTheFirstWindow()
    {
        mApp.RunUntilIdle();
        EXPECT_EQ(QApplication::activeWindow(), mUntitled);
        // With Control a letter key carries the control character of its place in the alphabet: W
        // is the 23rd letter, hence 0x17.
        Type(mUntitled, Qt::Key_W, Qt::ControlModifier, "\x17");
        mApp.RunUntilIdle();
        EXPECT_FALSE(ShownWindow("Untitled Document"));
        EXPECT_TRUE(ShownWindow("Untitled Document 2"));
    }

    QWidget* mUntitled = nullptr;
};

TEST_F(OMModalFocusTest, TheAboutBoxClosesWithReturnOrEscapeAndGivesTheKeysBack)
{
    for (const auto& [key, text] : {std::pair{Qt::Key_Escape, "\x1b"}, std::pair{Qt::Key_Return, "\r"}}) {
        int shown = 0;
        // The command does not return until the box has closed, so the key has to come from a
        // timer that fires inside the box's own loop. The bindings key and text are copied into
        // captures of their own, since a structured binding cannot be captured by default in
        // C++17.
        const auto timer = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [&, key = key, text = text] {
            if (QWidget* about = ShownWindow("Ombrel"); about && about != mUntitled) {
                ++shown;
                Type(about, key, Qt::NoModifier, text);
            }
        });
        EXPECT_TRUE(mApp.ObeyCommand(kCmdAbout, nullptr));
        // Removed before the locals it refers to go out of scope, so it cannot fire later with a
        // dead reference to shown.
        Scheduler::Instance().Remove(timer);
        EXPECT_EQ(shown, 1) << text;
        mApp.RunUntilIdle();
        EXPECT_FALSE(ShownWindow("Ombrel")) << text;
    }
    ExpectCloseKeyClosesTheFirstWindow();
}

TEST_F(OMModalFocusTest, AnAlertGivesTheKeysBackWhenItCloses)
{
    // Brings up real Qt message boxes instead of prepared answers, so that the way the focus
    // really moves is tested.
    QtUserInteraction service;
    // Queued before the failing open, because that call waits in the alert. The shot then runs in
    // the alert's loop, where the box is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Ombrel");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    mApp.OpenDocumentSpec(OBFileSpec("/nowhere/Gone.obx"));
    ExpectCloseKeyClosesTheFirstWindow();
}

// What a format command may have changed over the selection.
struct Formats {
    OBFontDesc font;
    OBParagraphDesc paragraph;
};

// A text window in front, "Hello world" typed into it and the first word selected.
class OMFormatMenusTest : public OMWindowMenusTest {
protected:
    OMFormatMenusTest()
    {
        mApp.ObeyCommand(kCmdNewText, nullptr);
        mApp.RunUntilIdle();
        mPane = dynamic_cast<OMTxeTextPP*>(LCommander::GetTarget());
        // A constructor cannot fail a test by returning, so the members stay null here and the
        // tests that follow assert mPane before they use it.
        if (!mPane)
            return;
        mWindow = GetWindowWidget(mPane->GetWindow()->GetMacWindow());
        // The characters travel as the text of the event alone, with no key code, so none of them
        // can be taken for a command key.
        for (const char character : std::string("Hello world"))
            Type(mWindow, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
        Select(0, 5);
    }

    OBTxeText& Text() { return *mPane->Text(); }
    void Select(int start, int end) { Text().SetSelection(OBRangeSpec(start, end), 0); }
    // Reads the first word whatever is selected at the time.
    OBFontDesc Font() { return Text().GetFontDesc(OBRangeSpec(0, 5)); }
    std::string UndoName() { return Text().GetUndoMgr()->GetUndoText(); }

    // The item of a menu of the window's bar, or of a submenu of one ("Format", "Zoom", "150%"), its
    // status asked as when each menu opens.
    QAction* Item(const QStringList& path)
    {
        // The first two names are looked up in the window's bar, and each further name one submenu
        // deeper. For Format, Zoom, 150% the first step finds Zoom and the loop then opens its
        // submenu once to find 150%.
        QAction* found = OMWindowMenusTest::Item(mWindow, path[0], path[1]);
        for (qsizetype level = 2; found && level < path.size(); ++level) {
            QMenu* submenu = found->menu();
            // Cleared before the search, so a name that is missing at this level ends the loop
            // with null instead of the parent item.
            found = nullptr;
            if (!submenu)
                break;
            emit submenu->aboutToShow();
            for (QAction* item : submenu->actions())
                if (item->text() == path[level])
                    found = item;
        }
        return found;
    }

    void Choose(const QStringList& path)
    {
        QAction* item = Item(path);
        ASSERT_TRUE(item) << path.join('/').toStdString();
        ASSERT_TRUE(item->isEnabled()) << path.join('/').toStdString();
        item->trigger();
    }

    // Whether the menu of the window's bar opens, once the program has asked after a change.
    bool TitleEnabled(const QString& title)
    {
        // Titles are brought up to date when the program is idle and the flag says that something
        // has changed. Both are needed, since a change made directly in the text may not raise the
        // flag.
        LCommander::SetUpdateCommandStatus(true);
        mApp.RunUntilIdle();
        for (const QAction* menu : mWindow->findChild<QMenuBar*>()->actions())
            if (menu->text() == title)
                return menu->isEnabled();
        // A title that is not in the bar is a failure of its own; the false that follows only
        // gives the caller a value.
        ADD_FAILURE() << title.toStdString();
        return false;
    }

    OMTxeTextPP* mPane = nullptr;
    QWidget* mWindow = nullptr;
};

TEST_F(OMFormatMenusTest, TheFormatMenusActOnTheFrontTextAsOneNamedUndoStepEach)
{
    ASSERT_TRUE(mPane);
    ASSERT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "Hello world");
    // The text must not be in this family already, or the case would still count as applied after
    // its undo.
    const std::string family = Drawing::Font::InstalledFamilies().back();
    struct Case {
        QStringList item;
        std::string undoName;
        std::function<bool(const Formats&)> applied;
    };
    const Case cases[] = {
        {{"Format", "Bold"}, "Undo Style", [](const auto& f) { return f.font.HasStyles(OBFontStyle::Bold); }},
        {{"Font", QString::fromStdString(family)}, "Undo Font", [&](const auto& f) { return f.font.GetName() == family; }},
        {{"Size", "18"}, "Undo Size", [](const auto& f) { return f.font.GetSize() == 18; }},
        {{"Format", "Center"}, "Undo Alignment",
         [](const auto& f) { return f.paragraph.GetAlignment() == OBAlignment::Center; }},
        {{"Format", "Text Color", "Blue"}, "Undo Color",
         [](const auto& f) { return f.font.GetTextColor() == OBColor(0, 0, 0xD400); }},
    };
    // For each command the format has to be absent again after one Undo, which shows that the
    // choice made a single step and leaves the text as it was for the next case.
    for (const Case& each : cases) {
        const std::string name = each.item.join('/').toStdString();
        Choose(each.item);
        EXPECT_TRUE(each.applied({Font(), Text().GetParagraphDesc(gSelectionRangeSpec)})) << name;
        EXPECT_EQ(UndoName(), each.undoName) << name;
        mPane->ObeyCommand(kCmdUndo, nullptr);
        EXPECT_FALSE(each.applied({Font(), Text().GetParagraphDesc(gSelectionRangeSpec)})) << name;
    }
    Choose({"Format", "Zoom", "150%"});
    // The scale set for 150% is 1571 thousandths, not 1500, so it cannot be worked out from the
    // item's name alone.
    EXPECT_EQ(Text().ScaleThousandths(), 1571);
}

TEST_F(OMFormatMenusTest, TheMenusShowTheStateOfTheFrontTextsSelection)
{
    ASSERT_TRUE(mPane);
    // The formats are set on the text directly, without the menus, so the menus can only have
    // learnt of them by asking the selection.
    Text().SetFontDesc(OBFontDescAddStyle(OBFontStyle::Bold), OBRangeSpec(0, 5), false);
    Text().SetFontDesc(OBFontDescTextColor(OBColor(1, 2, 3)), OBRangeSpec(0, 5), false);
    Text().SetFontDesc(OBFontDescBackgroundColor(OMStandardColor(1)), OBRangeSpec(0, 5), false);
    const std::string font = Font().GetName();
    struct Case {
        QStringList item;
        bool enabled;
        bool checked;
    };
    const Case cases[] = {
        {{"Format", "Bold"}, true, true},
        {{"Format", "Italic"}, true, false},
        {{"Format", "Plain Text"}, true, false},
        {{"Format", "Align Left"}, true, true},
        {{"Format", "Center"}, true, false},
        {{"Format", "Single Space"}, true, true},
        {{"Format", "Change Case"}, true, false},
        {{"Font", QString::fromStdString(font)}, true, true},
        {{"Size", "12"}, true, true},
        {{"Size", "14"}, true, false},
        {{"Size", "Other…"}, true, false},
        // No listed colour is the text's, so the custom colour is marked.
        {{"Format", "Text Color", "Black"}, true, false},
        {{"Format", "Text Color", "Other…"}, true, true},
        {{"Format", "Highlight", "Yellow"}, true, true},
        {{"Format", "Highlight", "Other…"}, true, false},
        {{"Format", "Zoom", "100%"}, true, false},
    };
    // Both states are checked for each item: enabled alone would not tell the item that matches
    // the selection from its neighbours.
    for (const Case& each : cases) {
        const QAction* item = Item(each.item);
        ASSERT_TRUE(item) << each.item.join('/').toStdString();
        EXPECT_EQ(item->isEnabled(), each.enabled) << each.item.join('/').toStdString();
        EXPECT_EQ(item->isChecked(), each.checked) << each.item.join('/').toStdString();
    }
    // Sizes the selection's font draws from outlines show in outline.
    MenuRef sizes = mPane->GetWindow()->FetchMenu(OBFormatMenu::kSizes);
    EXPECT_EQ(GetItemStyle(sizes, 3), kMenuItemStyleOutline);

    // A caret in the plain word.
    Select(8, 8);
    // Offset 8 lies in the second word, which was not made bold. Change Case also goes off, as a
    // caret selects no letters to change.
    EXPECT_FALSE(Item({"Format", "Change Case"})->isEnabled());
    EXPECT_FALSE(Item({"Format", "Bold"})->isChecked());
}

TEST_F(OMFormatMenusTest, ALockedTextKeepsItsFormatCommandsDisabled)
{
    ASSERT_TRUE(mPane);
    // The value is 0 and the text still counts as locked, so it is having a document value at all
    // that locks it. The text keeps the address of this local, which is why null is set again
    // before the test ends.
    int lock = 0;
    Text().SetDocumentValue(&lock);
    for (const QStringList& item : {QStringList{"Format", "Bold"}, QStringList{"Format", "Center"},
                                    QStringList{"Format", "Double Space"}, QStringList{"Format", "Font…"},
                                    QStringList{"Format", "Change Case"}, QStringList{"Size", "Other…"}})
        EXPECT_FALSE(Item(item)->isEnabled()) << item.join('/').toStdString();
    EXPECT_TRUE(Item({"Format", "Show Invisibles"})->isEnabled());
    // The two titles differ: the Font menu cannot be opened at all, while Size still opens
    // although the item looked at in it is disabled.
    EXPECT_FALSE(TitleEnabled("Font"));
    EXPECT_TRUE(TitleEnabled("Size"));
    Text().SetDocumentValue(nullptr);
    EXPECT_TRUE(TitleEnabled("Font"));
}

TEST_F(OMFormatMenusTest, TheHighlighterAppliesThePenLastChosen)
{
    ASSERT_TRUE(mPane);
    const auto pen = static_cast<CommandT>(FourCC("HtRd"));
    ASSERT_TRUE(mPane->ObeyCommand(pen, nullptr));
    // Choosing a pen does two things, and this is the first: it highlights the selected word at
    // once. The second, being remembered, is tested on the other word.
    EXPECT_EQ(Font().GetBackgroundColor(), OMHighlightColor(static_cast<std::uint32_t>(pen)));

    Select(6, 11);
    ScriptedResponder responder;
    // The colour chooser is cancelled, so the second word gets no highlight and the pen remembered
    // from before stays the last one chosen.
    responder.Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel);
    ASSERT_TRUE(mPane->ObeyCommand(static_cast<CommandT>(FourCC("HlCs")), nullptr));
    EXPECT_NE(Text().GetFontDesc(OBRangeSpec(6, 11)).GetBackgroundColor(), OMHighlightColor(static_cast<std::uint32_t>(pen)));
    // This command names no colour of its own; the second word has to take that of the pen used on
    // the first.
    ASSERT_TRUE(mPane->ObeyCommand(static_cast<CommandT>(FourCC("Hlgt")), nullptr));
    EXPECT_EQ(Text().GetFontDesc(OBRangeSpec(6, 11)).GetBackgroundColor(), OMHighlightColor(static_cast<std::uint32_t>(pen)));
}

} // namespace

TEST_F(OMFormatMenusTest, TheEditMenuKeysCutUndoSelectAllAndPasteInTheFrontText)
{
    ASSERT_TRUE(mPane);
    const auto content = [&] { return Text().GetText(gDocumentRangeSpec, false, false); };
    // The typed characters are the control codes of the letters, by their place in the alphabet: A
    // is 01, V is 16, X is 18 and Z is 1A in hex.
    const auto press = [&](Qt::Key key, const char* typed) {
        Type(mWindow, key, Qt::ControlModifier, typed);
        mApp.RunUntilIdle();
    };
    press(Qt::Key_X, "\x18");
    // Only the five letters were selected, yet the space after them goes too, so the text does not
    // start with a blank. Undo brings back word and space together.
    EXPECT_EQ(content(), "world");
    EXPECT_FALSE(Item({"Edit", "Cut"})->isEnabled()) << "nothing is selected";
    press(Qt::Key_Z, "\x1a");
    EXPECT_EQ(content(), "Hello world");
    press(Qt::Key_A, "\x01");
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{0, 11}));
    press(Qt::Key_V, "\x16");
    // Everything is selected, so the paste replaces the whole text with the word cut before. The
    // space that was taken out with it does not come back.
    EXPECT_EQ(content(), "Hello");
}

TEST_F(OMWindowMenusTest, TheEditMenuCopiesFromANewScriptsWindow)
{
    OMScriptDisplay* pane = NewScriptPane();
    ASSERT_TRUE(pane);
    QWidget* window = GetWindowWidget(pane->GetWindow()->GetMacWindow());
    for (const char character : std::string("INT. HOUSE"))
        Type(window, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
    // Select All has to come before Copy: after the typing there is only a caret, and nothing
    // would be selected to copy.
    Type(window, Qt::Key_A, Qt::ControlModifier, "\x01");
    Type(window, Qt::Key_C, Qt::ControlModifier, "\x03");
    mApp.RunUntilIdle();
    EXPECT_EQ(OBClipboard::GetText(), "INT. HOUSE");
}

TEST_F(OMWindowMenusTest, AKeyOfTheEditMenusFindSubmenuBringsUpTheFindPanel)
{
    OMScriptDisplay* pane = NewScriptPane();
    ASSERT_TRUE(pane);
    auto* panel = dynamic_cast<OMFindDialog*>(OBFindDialog::Instance());
    ASSERT_TRUE(panel);
    Type(GetWindowWidget(pane->GetWindow()->GetMacWindow()), Qt::Key_F, Qt::ControlModifier, "\x06");
    mApp.RunUntilIdle();
    EXPECT_TRUE(panel->IsVisible());
    // The panel is one for the whole program and not a window of this test's document, so it is
    // hidden again for the tests that follow.
    panel->GetWindow().Hide();
}

TEST_F(OMWindowMenusTest, TheEditMenuPastesCopiedScenesWholeInANewScriptsWindowAsOneUndoStep)
{
    OMScriptDisplay* pane = NewScriptPane();
    ASSERT_TRUE(pane);
    auto* text = dynamic_cast<OBSPText*>(pane->Text());
    ASSERT_TRUE(text);
    QWidget* window = GetWindowWidget(pane->GetWindow()->GetMacWindow());
    for (const char character : std::string("INT. HOUSE"))
        Type(window, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
    mApp.RunUntilIdle();
    OBScript& script = text->Script();
    // Copies the scene as a scene and not as selected text, so the paste can insert it whole with
    // a break of its own.
    script.CopyScenes({script.GetScene(0)});

    Type(window, Qt::Key_V, Qt::ControlModifier, "\x16");
    mApp.RunUntilIdle();
    // The caret stood at the end of the heading. The pasted scene is not run on to it but starts a
    // paragraph, and so counts as the second scene.
    EXPECT_EQ(text->GetText(gDocumentRangeSpec, false, false), "INT. HOUSE\rINT. HOUSE");
    EXPECT_EQ(script.GetSceneCount(), 2);
    // One Undo removes the pasted heading and the return before it together.
    Type(window, Qt::Key_Z, Qt::ControlModifier, "\x1a");
    mApp.RunUntilIdle();
    EXPECT_EQ(text->GetText(gDocumentRangeSpec, false, false), "INT. HOUSE");
}

TEST_F(OMWindowMenusTest, AScriptWindowsViewMenuSwitchesItsPaneAndChecksTheCurrentMode)
{
    OMScriptDisplay* pane = NewScriptPane();
    ASSERT_TRUE(pane);
    QWidget* window = GetWindowWidget(pane->GetWindow()->GetMacWindow());
    EXPECT_TRUE(Item(window, "View", "Page")->isChecked());
    // Page is the mode the window starts in, so it comes last; each choice then makes a real
    // change.
    for (const auto& [item, mode] : {std::pair{"Speed", 1}, std::pair{"Normal", 2}, std::pair{"Page", 0}}) {
        Choose(window, "View", item);
        EXPECT_EQ(pane->GetDisplayMode(), mode) << item;
        // The items behave as one group: after each choice the chosen one has the mark and the
        // other two have lost it.
        for (const char* other : {"Page", "Speed", "Normal"})
            EXPECT_EQ(Item(window, "View", other)->isChecked(), std::string(other) == item) << other;
    }
}

namespace {

TEST_F(OMWindowMenusTest, TheElementsMenuListsTheScriptsElementsChecksTheCaretsAndAppliesAChoiceInOneUndoStep)
{
    OMScriptDisplay* pane = NewScriptPane();
    ASSERT_TRUE(pane);
    auto* text = dynamic_cast<OBSPText*>(pane->Text());
    ASSERT_TRUE(text);
    QWidget* window = GetWindowWidget(pane->GetWindow()->GetMacWindow());
    for (const char character : std::string("JOHN"))
        Type(window, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
    mApp.RunUntilIdle();
    const std::string before = text->ElementAt(gSelectionRangeSpec).GetDisplayName();
    // If the caret were in a Character paragraph already, choosing that element would change
    // nothing and there would be no step to undo.
    ASSERT_NE(before, "Character");

    // Goes by the script's own elements, so each of them must have an item under its display name,
    // and only the caret's may be checked.
    for (const OBElement& element : text->Elements().GetElements()) {
        QAction* item = Item(window, "Elements", QString::fromStdString(element.GetDisplayName()));
        ASSERT_TRUE(item) << element.GetDisplayName();
        EXPECT_EQ(item->isChecked(), element.GetDisplayName() == before) << element.GetDisplayName();
    }
    Choose(window, "Elements", "Character");
    mApp.RunUntilIdle();
    EXPECT_EQ(text->ElementTypeAt(gSelectionRangeSpec), OBElement::kCharacter);
    EXPECT_TRUE(Item(window, "Elements", "Character")->isChecked());
    Type(window, Qt::Key_Z, Qt::ControlModifier, "\x1A");
    mApp.RunUntilIdle();
    // Read through the selection again, since the undo has to bring back the element of the
    // paragraph that holds the caret.
    EXPECT_EQ(text->ElementAt(gSelectionRangeSpec).GetDisplayName(), before);
}

TEST_F(OMWindowMenusTest, TheScriptMenusItemsFollowTheDocumentsStatusLockedOrNot)
{
    OMScriptDisplay* pane = NewScriptPane();
    ASSERT_TRUE(pane);
    QWidget* window = GetWindowWidget(pane->GetWindow()->GetMacWindow());
    auto* document = dynamic_cast<OMSPDocument*>(pane->GetWindow()->GetSuperCommander());
    ASSERT_TRUE(document);
    // The command numbers the menu must hold. They are compared as sets, so the order of the items
    // is not tested and a command listed twice would count once.
    const std::set<CommandT> listed{1101, 1201, 1203, 1204, 1206, 1301, 1302, 1304, 1306, 1308, 1309, 1412, 1414,
                                    1421, 1423, 1450, 2200, 2201, 2202, 2203, 2204, 2300, 2301, 2302, 2303, 2400,
                                    2401, 2402, 2403, 2500, 2501, 2502, 2503, 2504, 2505, 2506, 2507, 5009};
    for (const bool locked : {false, true}) {
        document->GetSPDocument()->SetLocked(locked);
        const QMenuBar* bar = window->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        std::set<CommandT> shown;
        for (QAction* menuAction : bar->actions()) {
            QMenu* menu = menuAction->menu();
            if (!menu || menu->title() != "Script")
                continue;
            // The menu is not popped up, so the signal is emitted by hand to have the items'
            // states set for the current lock.
            emit menu->aboutToShow();
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const auto command = static_cast<CommandT>(item->data().toUInt());
                shown.insert(command);
                bool enabled = false;
                bool usesMark = false;
                UInt16 mark = 0;
                std::string name;
                // The command target is asked directly for the status of the same command, and the
                // item must agree with its answer. The test so holds no list of its own of what a
                // lock disables.
                LCommander::GetTarget()->ProcessCommandStatus(command, enabled, usesMark, mark, name);
                EXPECT_EQ(item->isEnabled(), enabled) << command << (locked ? " locked" : "");
            }
        }
        // The same set is expected in both rounds: a lock may disable items but must not take any
        // out of the menu.
        EXPECT_EQ(shown, listed);
    }
    document->GetSPDocument()->SetLocked(false);
}

} // namespace
