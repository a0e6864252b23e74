// The scene navigator and scene inspector palettes of the program as started, driven through Qt's events.
#include "tests/support/TestPaths.h"
#include "Common/scene-navigator/OBNavigateSceneMessage.h"
#include "Common/scene-navigator/OBNavigator.h"
#include "Common/scene-navigator/OBNavigatorWindow.h"
#include "Common/scene-navigator/OBSPIWindow.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/base/OBWindowState.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/palettes/OMFindController.h"
#include "Macintosh/palettes/OMFindDialog.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "Macintosh/palettes/OMNavigatorWindow.h"
#include "Macintosh/palettes/OMSPIWindow.h"
#include "Macintosh/palettes/OMSceneDynamicTable.h"
#include "Macintosh/palettes/OMSceneSummaryEditView.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBContextMenu.h"
#include "Core/Macintosh/base/OMContextMenu.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "tests/support/NotificationRecorder.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/ShownTitle.h"
#include "tests/support/WindowMenuItem.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QWheelEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Makes the program's start and quit steps public, so that a test can run them itself, one program
// after another in the same process.
class PalettesApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
    using OMOmbrelApp::WillQuit;
};

const QString kNavigatorTitle = "Scene Navigator";
constexpr int kFrameMargin = 2;
const QString kInspectorTitle = "Scene Inspector";

class OMScenePalettesTest : public ::testing::Test {
protected:
    OMScenePalettesTest()
    {
        // Clears the palettes' saved visibility and frames, so every test begins like a first
        // start. Only the constructor does this: a Restart within a test keeps what the program
        // saved in between.
        OBPreference prefs;
        for (const char* key : {"Navigator Visible", "SPI Visible", "Navigator", "SPI"})
            prefs.Remove(key);
    }
    ~OMScenePalettesTest() override { Quit(); }

    void Start()
    {
        // The test body must call this, directly or through a derived fixture's constructor; until
        // then there is no program.
        mApp = std::make_unique<PalettesApp>();
        mApp->MakeMenuBar();
        mApp->Initialize();
        mApp->RunUntilIdle();
    }
    void Quit()
    {
        // Makes a second Quit harmless, as when a test has quit by itself before the destructor
        // runs, or when Start was never called.
        if (!mApp)
            return;
        // Told first, while the palettes and documents are still as the user left them.
        mApp->WillQuit();
        // A copy, since a document that closes can leave the list of commanders. The cast picks
        // out the documents among them.
        const std::vector<LCommander*> commanders = mApp->GetSubCommanders();
        for (LCommander* commander : commanders)
            if (auto* document = dynamic_cast<OMDocument*>(commander))
                document->DoClose();
        mApp->SetState(LApplication::ProgramState::Quitting);
        // Work queued by the closes runs while the program still exists.
        RunLoop::Instance().RunUntilIdle();
        mApp.reset();
        // Once more for what the program's own destruction queued, so that nothing of it reaches
        // the next program started in this process.
        RunLoop::Instance().RunUntilIdle();
    }
    void Restart()
    {
        Quit();
        Start();
    }

    // The shown window of that title, or null.
    static QWidget* Shown(const QString& title)
    {
        // Qt also lists popups and helper widgets as top-level ones; those with no toolbox window
        // behind them are passed over before the title is compared.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && GetWindowFromWidget(widget) && ShownTitle(*widget) == title)
                return widget;
        return nullptr;
    }
    static QWidget* DocumentWindow()
    {
        // Null when no document window is in front. The widget belongs to that window, so it has
        // to be asked for again after a Restart.
        OMDocumentWindow* window = OMDisplayMgr::GetFrontDocumentWindow();
        return window != nullptr ? GetWindowWidget(window->GetMacWindow()) : nullptr;
    }
    static void SendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        // Sent to the native window and not to a widget, so Qt hands the key to whichever widget
        // there has the focus. The window must have been shown, since it has no handle before
        // that.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window->windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(window->windowHandle(), &release);
    }
    static void TypeText(QWidget* window, const QString& text)
    {
        // The key code is that of the capital letter while the text keeps its case: 's' goes out
        // with the code of S and the text "s".
        for (const QChar c : text)
            SendKey(window, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    static Rect Frame(QWidget* window)
    {
        Rect frame{};
        // The structure region takes in the title bar and borders, so this is the whole frame and
        // not only the content.
        GetWindowBounds(GetWindowFromWidget(window), kWindowStructureRgn, &frame);
        return frame;
    }

    std::unique_ptr<PalettesApp> mApp;
};

// The front script with scenes in it, its pane holding the caret in the first.
class OMScenePalettesScriptTest : public OMScenePalettesTest {
protected:
    OMScenePalettesScriptTest()
    {
        Start();
        mDocument = dynamic_cast<OMSPDocument*>(OMDisplayMgr::GetFrontMacDocument());
        // Three scenes, numbered 0 to 2 in the tests. The last has a heading and no action, and
        // all of them start without title, summary or colour.
        SetScriptParagraphs(Script(), {{OBElement::kSceneHeading, "INT. HOUSE - DAY"},
                                       {OBElement::kAction, "One."},
                                       {OBElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
                                       {OBElement::kAction, "Two."},
                                       {OBElement::kSceneHeading, "INT. CELLAR - LATER"}});
        // Done at once, so that scene numbers can be used without waiting for the list to catch up
        // with the text.
        Script().UpdateSceneListNow();
        // Tests count undo steps down to an empty list, so the steps of building the script must
        // not be in it.
        Script().GetUndoMgr()->Clear();
    }

    OBScript& Script() const { return mDocument->GetSPDocument()->GetSPText()->Script(); }
    OMScriptDisplay& Pane() const { return static_cast<OMScriptDisplay&>(*mDocument->GetSPWindow()->GetActiveTextView()); }
    void PutCaretInScene(std::int32_t scene)
    {
        // The script's window comes forward first, which also takes the keys from a palette.
        // Leaving a palette field this way stores what was typed in it, and some tests rely on
        // that.
        mDocument->GetSPWindow()->Select();
        // One character into the heading, clear of the border with the scene before. Scene 1
        // starts at 22, after "INT. HOUSE - DAY" and "One." with their returns, so the caret goes
        // to 23.
        Pane().SetSelection(OBRangeSpec(Script().GetSceneStart(scene) + 1), 0);
        // The palettes catch up with the caret in this idle run; checks on them would otherwise
        // see the scene before.
        mApp->RunUntilIdle();
    }
    QLineEdit* TitleField() const { return Shown(kInspectorTitle)->findChild<QLineEdit*>(); }
    QLabel* HeadingField() const
    {
        // Found by elimination: the first label that has text and is none of the four captions.
        // Null when no heading is shown, so a new caption in the inspector has to be added here.
        for (QLabel* label : Shown(kInspectorTitle)->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->text() != "Title" && label->text() != "Color" &&
                label->text() != "Heading" && label->text() != "Summary")
                return label;
        return nullptr;
    }

    OMSPDocument* mDocument = nullptr;
};

// Remembers where the menus popped up, and chooses nothing.
class PointRecordingMenus : public OBContextMenuFactory {
public:
    // Each menu is made for one pop-up and holds a reference to the factory, where the record
    // stays after the menu is gone. The factory must outlive the menus it makes.
    class Menu : public OBContextMenuImp {
    public:
        explicit Menu(PointRecordingMenus& menus) : mMenus(menus) {}
        int PopUpNibMenu(int, const OBGenericPoint<int>&) override { return 0; }
        int PopUpCommands(const std::vector<int>&, const OBGenericPoint<int>&) override { return 0; }
        OBContextMenuItem PopUpItemsInNibMenu(int, const OBGenericPoint<int>& where,
                                              const std::vector<OBContextMenuItem>& items) override
        {
            // Both ways of showing a list of items end in the same record; the nib menu's number
            // plays no part.
            return PopUpItems(where, items);
        }
        OBContextMenuItem PopUpItems(const OBGenericPoint<int>& where,
                                     const std::vector<OBContextMenuItem>& items) override
        {
            mMenus.points.push_back(where);
            // Holds the count of the last menu only, while the points add up over all of them.
            mMenus.items = items.size();
            // An item with no name and number 0 stands for a menu closed without a choice.
            return {"", 0, false, false};
        }

    private:
        PointRecordingMenus& mMenus;
    };

    std::unique_ptr<OBContextMenuImp> CreateContextMenu(int) override { return std::make_unique<Menu>(*this); }

    std::vector<OBGenericPoint<int>> points;
    std::size_t items = 0;
};

// The navigator's table and the inspector's summary view over the front script.
class OMScenePalettesViewsTest : public OMScenePalettesScriptTest {
protected:
    OMSceneDynamicTable& Table() const
    {
        // The table is fetched from the palette at each call. The cast to a reference throws if
        // the palette is of another class, so a wrong one cannot go unnoticed.
        return dynamic_cast<OMNavigatorWindow&>(*OBPalette::Get(OBPalette::Kind::Navigator)).GetTable();
    }
    QTableView& TableView() const { return Table().GetControl().View(); }
    OMSceneSummaryEditView& Summary() const
    {
        return dynamic_cast<OMSPIWindow&>(*OBSPIWindow::Instance()).GetSummaryView();
    }
    QWidget& SummaryWidget() const { return Summary().View().Widget(); }
    static void Press(QWidget& widget, const QPoint& at, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt's state of the held buttons leaves out the one just released, so a release carries no
        // button there, while a press carries its own.
        QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
    static void ClickAt(QWidget& widget, const QPoint& at)
    {
        Press(widget, at, QEvent::MouseButtonPress);
        Press(widget, at, QEvent::MouseButtonRelease);
    }
    void ClickRow(int row)
    {
        // A table's mouse events go to its viewport, and visualRect gives the cell in the
        // viewport's coordinates, so the middle of column 0 can be used as it is.
        ClickAt(*TableView().viewport(), TableView().visualRect(TableView().model()->index(row, 0)).center());
        mApp->RunUntilIdle();
    }
    void ClickHeader(const std::string& column)
    {
        QHeaderView& header = *TableView().horizontalHeader();
        const int section = Table().GetControl().ColumnIndex(column);
        // Five pixels in from the section's left edge, at half height. The viewport position
        // already allows for a header that is scrolled sideways.
        ClickAt(*header.viewport(), {header.sectionViewportPosition(section) + 5, header.height() / 2});
        mApp->RunUntilIdle();
    }
    static std::string Stored(const std::string& key)
    {
        // Stays empty when nothing is stored under the key.
        std::string value;
        OBPreference().GetString(key, value);
        return value;
    }
    static bool StoredAscending()
    {
        // True as well when no order was ever stored, so a false answer shows that one was
        // written.
        bool ascending = true;
        OBPreference().GetBool("Navigator.Sort.order", ascending);
        return ascending;
    }
    void ActivateNavigator()
    {
        dynamic_cast<OMNavigatorWindow&>(*OBPalette::Get(OBPalette::Kind::Navigator)).Activate();
        mApp->RunUntilIdle();
    }
    std::string TopUndoName() const
    {
        // The list can be empty; that gives an empty name, which differs from that of any named
        // step.
        const OBUndoObject* top = Script().GetUndoMgr()->TopUndo();
        return top != nullptr ? top->GetName() : "";
    }
    // The summary view of the inspector in front holds the keys.
    void FocusSummary()
    {
        OBSPIWindow::Instance()->Activate();
        mApp->RunUntilIdle();
        // The keys are taken by a real click into the view, after the palette is in front. A
        // failed assertion here ends only this helper, and the calling test goes on with its
        // failure recorded.
        ClickAt(SummaryWidget(), {10, 10});
        mApp->RunUntilIdle();
        ASSERT_TRUE(Summary().View().IsFirstResponder());
    }
};

// A 120-page script written to a file and opened beside the palettes, on a clock the test moves.
class OMScenePalettesLongScriptTest : public OMScenePalettesViewsTest {
protected:
    OMSPDocument* OpenLongScript()
    {
        const std::string path = mFolder.Path() + "Long.obx";
        {
            FakePlatformDocument platform;
            OBSPDocument script(&platform);
            SetScriptParagraphs(script.GetScript(), GeneratedScriptParagraphs(TestPaths::DataFolder() +
                                                                              "/scripts/synth120.tsv"));
            script.SaveAsXML(OBFileSpec(path));
        }
        // Idle work looks at the time since the user's last action. Setting that to the test's
        // clock makes the time count from the open, and only Advance moves it on.
        OBEvent::SetLastActionTicks(mClock.Now());
        OMSPDocument* opened = OMSPDocument::Make(mApp.get(), OBFileSpec(path));
        mApp->RunUntilIdle();
        return opened;
    }
    // Laying out no block tells only whether any is left.
    static bool LaidOutToTheEnd(OMSPDocument& document)
    {
        return OBTxeLayOutBlocks(document.GetSPDocument()->GetSPText()->EngineDocument(), 0);
    }
    static std::string Indicator(OMSPDocument& document)
    {
        // The page button in the script window carries the text, in the form "1 of 120".
        return dynamic_cast<LBevelButton&>(*document.GetSPWindow()->FindPaneByID(OMTextView::kPageButtonID))
            .GetDescriptor();
    }
    // The idle steps that fell due by then run.
    void Advance(std::chrono::milliseconds by)
    {
        mClock.Advance(by);
        mApp->RunUntilIdle();
    }

    // These members are destroyed before the base destructor quits the program, so a test closes
    // its long script itself while the folder and the clock still exist.
    TemporaryFolder mFolder;
    OBHandClock mClock;
    // Declared after the clock it puts in place, so the usual clock is back before this one is
    // destroyed. The program was started in the base constructor, still on the usual clock.
    StClockSubstitute mSubstitute{mClock};
};

} // namespace

TEST_F(OMScenePalettesTest, BothShowAtTheFirstStartAndTheViewMenuHidesAndShowsThem)
{
    Start();
    ASSERT_TRUE(Shown(kNavigatorTitle));
    ASSERT_TRUE(Shown(kInspectorTitle));
    QWidget* document = DocumentWindow();
    ASSERT_TRUE(document);
    // The item's wording is read from the program's own strings, so a changed text does not break
    // the test. The wording turns round with the palette's state, and finding the one or the other
    // is the check.
    const QString hideNavigator = QString::fromStdString(OBStringResource(41006).GetString());
    const QString showNavigator = QString::fromStdString(OBStringResource(143).GetString());
    const QString hideInspector = QString::fromStdString(OBStringResource(33791).GetString());
    QAction* item = WindowMenuItem(document, "View", hideNavigator);
    ASSERT_TRUE(item);
    item->trigger();
    // The menu is looked at again only after the idle run, when the palette and the item's text
    // have both changed.
    mApp->RunUntilIdle();
    EXPECT_FALSE(Shown(kNavigatorTitle));
    ASSERT_TRUE(WindowMenuItem(document, "View", showNavigator));
    ASSERT_TRUE(WindowMenuItem(document, "View", hideInspector));
    WindowMenuItem(document, "View", hideInspector)->trigger();
    mApp->RunUntilIdle();
    EXPECT_FALSE(Shown(kInspectorTitle));

    // Palettes are no documents' windows.
    EXPECT_FALSE(WindowMenuItem(document, "Window", kNavigatorTitle));
    // The document window from before is gone now, so the next lines ask for the new one.
    Restart();
    // Both palettes were hidden at the quit and must stay so, though they show when nothing is
    // saved.
    EXPECT_FALSE(Shown(kNavigatorTitle));
    EXPECT_FALSE(Shown(kInspectorTitle));
    WindowMenuItem(DocumentWindow(), "View", showNavigator)->trigger();
    mApp->RunUntilIdle();
    EXPECT_TRUE(Shown(kNavigatorTitle));
}

TEST_F(OMScenePalettesTest, ClosedByItsCloseBoxAPaletteStaysHiddenAtTheNextStart)
{
    Start();
    ASSERT_TRUE(Shown(kNavigatorTitle));
    // Qt's close() sends the same close event as the window's own close box.
    Shown(kNavigatorTitle)->close();
    mApp->RunUntilIdle();
    EXPECT_FALSE(Shown(kNavigatorTitle));
    Restart();
    EXPECT_FALSE(Shown(kNavigatorTitle));
    // The inspector was not touched, which shows that the two palettes save their state
    // separately.
    EXPECT_TRUE(Shown(kInspectorTitle));
}

TEST_F(OMScenePalettesTest, AFrameSavedOffTheScreenComesBackOnIt)
{
    // The cases are built from the real screen's edges, so they hold for a screen of any size. A
    // palette 300 wide saved 50 pixels beyond the right edge must come back with its left at the
    // edge less 300.
    const OBGenericRect<int> screen = OMAvailableScreenBounds();
    const int width = 300;
    const struct {
        const char* what;
        OBGenericRect<int> saved;
        int left;
        int top;
        int right;
    } cases[] = {
        {"right of the screen", {screen.Right() + 50, screen.Top() + 100, screen.Right() + 50 + width, screen.Top() + 300},
         screen.Right() - width, screen.Top() + 100, screen.Right()},
        {"wider than the screen", {screen.Left() - 20, screen.Top() + 100, screen.Right() + 40, screen.Top() + 300},
         screen.Left(), screen.Top() + 100, screen.Right()},
        {"above the top", {screen.Left() + 40, screen.Top() - 50, screen.Left() + 40 + width, screen.Top() + 150},
         screen.Left() + 40, screen.Top(), screen.Left() + 40 + width},
    };
    for (const auto& c : cases) {
        // Quit comes before the write, so nothing the running program saves can replace the frame,
        // and Start comes after it, to read it. In the first round no program runs yet and Quit
        // returns at once.
        Quit();
        OBPrefsDataStore::Get().Write(OBWindowState(0, c.saved, true), "Navigator");
        Start();
        QWidget* navigator = Shown(kNavigatorTitle);
        ASSERT_TRUE(navigator) << c.what;
        // The offscreen platform keeps a window's frame margin of two pixels inside the screen.
        const Rect frame = Frame(navigator);
        EXPECT_NEAR(frame.left, c.left, kFrameMargin) << c.what;
        EXPECT_NEAR(frame.top, c.top, kFrameMargin) << c.what;
        EXPECT_NEAR(frame.right, c.right, kFrameMargin) << c.what;
        // The position may be off by the margin but the width may not. The second case was saved
        // 60 pixels wider than the screen, from 20 left of it to 40 right of it, and comes back
        // exactly as wide as the screen.
        EXPECT_EQ(frame.right - frame.left, c.right - c.left) << c.what;
    }
}

TEST_F(OMScenePalettesScriptTest, InAPaletteTheEditKeysActOnItsFieldAndTheFileKeysOnTheDocuments)
{
    PutCaretInScene(0);
    QWidget* inspector = Shown(kInspectorTitle);
    ASSERT_TRUE(inspector);
    OBSPIWindow::Instance()->Activate();
    mApp->RunUntilIdle();
    // The field is given the focus directly, after the palette is in front; the keys sent to the
    // inspector's window then reach it.
    TitleField()->setFocus();
    TypeText(inspector, "Arrival");
    EXPECT_EQ(TitleField()->text(), "Arrival");
    SendKey(inspector, Qt::Key_A, Qt::ControlModifier, "a");
    SendKey(inspector, Qt::Key_X, Qt::ControlModifier, "x");
    // The select-all and the cut worked on the field alone: it is empty now, and the paste brings
    // the same word back.
    EXPECT_EQ(TitleField()->text(), "");
    SendKey(inspector, Qt::Key_V, Qt::ControlModifier, "v");
    EXPECT_EQ(TitleField()->text(), "Arrival");

    // Commands the palette does not list are off while it is in front; the document's own stay on.
    LCommander* target = LCommander::GetTarget();
    // Each check starts from the opposite answer: true before the command that must be off, and
    // the false left by that before the one that must be on. A status call that does nothing would
    // fail both.
    bool enabled = true;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;
    target->ProcessCommandStatus(kCmdChangeCase, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    target->ProcessCommandStatus(kCmdSaveAs, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);

    SendKey(inspector, Qt::Key_N, Qt::ControlModifier, "n");
    mApp->RunUntilIdle();
    // The New key made a second script although a palette had the keys, so the front document is
    // no longer the one the fixture found.
    EXPECT_NE(OMDisplayMgr::GetFrontMacDocument(), mDocument);
}

TEST_F(OMScenePalettesScriptTest, TheInspectorShowsTheScenesOfTheCaretAndSetsATitleInOneUndoStep)
{
    PutCaretInScene(1);
    ASSERT_TRUE(Shown(kInspectorTitle));
    ASSERT_TRUE(HeadingField());
    EXPECT_EQ(HeadingField()->text(), "EXT. GARDEN - NIGHT");
    EXPECT_TRUE(TitleField()->isEnabled());

    OBSPIWindow::Instance()->Activate();
    mApp->RunUntilIdle();
    TitleField()->setFocus();
    TypeText(Shown(kInspectorTitle), "Moonlight");
    // Return stores the title while the field keeps the focus; other tests store it by leaving the
    // field.
    SendKey(Shown(kInspectorTitle), Qt::Key_Return, Qt::NoModifier, "\r");
    mApp->RunUntilIdle();
    EXPECT_EQ(Script().GetScene(1).SceneTitle(), "Moonlight");
    ASSERT_NE(Script().GetUndoMgr()->TopUndo(), nullptr);
    // The step's name is compared with the program's own string, so the test does not depend on
    // its wording.
    EXPECT_EQ(Script().GetUndoMgr()->TopUndo()->GetName(), OBOmbrelString(528));

    // A colour chosen from the pop-up, then the same again: two steps.
    auto* colors = Shown(kInspectorTitle)->findChild<QComboBox*>();
    ASSERT_TRUE(colors);
    for (int time = 0; time < 2; ++time) {
        colors->setCurrentIndex(3);
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choice, so the signal is sent by hand.
        emit colors->activated(3);
    }
    mApp->RunUntilIdle();
    EXPECT_EQ(Script().GetScene(1).ColorIndex(), 3);
    // Takes back the second choice, which went from 3 to 3, so the colour stays. The next undo
    // takes back the first, from 0 to 3, and the title's step below them is left alone.
    Script().GetUndoMgr()->Undo();
    EXPECT_EQ(Script().GetScene(1).ColorIndex(), 3);
    Script().GetUndoMgr()->Undo();
    EXPECT_EQ(Script().GetScene(1).ColorIndex(), 0);
    EXPECT_EQ(Script().GetScene(1).SceneTitle(), "Moonlight");
}

TEST_F(OMScenePalettesScriptTest, NavigateSceneMovesTheScriptPanesCaretThere)
{
    PutCaretInScene(0);
    // The notification holds only a pointer to the message, so the message has to live until the
    // dispatch and the idle run are over.
    const OBNavigateSceneMessage message(2);
    OBNotificationCenter::Instance().Dispatch(OBNotification(&message, nullptr));
    mApp->RunUntilIdle();
    // Scenes count from 0, so 2 is the cellar, the third heading.
    EXPECT_EQ(Script().SceneIndexAtSelection(), 2);
}

TEST_F(OMScenePalettesViewsTest, ARowClickTakesTheScriptToItsSceneAndColourZeroShowsNoImage)
{
    PutCaretInScene(0);
    ASSERT_TRUE(Shown(kNavigatorTitle));
    // A row for each scene, in script order, so here the row number is also the scene number.
    ASSERT_EQ(TableView().model()->rowCount(), 3);
    ClickRow(2);
    EXPECT_EQ(Script().SceneIndexAtSelection(), 2);

    Script().GetScene(1).SetColorIndex(2);
    // The colour was set on the scene itself, past the inspector, so the table is rebuilt by hand
    // to read it.
    Table().Rebuild();
    EXPECT_EQ(Table().CellText(0, OBSceneDynamicTable::kColor), "");
    EXPECT_FALSE(Table().CellText(1, OBSceneDynamicTable::kColor).empty());
    // An index outside the known colours has to end in an empty cell, the same as 0, and not in a
    // name with no image behind it.
    Script().GetScene(1).SetColorIndex(9);
    Table().Rebuild();
    EXPECT_EQ(Table().CellText(1, OBSceneDynamicTable::kColor), "") << "a colour the palette does not know";
}

TEST_F(OMScenePalettesViewsTest, RowsClickedInAnyOrderStayDrawnAndTakeTheScriptAndTheInspectorToTheirScene)
{
    ScriptParagraphList paragraphs;
    // Each scene adds two paragraphs, so the heading of row n is at index 2n: row 4 is checked
    // against entry 8, "INT. ROOM 5 - DAY".
    for (int scene = 1; scene <= 6; ++scene) {
        paragraphs.push_back({OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene) + " - DAY"});
        paragraphs.push_back({OBElement::kAction, "Scene " + std::to_string(scene) + "."});
    }
    SetScriptParagraphs(Script(), paragraphs);
    Script().UpdateSceneListNow();
    PutCaretInScene(0);
    QAbstractItemModel& rows = *TableView().model();
    ASSERT_EQ(rows.rowCount(), 6);
    // Forwards with gaps, then back and between, so that no click simply follows the row before
    // it.
    for (const int row : {0, 2, 4, 1, 3}) {
        // A click in the palette makes it the active window first.
        dynamic_cast<OMNavigatorWindow&>(*OBPalette::Get(OBPalette::Kind::Navigator)).Activate();
        mApp->RunUntilIdle();
        ClickRow(row);
        EXPECT_EQ(Script().SceneIndexAtSelection(), row);
        EXPECT_EQ(HeadingField()->text().toStdString(), paragraphs[2 * static_cast<std::size_t>(row)].second);
        // All rows are read again after each click, not just the clicked one; the first column
        // must still count from 1 to 6.
        for (int shown = 0; shown < rows.rowCount(); ++shown)
            EXPECT_EQ(rows.data(rows.index(shown, 0)).toString(), QString::number(shown + 1)) << "after row " << row;
    }
    // The last row clicked was 3, so the summary belongs to that scene, and scene 4 must stay
    // without one.
    FocusSummary();
    TypeText(Shown(kInspectorTitle), "storm");
    // Moving the focus to the title ends the summary's edit, which stores it.
    TitleField()->setFocus();
    mApp->RunUntilIdle();
    EXPECT_EQ(QString::fromStdString(Script().GetScene(3).SceneSummary()).toLower(), "storm");
    EXPECT_EQ(Script().GetScene(4).SceneSummary(), "");
}

// Going to a page from the find panel activates the script's pane while the panel holds the keys: the panel goes on
// from there, and the navigator lists the script's scenes once the script's window is in front again.
TEST_F(OMScenePalettesViewsTest, AGoToFromTheFindPanelLeavesThePanelAndTheNavigatorOnTheScript)
{
    ScriptParagraphList paragraphs;
    // Seven hundred letters make each action several lines long, so that twelve scenes fill more
    // than the four pages the steps below need.
    const std::string longAction(700, 'x');
    for (int scene = 1; scene <= 12; ++scene) {
        paragraphs.push_back({OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene) + " - DAY"});
        paragraphs.push_back({OBElement::kAction, longAction});
    }
    SetScriptParagraphs(Script(), paragraphs);
    Script().UpdateSceneListNow();
    PutCaretInScene(0);
    OBSPText& text = *Script().GetText();
    // The test goes to page 3 and then one further, so without a fourth page the second step would
    // prove nothing.
    ASSERT_GE(text.PageCount(true), 4);
    QAbstractItemModel& rows = *TableView().model();
    ASSERT_EQ(rows.rowCount(), 12);
    // Read from the script's selection at each call, so it follows the caret as the panel moves
    // it.
    const auto pageAtCaret = [&text] { return text.PageLabelAt(text.RangeOf(gSelectionRangeSpec).mStart, false); };

    mApp->ObeyCommand(kCmdGoToPage, nullptr);
    mApp->RunUntilIdle();
    auto& find = static_cast<OMFindDialog&>(*OBFindDialog::Instance());
    // A real button click and then an idle run, in which the script's window and the palettes
    // react before the next check.
    const auto click = [&](SInt32 button) {
        dynamic_cast<QAbstractButton*>(find.GetWindow().GetControl(button).GetControlRef())->click();
        mApp->RunUntilIdle();
    };
    find.GetController().Set(OMFindController::kGoToPage, std::string("3"));
    click(OMFindWindow::kGoButtonID);
    EXPECT_EQ(pageAtCaret(), "3");
    // Next has to start from the page just reached. It gives 4 only if the panel still works on
    // this script after Go has activated the script's pane.
    click(OMFindWindow::kNextButtonID);
    EXPECT_EQ(pageAtCaret(), "4");

    // The window system activates the script's window as the panel closes.
    find.GetWindow().Close();
    mDocument->GetSPWindow()->Activate();
    mApp->RunUntilIdle();
    // All twelve scenes again: the navigator must not be left empty or on something else after the
    // panel had the keys.
    EXPECT_EQ(rows.rowCount(), 12);
}

TEST_F(OMScenePalettesViewsTest, TheNavigatorListsTheScenesWhileSummaryCardsAreTheActivePanel)
{
    PutCaretInScene(0);
    // Sent to the split view, which swaps the panel shown, so that the active one is no longer a
    // script text view.
    mDocument->GetSPWindow()->GetSplitView()->ProcessCommand(kCmdSummaryCards);
    mApp->RunUntilIdle();
    EXPECT_EQ(TableView().model()->rowCount(), 3);
}

TEST_F(OMScenePalettesViewsTest, HeaderClicksSortAndReverseAndHidingTheSortedColumnSortsByOrder)
{
    PutCaretInScene(0);
    // The length column is off at first, and the assertion makes sure that the toggle turned it on
    // and not off.
    Table().ToggleColumn(OBSceneDynamicTable::kLength);
    ASSERT_TRUE(Table().IsColumnShown(OBSceneDynamicTable::kLength));
    ClickHeader(OBSceneDynamicTable::kLength);
    EXPECT_EQ(Table().GetSortColumn(), OBSceneDynamicTable::kLength);
    EXPECT_EQ(Stored("Navigator.Sort.by"), OBSceneDynamicTable::kLength);
    EXPECT_TRUE(StoredAscending());
    // The second click on the same header keeps the column and turns the direction round; both are
    // checked in the table and in the preferences.
    ClickHeader(OBSceneDynamicTable::kLength);
    EXPECT_FALSE(Table().IsAscending());
    EXPECT_FALSE(StoredAscending());

    // With its column hidden, the sort could no longer be seen or changed from the header, so it
    // falls back to the scene order.
    Table().ToggleColumn(OBSceneDynamicTable::kLength);
    EXPECT_FALSE(Table().IsColumnShown(OBSceneDynamicTable::kLength));
    EXPECT_EQ(Table().GetSortColumn(), OBSceneDynamicTable::kOrder);
    // The direction was descending just before. Scene 0 in the first row shows that the fallback
    // is ascending too, for otherwise scene 2 would stand there.
    EXPECT_EQ(Table().SceneIndexOfRow(0), 0);
}

TEST_F(OMScenePalettesViewsTest, NoColumnIsMadeOrDraggedNarrowerThanItsTitleWithRoomForTheSortArrow)
{
    PutCaretInScene(0);
    Table().ToggleColumn(OBSceneDynamicTable::kLength);
    TableControl& control = Table().GetControl();
    QHeaderView& header = *TableView().horizontalHeader();
    // Measured in the header's own font, so the minimum has to be greater than the bare text to
    // leave space for the arrow.
    const int titleWidth = header.fontMetrics().horizontalAdvance(QString::fromStdString(OBSceneDynamicTable::kLength));
    EXPECT_GT(control.MinimumColumnWidth(OBSceneDynamicTable::kLength), titleWidth);
    std::vector<std::string> columns = control.ShownColumns();
    // The last column stretches to the table's edge.
    columns.pop_back();
    ASSERT_FALSE(columns.empty());
    for (const std::string& column : columns) {
        // Two ways to make a column narrow: through the control, and by resizing the header's
        // section as a drag does. Widths of 2 and 1 lie below any title, so both must stop at the
        // minimum.
        control.SetColumnWidth(column, 2);
        EXPECT_EQ(control.ColumnWidth(column), control.MinimumColumnWidth(column)) << column;
        header.resizeSection(control.ColumnIndex(column), 1);
        EXPECT_EQ(control.ColumnWidth(column), control.MinimumColumnWidth(column)) << column << ", dragged";
    }
}

TEST_F(OMScenePalettesViewsTest, ADoubleClickOpensTheInspectorAndTheHeadersMenuShowsAtTheMouse)
{
    PutCaretInScene(0);
    // Hidden first, so that its showing up again can only come from the double click.
    OBSPIWindow::Instance()->SetShown(false);
    mApp->RunUntilIdle();
    ASSERT_FALSE(Shown(kInspectorTitle));
    const QPoint row = TableView().visualRect(TableView().model()->index(1, 0)).center();
    // Qt reports a double click as press, release, double-click and release, the third event
    // standing in for the second press.
    Press(*TableView().viewport(), row, QEvent::MouseButtonPress);
    Press(*TableView().viewport(), row, QEvent::MouseButtonRelease);
    Press(*TableView().viewport(), row, QEvent::MouseButtonDblClick);
    Press(*TableView().viewport(), row, QEvent::MouseButtonRelease);
    mApp->RunUntilIdle();
    EXPECT_TRUE(Shown(kInspectorTitle));

    // One factory serves the whole program and a new one puts itself in place when it is made, so
    // the present one is deleted before the recorder goes in.
    delete OBContextMenuFactory::Instance();
    auto* menus = new PointRecordingMenus;
    QHeaderView& header = *TableView().horizontalHeader();
    const QPoint at(30, header.height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header.viewport()->mapToGlobal(at));
    QApplication::sendEvent(header.viewport(), &event);
    // Copied out before the recorder is deleted, so the checks can wait until the program's own
    // kind of factory is back.
    const std::vector<OBGenericPoint<int>> points = menus->points;
    const std::size_t items = menus->items;
    delete menus;
    new OMContextMenuFactory;
    const QPoint global = header.viewport()->mapToGlobal(at);
    // Exactly one menu, at the mouse's place on the screen and not at its place in the header.
    EXPECT_EQ(points, std::vector<OBGenericPoint<int>>{OBGenericPoint<int>(global.x(), global.y())});
    // The menu offers every column, the hidden ones too, since it is the way to bring them back.
    EXPECT_EQ(items, OBSceneDynamicTable::AllColumns().size());
}

TEST_F(OMScenePalettesViewsTest, ASummaryTypedAndLeftIsStoredInOneStepAndTabLeavesIt)
{
    PutCaretInScene(1);
    FocusSummary();
    TypeText(Shown(kInspectorTitle), "storm");
    TitleField()->setFocus();
    mApp->RunUntilIdle();
    // Compared in lower case, so the check does not depend on whether the editor makes the first
    // letter a capital.
    EXPECT_EQ(QString::fromStdString(Script().GetScene(1).SceneSummary()).toLower(), "storm");
    // A single undo empties the summary, so the five letters were stored as one step and not one
    // by one.
    Script().GetUndoMgr()->Undo();
    EXPECT_EQ(Script().GetScene(1).SceneSummary(), "");

    FocusSummary();
    SendKey(Shown(kInspectorTitle), Qt::Key_Tab, Qt::NoModifier, "\t");
    mApp->RunUntilIdle();
    EXPECT_FALSE(Summary().View().IsFirstResponder());
    // Tab moves on to the title field and does not put a tab into the summary.
    EXPECT_EQ(TitleField()->window()->focusWidget(), TitleField());
}

// However the keys leave the summary, what was typed goes to the scene it was typed for, as one step of its own.
TEST_F(OMScenePalettesViewsTest, ASummaryTypedIsStoredInItsSceneHoweverItIsLeft)
{
    // Each entry pairs the words shown in a failure with the action that takes the keys from the
    // summary. Those that only send keys or messages need nothing from the test, so they capture
    // nothing.
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"a click in the script, in another scene", [this] { PutCaretInScene(2); }},
        {"a click on another row of the navigator",
         [this] {
             ActivateNavigator();
             ClickRow(2);
         }},
        {"the caret sent to another scene", [] {
             const OBNavigateSceneMessage message(2);
             OBNotificationCenter::Instance().Dispatch(OBNotification(&message, nullptr));
         }},
        {"Tab", [] { SendKey(Shown(kInspectorTitle), Qt::Key_Tab, Qt::NoModifier, "\t"); }},
        {"Escape, which hides the inspector",
         [] { SendKey(Shown(kInspectorTitle), Qt::Key_Escape, Qt::NoModifier, "\x1b"); }},
    };
    for (const auto& [how, leave] : leaves) {
        // The Escape case hides the inspector, so each round makes sure it is shown and does not
        // depend on the order of the list.
        OBSPIWindow::Instance()->SetShown(true);
        PutCaretInScene(1);
        FocusSummary();
        TypeText(Shown(kInspectorTitle), "Mara tells Daniel.");
        leave();
        mApp->RunUntilIdle();
        EXPECT_EQ(Script().GetScene(1).SceneSummary(), "Mara tells Daniel.") << how;
        // Three of the ways move on to scene 2 while the edit ends. A summary stored after the
        // move instead of before it would turn up there.
        EXPECT_EQ(Script().GetScene(2).SceneSummary(), "") << how;
        EXPECT_EQ(TopUndoName(), OBOmbrelString(529)) << how;
        Script().GetUndoMgr()->Undo();
        EXPECT_EQ(Script().GetScene(1).SceneSummary(), "") << how;
        // The undo list is empty again, so the edit was one step, and the next round starts as
        // this one did.
        EXPECT_FALSE(Script().GetUndoMgr()->CanUndo()) << how;
    }
}

// A title is kept when the summary takes the keys from it; typing in both fields makes a step for each, the title's
// first, and the scene list changing under the inspector keeps what is being typed.
TEST_F(OMScenePalettesViewsTest, ATitleLeftWithoutReturnIsKeptAndEachFieldIsAStepOfItsOwn)
{
    PutCaretInScene(1);
    OBSPIWindow::Instance()->Activate();
    mApp->RunUntilIdle();
    TitleField()->setFocus();
    TypeText(Shown(kInspectorTitle), "Moonlight");
    // The click takes the keys from the title without a Return, and the title has to be stored on
    // the way.
    ClickAt(SummaryWidget(), {10, 10});
    mApp->RunUntilIdle();
    ASSERT_TRUE(Summary().View().IsFirstResponder());
    EXPECT_EQ(Script().GetScene(1).SceneTitle(), "Moonlight");
    TypeText(Shown(kInspectorTitle), "storm");
    // Makes the inspector read its scene again in the middle of an edit. The scene has no summary
    // yet, so a plain refresh would wipe the typed "storm".
    Script().SceneListChanged();
    mApp->RunUntilIdle();
    EXPECT_EQ(TitleField()->text(), "Moonlight");
    EXPECT_EQ(QString::fromStdString(Summary().Editor().GetText()).toLower(), "storm");

    // Leaving for another scene stores the summary. The title was stored before it, so the undo
    // steps come back in the order summary, then title.
    PutCaretInScene(0);
    EXPECT_EQ(Script().GetScene(1).SceneTitle(), "Moonlight");
    EXPECT_EQ(QString::fromStdString(Script().GetScene(1).SceneSummary()).toLower(), "storm");
    Script().GetUndoMgr()->Undo();
    EXPECT_EQ(Script().GetScene(1).SceneSummary(), "");
    EXPECT_EQ(Script().GetScene(1).SceneTitle(), "Moonlight");
    Script().GetUndoMgr()->Undo();
    EXPECT_EQ(Script().GetScene(1).SceneTitle(), "");
    EXPECT_FALSE(Script().GetUndoMgr()->CanUndo());
}

TEST_F(OMScenePalettesViewsTest, MovingBetweenScenesWithTheInspectorOpenChangesNothingButASummaryEditDoes)
{
    PutCaretInScene(1);
    FocusSummary();
    // The inspector's fields hold the scene's own values; leaving them and following the caret commits nothing.
    mDocument->SetModified(false);
    // Goes forwards, backwards and to the start, with a commit asked for at each stop. A field
    // that stored its unchanged value would mark the document or leave an undo step.
    for (const std::int32_t scene : {0, 2, 1, 0}) {
        PutCaretInScene(scene);
        // Asks the inspector to store an open edit at once, as would be needed before something
        // that reads the scenes.
        OBSPIWindow::CommitIfActive();
        mApp->RunUntilIdle();
    }
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(Script().GetUndoMgr()->TopUndo(), nullptr);

    // The other half of the test: a real edit must mark the document, or the checks above would
    // pass for an inspector that stores nothing at all.
    PutCaretInScene(2);
    FocusSummary();
    TypeText(Shown(kInspectorTitle), "dawn");
    TitleField()->setFocus();
    mApp->RunUntilIdle();
    EXPECT_TRUE(mDocument->IsModified());
    ASSERT_NE(Script().GetUndoMgr()->TopUndo(), nullptr);
}

TEST_F(OMScenePalettesViewsTest, DisablingTheFocusedSummaryEndsItsEditOnceAndEscapeHidesTheInspector)
{
    PutCaretInScene(1);
    FocusSummary();
    // Listens for this one notification from here on, so the start of the edit is not counted.
    NotificationRecorder ended({OMSceneSummaryEditView::kDidEndEditing});
    Summary().SetEnabled(false);
    // The view is already disabled and no longer holds the keys, so the second call has no edit to
    // end and must post nothing.
    Summary().SetEnabled(false);
    EXPECT_EQ(ended.Posts().size(), 1u);
    EXPECT_FALSE(Summary().View().IsFirstResponder());
    // Enabled again, because a disabled view could not take the keys in the next step.
    Summary().SetEnabled(true);

    FocusSummary();
    SendKey(Shown(kInspectorTitle), Qt::Key_Escape, Qt::NoModifier, "\x1b");
    mApp->RunUntilIdle();
    EXPECT_FALSE(Shown(kInspectorTitle));
}

TEST_F(OMScenePalettesViewsTest, PasteFollowsTheEditorAndAWheelTurnBelowOneStepScrollsNothing)
{
    PutCaretInScene(1);
    FocusSummary();
    bool enabled = true;
    OBClipboard::SetText("");
    // The return value says whether the view answers for the command at all, and the flag whether
    // it can be chosen now. Paste is the view's own even with an empty clipboard, while Save As is
    // not and is left to others.
    ASSERT_TRUE(Summary().EditCommandStatus(kCmdPaste, enabled));
    EXPECT_FALSE(enabled);
    OBClipboard::SetText("calm");
    ASSERT_TRUE(Summary().EditCommandStatus(kCmdPaste, enabled));
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(Summary().EditCommandStatus(kCmdSaveAs, enabled));

    std::string lines;
    // Thirty lines are more than the summary view shows, so there is something to scroll and an
    // unchanged position means something.
    for (int line = 0; line < 30; ++line)
        lines += "Line " + std::to_string(line) + "\r";
    Summary().Editor().SetText(lines);
    const auto turn = [this](int delta) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, SummaryWidget().mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&SummaryWidget(), &wheel);
        // Gives the position after the turn; a turn of 0 therefore just reads where the view
        // stands.
        return Summary().Editor().Scrollable()->ScrollPosition().mY;
    };
    const int top = turn(0);
    // Qt counts 120 for one step of a common wheel. Half a step down and then 59 back leave 1
    // over, and neither turn reaches a whole step, so the view stays where it is.
    EXPECT_EQ(turn(-60), top);
    EXPECT_EQ(turn(59), top);
}

// The navigator beside a long script just opened gives the pages of the scenes it shows without laying out the rest,
// which the idle steps then lay out to the true page count.
TEST_F(OMScenePalettesLongScriptTest, ALongScriptOpensLaidOutOnlyAsFarAsTheWindowAndTheNavigatorShow)
{
    OMSPDocument* opened = OpenLongScript();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(Shown(kNavigatorTitle));
    // The navigator lists the scenes of the newly opened script, including those on pages that are
    // not laid out yet.
    ASSERT_GT(TableView().model()->rowCount(), 100);
    EXPECT_EQ(Table().CellText(0, OBSceneDynamicTable::kPage), "1");
    // The page of the first scene is already known here, so the navigator got it without laying
    // out the whole script.
    EXPECT_FALSE(LaidOutToTheEnd(*opened));

    // At most 200 steps of 50 milliseconds, ten seconds on the test's clock, so a layout that
    // never ends fails the next assertion and does not hang the test.
    for (int step = 0; step < 200 && !LaidOutToTheEnd(*opened); ++step)
        Advance(std::chrono::milliseconds(50));
    ASSERT_TRUE(LaidOutToTheEnd(*opened));
    // A little more time after the last block, for the page indicator and the navigator to take up
    // the final count.
    Advance(std::chrono::milliseconds(500));
    const std::int32_t pages = opened->GetSPDocument()->GetSPText()->PageCount(false);
    EXPECT_GT(pages, 100);
    EXPECT_EQ(Indicator(*opened), "1 of " + std::to_string(pages));
    const int last = TableView().model()->rowCount() - 1;
    // The last row could show its true page only after everything before it was laid out, so it is
    // compared with the scene's own label.
    EXPECT_EQ(Table().CellText(last, OBSceneDynamicTable::kPage),
              opened->GetSPDocument()->GetScript().GetScene(last).PageLabel());
    // Closed while the test's folder and clock still exist; both go before the base class quits
    // the program.
    opened->Close();
}

// Ctrl+End at once after the open lays out all the pages to reach the last.
TEST_F(OMScenePalettesLongScriptTest, CtrlEndRightAfterTheOpenReachesTheLastPage)
{
    OMSPDocument* opened = OpenLongScript();
    ASSERT_NE(opened, nullptr);
    // Makes sure there is still text to lay out, for otherwise the key would have nothing to
    // prove.
    ASSERT_FALSE(LaidOutToTheEnd(*opened));
    // The script just opened is in front, so the key goes to its window.
    SendKey(DocumentWindow(), Qt::Key_End, Qt::ControlModifier, "");
    mApp->RunUntilIdle();
    OBSPText& text = *opened->GetSPDocument()->GetSPText();
    // The caret must be at the real end of the text, not at the end of the part laid out so far.
    EXPECT_EQ(static_cast<OMScriptDisplay&>(*opened->GetSPWindow()->GetActiveTextView()).GetSelectionPair().mStart,
              text.TextLength());
    EXPECT_TRUE(LaidOutToTheEnd(*opened));
    const std::string pages = std::to_string(text.PageCount(false));
    // The same number twice, as in "120 of 120": the caret is on the last page and the total is
    // final.
    EXPECT_EQ(Indicator(*opened), pages + " of " + pages);
    opened->Close();
}
