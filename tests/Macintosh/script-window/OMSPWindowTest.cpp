// The script window: the panels it opens with, the arrangement it gives its document to save and takes back without
// marking its document modified, its activation posts, its element hint, and both panels of a split
// drawing the script while the keys stay with one.
#include "Macintosh/script-window/OMSPWindow.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/script-window/OMPanelPlaceholderView.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMScriptView.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/documents/OMTextView.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/CarbonEvents.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/MacWindows.h"
#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PanePixels.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A panel that counts how often it is told to draw its pane again.
template <class Panel>
class Counting : public Panel {
public:
    explicit Counting(LStream& stream) : Panel(stream) {}
    // Counts first and then passes the call on, so a counted panel still redraws as its own class
    // does.
    void Refresh() override
    {
        ++refreshes;
        Panel::Refresh();
    }
    int refreshes = 0;
};

// The count sits in a template, which gives the three panel kinds no common base to read it from,
// so each kind is tried in turn. The last cast is to a reference: a panel of another class throws
// std::bad_cast instead of giving a false 0.
int RefreshesOf(OBView* panel)
{
    if (auto* script = dynamic_cast<Counting<OMScriptView>*>(panel))
        return script->refreshes;
    if (auto* scenes = dynamic_cast<Counting<OMIndexCardsView>*>(panel))
        return scenes->refreshes;
    return dynamic_cast<Counting<OMPanelPlaceholderView>&>(*panel).refreshes;
}

// Gives each test an application and one open script window whose panels count their refreshes.
// The helpers look up the window, split view and script on each call, so they hold no pointer that
// a change of panels could leave stale.
class OMSPWindowTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        InstallMemoryPrefs();
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
        // RefreshesOf can read only panels built from these three registrations, so they must be
        // in place before Make builds the window. They follow RegisterClasses so that the counting
        // classes are the last ones registered.
        URegistrar::RegisterClass(OMPanelPlaceholderView::class_ID, &CreateFromStream<Counting<OMPanelPlaceholderView>>);
        URegistrar::RegisterClass(OMScriptView::class_ID, &CreateFromStream<Counting<OMScriptView>>);
        URegistrar::RegisterClass(OMIndexCardsView::class_ID, &CreateFromStream<Counting<OMIndexCardsView>>);
        // The empty spec makes a script with no file behind it; tests that reopen a script pass
        // the file's spec instead.
        mDocument = OMSPDocument::Make(&mApp, {});
    }
    void TearDown() override
    {
        // A copy, so the loop below is not disturbed if closing a document alters the list.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        // Work put off by the closing runs here, while the preferences and the engine fixture are
        // still in place.
        RunLoop::Instance().RunUntilIdle();
        // Key states are kept in OBKey and not in the fixture, so a key left down would carry over
        // into the next test. The hint test, for one, ends with 58 still down.
        for (const std::int32_t key : {55, 56, 58, 59})
            OBKey::NoteKeyState(key, false);
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }

    static OMSPWindow& Window(OMSPDocument* document) { return *document->GetSPWindow(); }
    OMSPWindow& Window() { return Window(mDocument); }
    OMSplitView& Split(OMSPDocument* document = nullptr) { return *Window(document ? document : mDocument).GetSplitView(); }
    OBSPDocument& Script() { return *mDocument->GetSPDocument(); }
    std::string Hint() { return dynamic_cast<LControlPane&>(*Window().FindPaneByID(OMSPWindow::kHintButtonID)).GetDescriptor(); }
    // The answer starts as false, so a command the split view leaves untouched reads as disabled.
    bool Enabled(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        Split().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }

    ScriptedResponder mResponder;
    LApplication mApp;
    TemporaryFolder mFolder;
    // Not deleted here: TearDown closes it along with the other documents in the list.
    OMSPDocument* mDocument = nullptr;
};

TEST_F(OMSPWindowTest, ANewScriptOpensOnOneScriptPanelInTheModeItsLayoutSuitsWithItsStatusPanes)
{
    OBView* first = Split().GetFirstPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPanelType(), OBView::kScriptPanel);
    EXPECT_EQ(GetPanelDisplayMode(*first), OBSPWindow::kPageMode);
    EXPECT_FALSE(Split().IsSplit());
    EXPECT_NE(Window().GetStatusLine(), nullptr);
    // The values are the splitter position, the split mode, the first and second panel kinds, the
    // active panel counted from 1, and the panels' display modes. An unsplit window therefore has
    // 0 for position, mode and second panel.
    EXPECT_EQ(Script().GetSplitViewHost().GetSplitViewState(),
              OBSplitViewState(0, 0, OBSplitViewState::kScriptPanel, 0, 1, 0, 0));
    EXPECT_EQ(OMSPWindow::FromView(dynamic_cast<LPane&>(*first)), &Window());
    EXPECT_EQ(OMSPWindow::DocumentOfView(dynamic_cast<LPane&>(*first)), &Script());
    EXPECT_FALSE(mDocument->IsModified());
    ASSERT_NE(Script().SpellManager(), nullptr);
    EXPECT_EQ(Script().SpellManager()->Text(), Script().GetSPText());
    // This manager is made on the spot and told of no window, so it has to find the active split
    // view by itself.
    OMDisplayMgr manager;
    EXPECT_EQ(manager.GetActiveSplitView(), &Split());
}

TEST_F(OMSPWindowTest, BringingAScriptWindowForwardAgainIsNoEditOfItsScript)
{
    OMSPDocument* other = OMSPDocument::Make(&mApp, {});
    ASSERT_NE(other, nullptr);
    // The first document comes round twice, so its window is brought forward again after another
    // has been in front. Dispatch runs the due timers each time, so that work put off by the
    // activation is done before the flags are read.
    for (OMSPDocument* front : {mDocument, other, mDocument}) {
        Window(front).Select();
        OBTimeHandler::Dispatch();
    }
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_FALSE(other->IsModified());
}

// A view is no edit of the script: the arrangement goes with the next save the script's own changes call for.
TEST_F(OMSPWindowTest, ChangingTheViewThroughTheMenuLeavesTheScriptUnmodifiedAndTheNextSaveKeepsIt)
{
    // The commands run one after another on the same window, each starting from the arrangement
    // the one before it left.
    for (const CommandT command : {kCmdSplitHorizontally, kCmdSwapPanels, kCmdSummaryCards, kCmdSpeedView,
                                   kCmdNormalView}) {
        // Cleared on each turn, so that a set flag is charged to the command that set it.
        mDocument->SetModified(false);
        EXPECT_TRUE(Split().ProcessCommand(command)) << command;
        EXPECT_FALSE(mDocument->IsModified()) << command;
    }
    const OBSplitViewState shown = Window().GetSplitViewState();
    // The arrangement must differ from the one a new window opens with, or finding it again after
    // reopening would prove nothing.
    ASSERT_EQ(shown.GetSplitMode(), OBSplitView::kStacked);
    SetScriptParagraphs(Script().GetScript(), {{OBElement::kAction, "An edit."}});
    const OBFileSpec file(mFolder.Path() + "/Views.obx");
    mDocument->WriteSafely(file);
    OMSPDocument* reopened = OMSPDocument::Make(&mApp, file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Window(reopened).GetSplitViewState(), shown);
}

TEST_F(OMSPWindowTest, TheScriptChangingRefreshesAPanelBesideTheScriptButNotASecondScriptPanel)
{
    Split().SetSplitMode(OBSplitView::kStacked);
    Split().SetActivePanel(Split().GetFirstPanel());
    // Posts the notification by hand and returns only the refreshes it caused, leaving out those
    // from setting up the split. The second panel is looked up on each call because SetPanel
    // changes it between the two.
    const auto refreshesOfScriptChanged = [&] {
        OBView* inactive = Split().GetSecondPanel();
        const int before = RefreshesOf(inactive);
        OBNotificationCenter::Instance().Post(kScriptChanged, &Script().GetScript());
        return RefreshesOf(inactive) - before;
    };
    EXPECT_EQ(refreshesOfScriptChanged(), 0) << "two script panels";
    Split().SetPanel(OBPanel::kSecond, OBView::kOutlinePanel, 0);
    // The first panel is made active again because the lambda takes the second one to be inactive.
    Split().SetActivePanel(Split().GetFirstPanel());
    EXPECT_EQ(refreshesOfScriptChanged(), 1) << "an outline beside the script";
}

TEST_F(OMSPWindowTest, ActivationAnnouncesTheActivePaneAndDeactivationTakesItBack)
{
    NotificationRecorder recorder({kPaneActivated, OMSPWindow::kPaneDeactivated});
    const void* pane = Split().GetFirstPanel()->GetDisplayPane();
    Window().Activate();
    // Only the last post is compared, so activation may announce other things before it.
    ASSERT_FALSE(recorder.Posts().empty());
    EXPECT_EQ(recorder.Posts().back(), std::make_pair(kPaneActivated, pane));
    recorder.Clear();
    EventRef event = nullptr;
    // Deactivation goes in as a window event through the window's own event target, so the handler
    // installed there is tested too. The event made here is released once it has been sent.
    CreateEvent(nullptr, kEventClassWindow, kEventWindowDeactivated, 0, 0, &event);
    SendEventToEventTarget(event, GetWindowEventTarget(Window().GetMacWindow()));
    ReleaseEvent(event);
    // The order matters: the pane that lost its place is named first, and then a null pane tells
    // listeners that none is active.
    const std::vector<std::pair<std::string, const void*>> expected{{OMSPWindow::kPaneDeactivated, pane},
                                                                    {kPaneActivated, nullptr}};
    EXPECT_EQ(recorder.Posts(), expected);

    // The target is first moved to the document, so the checks below cannot pass merely because
    // the panel was the target already.
    LCommander::SwitchTarget(mDocument);
    LCommander* target = Window().MakeActivePanelTarget();
    EXPECT_EQ(target, dynamic_cast<OMView&>(*Split().GetActivePanel()).GetTargetCommander());
    EXPECT_EQ(LCommander::GetTarget(), target);
}

TEST_F(OMSPWindowTest, TheWindowTakesOnlyAValidStateAndAlwaysItsCommandLock)
{
    OBSplitViewState split(150, OBSplitView::kSideBySide, OBSplitViewState::kScriptPanel,
                           OBSplitViewState::kOutlinePanel, 2, OBSplitViewState::kNormalView, 0);
    Window().SetSplitViewState(split);
    EXPECT_EQ(Window().GetSplitViewState(), split);

    OBSplitViewState invalid(0, OBSplitView::kStacked, OBSplitViewState::kScriptPanel, OBSplitViewState::kScriptPanel,
                             1, 0, 0);
    invalid.SetCommandsLocked(true);
    // Leaves the window unsplit, so that if the refused state's stacked mode were taken over it
    // would show in the comparison.
    Split().SetSplitMode(OBSplitView::kNotSplit);
    Window().SetSplitViewState(invalid);
    // The first state left the text in normal view.
    EXPECT_EQ(Window().GetSplitViewState(),
              OBSplitViewState(0, 0, OBSplitViewState::kScriptPanel, 0, 1, OBSPWindow::kNormalMode, 0));
    // The lock came in with the refused state, so these commands are off although nothing else of
    // that state was taken. 50304 is the horizontal split.
    for (const CommandT command : {7102, 50304, 50305, 50306, 50307})
        EXPECT_FALSE(Enabled(command)) << command;
}

TEST_F(OMSPWindowTest, AnInvalidStoredStateOpensOnOneScriptPanelInTheModeOfTheFilesLayout)
{
    // A new script opens in page mode. With this layout the window has to fall back to
    // kNormalMode, which shows that the layout decides and not a fixed default.
    Script().GetSPText()->ShowPageBreaks();
    // This state asks for a split at 120 with panel 2 active, yet has 0 for its second panel. None
    // of it may remain in the result.
    Window().SetSplitViewState(OBSplitViewState(120, 1, OBSplitViewState::kScriptPanel, 0, 2, 0, 0));
    EXPECT_EQ(Window().GetSplitViewState(),
              OBSplitViewState(0, 0, OBSplitViewState::kScriptPanel, 0, 1, OBSPWindow::kNormalMode, 0));
}

TEST_F(OMSPWindowTest, TheArrangementIsSavedWithTheScriptInEitherFormAndComesBack)
{
    const OBSplitViewState split(260, OBSplitView::kStacked, OBSplitViewState::kScriptPanel,
                                 OBSplitViewState::kOutlinePanel, 2, OBSplitViewState::kNormalView, 0);
    Window().SetSplitViewState(split);
    // Reopening the first file puts this window in the background, which must keep its active panel for the second.
    for (const char* name : {"Pilot.obx", "Pilot.binary"}) {
        // Only the file name differs between the two turns, so it is the name that selects the
        // form written.
        const OBFileSpec file(mFolder.Path() + "/" + name);
        mDocument->WriteSafely(file);
        OMSPDocument* reopened = OMSPDocument::Make(&mApp, file);
        ASSERT_NE(reopened, nullptr) << name;
        // Compared by itself first, so a failure shows the position as a plain number.
        EXPECT_EQ(Window(reopened).GetSplitViewState().GetSplitterPosition(), 260) << name;
        EXPECT_EQ(Window(reopened).GetSplitViewState(), split) << name;
    }
}

TEST_F(OMSPWindowTest, AnOutlinesShownLinesAreSavedWithTheScriptAndComeBack)
{
    Window().SetSplitViewState(OBSplitViewState(260, OBSplitView::kStacked, OBSplitViewState::kScriptPanel,
                                                 OBSplitViewState::kOutlinePanel, 2, OBSplitViewState::kNormalView, 0));
    // The values are for action, summary and title, in that order. The mix differs from the
    // all-visible answer of a panel without stored options, so a lost setting is noticed.
    const OBOutlinePanelOptions hidden{false, true, false};
    Window().SetOutlineOptions(OBPanel::kSecond, hidden);
    const OBFileSpec file(mFolder.Path() + "/Outline.obx");
    mDocument->WriteSafely(file);
    OMSPDocument* reopened = OMSPDocument::Make(&mApp, file);
    ASSERT_NE(reopened, nullptr);
    const OBOutlinePanelOptions back = Window(reopened).GetOutlineOptions(OBPanel::kSecond);
    EXPECT_FALSE(back.actionVisible);
    EXPECT_TRUE(back.summaryVisible);
    EXPECT_FALSE(back.titleVisible);
    // A script panel has no outline lines to keep.
    const OBOutlinePanelOptions script = Window(reopened).GetOutlineOptions(OBPanel::kFirst);
    EXPECT_TRUE(script.actionVisible && script.summaryVisible && script.titleVisible);
}

TEST_F(OMSPWindowTest, TheHintTellsTheElementKeysWhileCommandIsHeldAndTheMacroKeysWhileOptionAloneIs)
{
    Window().UpdateHint();
    // The button's text is compared with the first 255 bytes of the script's text, as a longer
    // hint is cut there.
    EXPECT_EQ(Hint(), Script().GetElementHint().substr(0, 255));
    OBKey::NoteKeyState(55, true);
    Window().UpdateHint();
    EXPECT_EQ(Hint(), Script().GetElementShortcutsText().substr(0, 255));
    OBKey::NoteKeyState(55, false);
    // Key 58 is Option and 59 is Control. Held together they count as neither case, so the plain
    // element hint must return.
    OBKey::NoteKeyState(58, true);
    OBKey::NoteKeyState(59, true);
    Window().UpdateHint();
    EXPECT_EQ(Hint(), Script().GetElementHint().substr(0, 255)) << "Option with Control";
    OBKey::NoteKeyState(59, false);
    EXPECT_TRUE(Window().UpdateModifierHint());
    // With Option alone held, the third flag is the one set.
    EXPECT_EQ(Hint(), Script().GetMacroShortcutsText(false, false, true).substr(0, 255));
}

// A split window over a script of many lines, whose two script panels both show it from its top.
class OMSPWindowSplitDrawingTest : public OMSPWindowTest {
protected:
    void SetUp() override
    {
        OMSPWindowTest::SetUp();
        SetScriptParagraphs(Script().GetScript(), ScriptParagraphList(60, {OBElement::kAction, "A line of action."}));
        // Selection and scroll position go to the start before the split, so that both panels
        // begin at the top. The run loop then draws them before a test looks.
        OMTxeTextPP& pane = Pane(Split().GetFirstPanel());
        pane.SetSelection(OBRangeSpec(0), 0);
        pane.ScrollAxisTo(0, true);
        Split().ProcessCommand(kSplitHorizontally);
        RunLoop::Instance().RunUntilIdle();
    }

    static constexpr CommandT kSplitHorizontally = 50304;
    // Inside the page, around the lines, in the pane.
    static constexpr int kTextLeft = 200;
    static constexpr int kTextRight = 640;

    OBSPText& Text() { return *Script().GetSPText(); }
    // Works for text panels only: the cast to a reference throws for a panel of another kind.
    OMTxeTextPP& Pane(OBView* panel) const { return *dynamic_cast<OMTextView&>(*panel).GetTextPane(); }
    OMTxeTextPP& Active() { return Pane(Split().GetActivePanel()); }
    // Needs a split window. Like Active, it asks again on each call and so follows a change of
    // active panel.
    OMTxeTextPP& Inactive()
    {
        OBView* first = Split().GetFirstPanel();
        return Pane(Split().GetActivePanel() == first ? Split().GetSecondPanel() : first);
    }

    // Each key drawn before the next, as a writer types.
    void SendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        // Sent to the native window and not to a pane, so the window itself must route the key to
        // the active panel.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(GetWindowWidget(Window().GetMacWindow())->windowHandle(), &press);
        RunLoop::Instance().RunUntilIdle();
    }
    void Type(const std::string& letters)
    {
        // Qt names letter keys by their capitals, while the text carries the letter as typed: 'a'
        // is sent as Key_A with the text "a".
        for (const char letter : letters)
            SendKey(QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
    }
    // What the window's updates have drawn so far.
    QImage Drawn()
    {
        // One pixel format for every picture, so that two of them can be compared directly.
        return static_cast<Drawing::ImagePort*>(Window().GetPort())->GetImage().convertToFormat(QImage::Format_RGB32);
    }
    // Redraws every pane whether or not it needs it. Comparing this with an earlier Drawn()
    // reveals places the updates missed, so Drawn() must be taken first.
    QImage DrawnAfresh()
    {
        Window().DrawPanes();
        return Drawn();
    }
    // Inside its edge, which the frames of the views around it may draw over.
    static QImage PaneImage(const QImage& window, const OMTxeTextPP& pane)
    {
        const Drawing::Rect frame = pane.CalcPortFrameRect();
        // Takes one pixel off each side: a frame of 100 by 50 gives an image of 98 by 48.
        return window.copy(frame.left + 1, frame.top + 1, frame.Width() - 2, frame.Height() - 2);
    }
    // The rows of the pane, top to bottom, that hold dark pixels between the page's edges: the lines of text it shows.
    static std::vector<bool> InkedRows(const QImage& window, const OMTxeTextPP& pane, int height)
    {
        const QImage image = PaneImage(window, pane);
        std::vector<bool> rows(height, false);
        // A row counts as inked at its first pixel with a gray value below 0x60, and the scan of
        // that row stops there. The height must not exceed that of the trimmed image, as pixels
        // outside it have no defined value.
        for (int v = 0; v < height; ++v)
            for (int h = kTextLeft; h < kTextRight && !rows[v]; ++h)
                rows[v] = qGray(image.pixel(h, v)) < 0x60;
        return rows;
    }
    static long InkedRowCount(const QImage& window, const OMTxeTextPP& pane)
    {
        // The 2 is what PaneImage trims from top and bottom together.
        const std::vector<bool> rows = InkedRows(window, pane, pane.GetFrame().Height() - 2);
        return std::count(rows.begin(), rows.end(), true);
    }
    // The panels may differ in height, so rows are compared only as far down as the shorter one
    // reaches.
    int CommonHeight() { return std::min(Active().GetFrame().Height(), Inactive().GetFrame().Height()) - 2; }

    // Declared before the substitute that refers to it, so it is built first and destroyed last.
    // Both exist before SetUp makes the window.
    OBHandClock mClock;
    StClockSubstitute mClockSubstitute{mClock};
};

TEST_F(OMSPWindowSplitDrawingTest, BothPanelsShowTheLinesOfTheScript)
{
    ASSERT_TRUE(Window().GetSplitView()->IsSplit());
    // A braced list is evaluated from left to right, so the first picture shows what the updates
    // drew and the second a full redraw.
    for (const QImage& image : {Drawn(), DrawnAfresh()}) {
        // Two blank panels would also match, so a minimum of inked rows is required first.
        EXPECT_GT(InkedRowCount(image, Active()), 40);
        EXPECT_EQ(InkedRows(image, Inactive(), CommonHeight()), InkedRows(image, Active(), CommonHeight()))
            << "both show the script from its top";
    }
}

TEST_F(OMSPWindowSplitDrawingTest, TypingInOnePanelRedrawsTheOtherWhereTheScriptChanged)
{
    Active().SetSelection(OBRangeSpec(0), 1);
    // Lets the new selection be drawn before the picture is taken, so the later difference comes
    // from the typing.
    RunLoop::Instance().RunUntilIdle();
    const std::vector<bool> before = InkedRows(Drawn(), Inactive(), CommonHeight());
    Type("Rain beats on the windows of the old house as the wind howls. ");
    const QImage drawn = Drawn();
    // The other panel must have changed at all, or the comparison below would pass for typing that
    // never reached it.
    EXPECT_NE(InkedRows(drawn, Inactive(), CommonHeight()), before);
    // The picture in drawn was taken before this redraw. If the updates had left a stale strip in
    // the other panel, the two would differ.
    EXPECT_TRUE(PaneImage(drawn, Inactive()) == PaneImage(DrawnAfresh(), Inactive()));
}

TEST_F(OMSPWindowSplitDrawingTest, EachPanelScrollsAloneAndDrawsFromItsOwnPosition)
{
    ASSERT_GT(InkedRowCount(Drawn(), Inactive()), 40);
    const QImage inactiveBefore = PaneImage(Drawn(), Inactive());
    const QImage activeBefore = PaneImage(Drawn(), Active());
    Active().ScrollAxisTo(300, true);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_TRUE(PaneImage(Drawn(), Inactive()) == inactiveBefore);
    // Shows that the scroll took effect, without which the unchanged other panel would mean
    // little.
    EXPECT_FALSE(PaneImage(Drawn(), Active()) == activeBefore);
    // Drawn whole again, the other panel still shows the top of the script.
    EXPECT_TRUE(PaneImage(DrawnAfresh(), Inactive()) == inactiveBefore);
    EXPECT_EQ(Active().ScrollOrigin().mY, 300);
    EXPECT_EQ(Inactive().ScrollOrigin().mY, 0);
}

TEST_F(OMSPWindowSplitDrawingTest, DrawingTheOtherPanelLeavesTheKeysSelectionAndCaretWithTheActiveOne)
{
    const std::int32_t caret = 40;
    // Each panel gets its own place, 5 and 40, so a selection taken over from the other would be
    // noticed.
    Inactive().SetSelection(OBRangeSpec(5), 0);
    Active().SetSelection(OBRangeSpec(caret), 1);
    Text().ShowCaret();
    ASSERT_TRUE(Text().IsCaretVisible());
    const QImage drawn = DrawnAfresh();
    EXPECT_GT(InkedRowCount(drawn, Inactive()), 40);
    EXPECT_TRUE(Text().IsCaretVisible());
    // The caret must really be on screen: black pixels are looked for in its column within the
    // active pane.
    EXPECT_GT(PanePixelsIn(drawn, Active(), qRgb(0, 0, 0), CaretColumn(Text().CaretRect(caret))), 0);

    // A selection extended backward keeps its anchor at its end.
    SendKey(Qt::Key_Left, Qt::ShiftModifier);
    SendKey(Qt::Key_Left, Qt::ShiftModifier);
    // The redraw comes in the middle of extending. The selection is 38 to 40 with its anchor at
    // 40, so the next key gives 37 to 40. Had drawing moved the anchor to 38, that key would give
    // 38 to 39.
    DrawnAfresh();
    SendKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Active().GetSelectionPair(), OBGenericRange<int>(caret - 3, caret));

    Type("Z");
    // The letter replaces the three selected characters, 37 to 40, so it stands at 37 to 38 and
    // the caret follows it at 38. The other panel's 5 lies before the edit and stays.
    EXPECT_EQ(Text().GetText(OBRangeSpec(caret - 3, caret - 2), false, false), "Z");
    EXPECT_EQ(Active().GetSelectionPair(), OBGenericRange<int>(caret - 2, caret - 2));
    EXPECT_EQ(Inactive().GetSelectionPair(), OBGenericRange<int>(5, 5));
}

} // namespace
