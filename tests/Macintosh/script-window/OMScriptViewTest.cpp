// The script panel a user meets in a script window: a split view makes it from its view resource over a new script,
// keys and clicks come as the window system sends them, and the format bar follows the caret and the scrolling.
#include "Macintosh/script-window/OMScriptView.h"

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/script-window/OMScriptPaneCommandHandler.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"
#include "carbon-wrappers/OMCUtil.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/CountingScriptDisplay.h"
#include "tests/Macintosh/WindowImages.h"
#include "tests/Macintosh/ScriptPanelWindow.h"
#include "tests/Macintosh/script-window/ScriptWindowEnvironment.h"
#include "tests/support/ScriptedResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Size of the panel's window. A Toolbox Rect lists top, left, bottom and right, so the height is
// added to the 60 and the width to the 40 in SetUp.
constexpr int kWidth = 760;
constexpr int kHeight = 700;

// Puts one script panel in a window of its own over a new document. Input arrives as Qt key events
// and button clicks, and results are read from three places: the text, the labels of the format
// bar and the pixels drawn. Labels and redraws that wait for a tick need Advance, since the hand
// clock does not move by itself.
class OMScriptViewTest : public ScriptWindowEnvironment {
protected:
    void SetUp() override
    {
        ScriptWindowEnvironment::SetUp();
        // Registered under the real pane's class ID before any window is built, so that the panels
        // contain the counting pane that Pane() casts to.
        URegistrar::RegisterClass(OMScriptDisplay::class_ID, &CreateFromStream<CountingScriptDisplay>);
        mDocument = OMSPDocument::Make(&mApp, {});
        // The document's own window steps aside for the one under test.
        mDocument->GetSPWindow()->Hide();
        mWindow = ScriptPanelWindow::Make(*mDocument, Rect{60, 40, 60 + kHeight, 40 + kWidth});
    }
    void TearDown() override
    {
        SetContextualMenuChooser({});
        // Key states outlive a test. Releasing them here keeps a test that ended early from
        // leaving keys held down for the next one.
        for (const std::int32_t key : {55, 56, 58, 59})
            OBKey::NoteKeyState(key, false);
        // The panel goes first, as it shows the text of the document closed after it.
        mWindow.reset();
        mDocument->Close();
        RunLoop::Instance().RunUntilIdle();
        ScriptWindowEnvironment::TearDown();
    }

    OMScriptView& View() const { return mWindow->View(); }
    CountingScriptDisplay& Pane() const { return dynamic_cast<CountingScriptDisplay&>(*View().GetTextPane()); }
    OBSPText& Text() const { return *mDocument->GetSPDocument()->GetSPText(); }
    OBScript& Script() const { return Text().Script(); }
    // The cast to a reference throws if the pane with this ID is no bevel button, so a wrong
    // resource stops the test here.
    LBevelButton& ElementButton() const
    {
        return dynamic_cast<LBevelButton&>(*View().FindPaneByID(OMScriptView::kElementButtonID));
    }
    LBevelButton& SceneButton() const
    {
        return dynamic_cast<LBevelButton&>(*View().FindPaneByID(OMScriptView::kSceneButtonID));
    }

    void SendKey(int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(GetWindowWidget(mWindow->GetMacWindow())->windowHandle(), &press);
    }
    // The key code is that of the capital, as Qt names its letter keys, while the text keeps the
    // letter as given.
    void Type(const std::string& letters)
    {
        for (const char letter : letters)
            SendKey(QChar(letter).toUpper().unicode(), QString(QChar(letter)));
    }
    // The opening of a scene, typed as a writer types it into the new script's empty heading.
    void TypeTheOpening()
    {
        Type("INT. HOUSE - DAY");
        SendKey(Qt::Key_Return);
        Type("Bob enters.");
        SendKey(Qt::Key_Return);
        SendKey(Qt::Key_Tab);
        Type("BOB");
        SendKey(Qt::Key_Return);
        Type("Hi.");
    }
    std::vector<std::int32_t> ElementTypes()
    {
        std::vector<std::int32_t> types;
        const std::string all = Text().GetText(gDocumentRangeSpec, false, false);
        // The test is <= so that an empty paragraph after a final return is counted too: there,
        // start equals the size.
        for (std::size_t start = 0; start <= all.size(); start = all.find('\r', start) + 1) {
            types.push_back(Text().ElementTypeAt(OBRangeSpec(static_cast<std::int32_t>(start))));
            // Has to come before the step of the loop: with no return left, npos + 1 would wrap to
            // 0 and begin again at the first paragraph.
            if (all.find('\r', start) == std::string::npos)
                break;
        }
        return types;
    }
    std::int32_t Find(const std::string& text) const
    {
        return static_cast<std::int32_t>(Text().GetText(gDocumentRangeSpec, false, false).find(text));
    }
    // The port column of the leftmost ink on the paper of the line that holds the offset.
    std::optional<int> FirstInkColumn(std::int32_t offset)
    {
        // Draws first, so that the image read below shows the present text and zoom.
        mWindow->DrawPanes();
        const QImage image = static_cast<Drawing::ImagePort*>(mWindow->GetPort())->GetImage();
        const Drawing::Rect frame = Pane().CalcPortFrameRect();
        const OBGenericRect<int> line = Text().CaretRect(offset);
        const int top = frame.top + line.Top();
        const int bottom = frame.top + line.Bottom();
        // Stays false until a column is nearly white at the top of the line. Dark pixels to the
        // left of the paper, such as its surroundings or its edge, are thus not taken for ink.
        bool onPaper = false;
        for (int h = frame.left; h < frame.right; ++h) {
            bool ink = false;
            for (int v = top; v < bottom; ++v)
                ink = ink || qGray(image.pixel(h, v)) < 128;
            // Checked before onPaper is updated, so the column where the paper begins is not
            // itself searched for ink.
            if (onPaper && ink)
                return h;
            onPaper = onPaper || qGray(image.pixel(h, top)) > 250;
        }
        return std::nullopt;
    }
    void ChooseElementItem(MenuItemIndex item)
    {
        // The chooser has to be in place before the click, because the click opens the menu and
        // needs the answer.
        SetContextualMenuChooser([item](MenuRef) { return item; });
        static_cast<QAbstractButton*>(ElementButton().GetWidget())->click();
    }
    void SetParagraphs(const ScriptParagraphList& paragraphs)
    {
        SetScriptParagraphs(Script(), paragraphs);
        Script().UpdateSceneListNow();
        Pane().SetSelection(OBRangeSpec(0), 0);
    }
    // This script of more than twenty pages, written to the folder and opened again; null if it would not open.
    OMSPDocument* ReopenedLongScript(const TemporaryFolder& folder)
    {
        // The original document stays open beside the reopened one and holds the same text, so
        // tests take the expected page count from it.
        SetParagraphs(ScriptParagraphList(
            600, {OBElement::kAction, "A line of action that runs on long enough to fill most of a line or two."}));
        EXPECT_GT(Text().PageCount(true), 20);
        const OBFileSpec file(folder.Path() + "Long.obx");
        mDocument->WriteSafely(file);
        return OMSPDocument::Make(&mApp, file);
    }
    // The application's idle step runs the time handlers that fell due.
    void Advance(OBClock::Time by)
    {
        // The clock moves first; the handlers are then dispatched against the new time.
        mClock.Advance(by);
        RunLoop::Instance().RunUntilIdle();
        OBTimeHandler::Dispatch();
    }

    OBHandClock mClock;
    StClockSubstitute mClockSubstitute{mClock};
    ScriptedResponder mResponder;
    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
    std::unique_ptr<ScriptPanelWindow> mWindow;
};

TEST_F(OMScriptViewTest, TypingAnOpeningGivesEachParagraphItsElementAndSetsTheCueTwoInchesRightOfTheAction)
{
    // Both lines begin with a capital B, so any space to the left of the letter's ink is the same
    // in each and drops out of the difference.
    TypeTheOpening();
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "INT. HOUSE - DAY\rBob enters.\rBOB\rHi.");
    EXPECT_EQ(ElementTypes(), (std::vector<std::int32_t>{OBElement::kSceneHeading, OBElement::kAction,
                                                         OBElement::kCharacter, OBElement::kDialogue}));
    for (const std::int32_t zoom : {1000, 1500}) {
        Text().SetScaleThousandths(zoom);
        const std::optional<int> action = FirstInkColumn(Find("Bob"));
        const std::optional<int> cue = FirstInkColumn(Find("BOB"));
        ASSERT_TRUE(action && cue) << zoom;
        // Two inches at 72 points are 144 pixels at a zoom of 1000, and 216 at 1500. One pixel is
        // allowed for rounding.
        EXPECT_NEAR(*cue - *action, 2 * 72 * zoom / 1000, 1) << zoom;
    }
}

TEST_F(OMScriptViewTest, TheElementPopUpNamesAndChecksTheElementAtTheCaret)
{
    TypeTheOpening();
    EXPECT_EQ(ElementButton().GetDescriptor(), "Dialogue");
    EXPECT_EQ(ElementButton().GetCurrentMenuItem(), 6);
    EXPECT_TRUE(IsMenuItemChecked(ElementButton().GetMacMenuHandle(), 6));
    // Goes up from "Hi." to the cue "BOB", so the title has to change and the old check mark has
    // to go.
    SendKey(Qt::Key_Up);
    EXPECT_EQ(ElementButton().GetDescriptor(), "Character");
    EXPECT_EQ(ElementButton().GetCurrentMenuItem(), 4);
    EXPECT_FALSE(IsMenuItemChecked(ElementButton().GetMacMenuHandle(), 6));
}

TEST_F(OMScriptViewTest, AParagraphWhoseElementIsGoneShowsTheNoElementTitleAndChecksNothing)
{
    TypeTheOpening();
    std::vector<OBElement>& elements = Text().Elements().GetElements();
    // Removes the element from the list behind the view's back, which leaves the dialogue
    // paragraph pointing at a type that no longer exists. Nothing announces this, so the controls
    // are updated by hand.
    elements.erase(elements.begin() + Text().Elements().IndexOfType(OBElement::kDialogue));
    View().UpdateControls();
    EXPECT_EQ(ElementButton().GetDescriptor(), "No Element");
    EXPECT_EQ(ElementButton().GetCurrentMenuItem(), 0);
}

TEST_F(OMScriptViewTest, AnElementChosenFromThePopUpReachesTheCaretsParagraphAsTheElementMenusCommand)
{
    TypeTheOpening();
    // Item 5 lies between Character at 4 and Dialogue at 6 and is Parenthetical.
    ChooseElementItem(5);
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(Find("Hi."))), OBElement::kParenthetical);
    EXPECT_EQ(ElementButton().GetDescriptor(), "Parenthetical");
}

TEST_F(OMScriptViewTest, RenamedElementsRefillThePopUpAndLeaveItsTitle)
{
    TypeTheOpening();
    OBElement& shot = *Text().Elements().FindByName("Shot");
    shot.SetName("Insert");
    // The pop-up is refilled on this notice, sent in the script's name.
    OBNotificationCenter::Instance().Post(kElementsChanged, &Script());
    MenuRef menu = ElementButton().GetMacMenuHandle();
    // Menu items count from 1 and the elements from 0, hence the + 1.
    const auto item = static_cast<MenuItemIndex>(Text().Elements().IndexOfElement(&shot) + 1);
    CFStringRef title = nullptr;
    ASSERT_EQ(CopyMenuItemTextAsCFString(menu, item, &title), noErr);
    EXPECT_EQ(OMCUtil::ToStdString(title), "Insert");
    // The copied title belongs to the caller, so it is released here.
    CFRelease(title);
    EXPECT_EQ(CountMenuItems(menu), Text().Elements().GetElements().size());
    // The caret is in dialogue, which was not renamed, so the title must survive the refill.
    EXPECT_EQ(ElementButton().GetDescriptor(), "Dialogue");
}

// Adds scenes long enough that the caret's scene can be scrolled out of sight, with text before
// the first heading that belongs to no scene.
class OMScriptViewScenesTest : public OMScriptViewTest {
protected:
    // An action before the first scene, then scenes numbered from 10 with a hundred actions each.
    void SetNumberedScenes()
    {
        ScriptParagraphList paragraphs{{OBElement::kAction, "FADE IN:"}};
        for (int scene = 0; scene < 3; ++scene) {
            paragraphs.emplace_back(OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene) + " - DAY");
            for (int action = 0; action < 100; ++action)
                paragraphs.emplace_back(OBElement::kAction, "Scene " + std::to_string(scene) + " action.");
        }
        SetParagraphs(paragraphs);
        // The numbers are attached to positions, so they are set once the paragraphs are in place:
        // 10 for ROOM 0, 11 for ROOM 1 and 12 for ROOM 2.
        OBSceneNumberMgr& numbers = Text().Data().Data().mSceneNumberMgr;
        for (int scene = 0; scene < 3; ++scene)
            numbers.SetSceneNumberAt(std::to_string(10 + scene),
                                     OBTextPosition(Find("INT. ROOM " + std::to_string(scene))));
    }
};

TEST_F(OMScriptViewScenesTest, TheSceneIndicatorShowsTheNumberOfTheCaretsSceneElseTheNoSceneText)
{
    SetNumberedScenes();
    const struct {
        const char* at;
        const char* label;
    } cases[] = {{"FADE IN:", "No Scene"}, {"INT. ROOM 0", "Scene 10"}, {"Scene 1 action.", "Scene 11"}};
    for (const auto& c : cases) {
        // The caret is revealed as well as moved, because the indicator goes by the caret only
        // while it is in view.
        Pane().SelectAndReveal({Find(c.at), Find(c.at)});
        EXPECT_EQ(SceneButton().GetDescriptor(), c.label) << c.at;
    }
}

TEST_F(OMScriptViewScenesTest, WithTheCaretScrolledAwayTheSceneIndicatorFollowsTheMiddleOfWhatShows)
{
    SetNumberedScenes();
    Pane().SetSelection(OBRangeSpec(Find("INT. ROOM 0")), 0);
    const std::int32_t line = Text().CaretRect(Find("INT. ROOM 2")).Top();
    // Puts the heading of ROOM 2 a quarter of the way down the pane. In a pane 600 high it stands
    // at 150, so the middle, at 300, is already in scene 12, while the caret stays behind in scene
    // 10.
    Pane().ScrollAxisTo(line - Pane().GetFrame().Height() / 4, true);
    EXPECT_EQ(SceneButton().GetDescriptor(), "Scene 12");
    // Brings the caret's line back into view, and the indicator returns to its scene.
    Pane().ScrollAxisTo(0, true);
    EXPECT_EQ(SceneButton().GetDescriptor(), "Scene 10");
}

TEST_F(OMScriptViewTest, HoldingCommandOptionAndShiftShowsTheCaretOffsetOnTheElementPopUp)
{
    TypeTheOpening();
    // 55, 56 and 58 are the Mac key codes of Command, Shift and Option.
    for (const std::int32_t key : {55, 56, 58})
        OBKey::NoteKeyState(key, true);
    SendKey(Qt::Key_Left);
    // The opening is 36 characters long and the caret was at its end, so one step left shows 35.
    EXPECT_EQ(ElementButton().GetDescriptor(), std::to_string(Text().TextLength() - 1));
    OBKey::NoteKeyState(56, false);
    // With Shift up the label is still the offset until something updates it. This step does so,
    // and the caret at 34 is still within the dialogue.
    SendKey(Qt::Key_Left);
    EXPECT_EQ(ElementButton().GetDescriptor(), "Dialogue");
}

TEST_F(OMScriptViewTest, AnotherScriptPanelTakesThisOnesScrollPositionWhenTheViewSplits)
{
    SetParagraphs(ScriptParagraphList(200, {OBElement::kAction, "Line."}));
    // The panel is scrolled before the split, since the second panel is made by the split and
    // takes over the position then.
    Pane().ScrollAxisTo(600, true);
    mWindow->Split().SetSplitMode(OBSplitView::kStacked);
    auto* second = dynamic_cast<OMScriptView*>(mWindow->Split().GetSecondPanel());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTextPane()->ScrollOrigin(), Pane().ScrollOrigin());
}

TEST_F(OMScriptViewTest, AnUndoThroughTheOtherPanelRedrawsThisOneAndTakesUpItsSelection)
{
    mWindow->Split().SetSplitMode(OBSplitView::kStacked);
    auto& second = dynamic_cast<OMScriptView&>(*mWindow->Split().GetSecondPanel());
    auto& secondPane = dynamic_cast<CountingScriptDisplay&>(*second.GetTextPane());
    // Splitting may have moved the keyboard, and the word has to be typed through the first panel.
    LCommander::SwitchTarget(&Pane());
    Type("Word");
    // Cleared after the typing, which redraws the second panel as well; only the undo is to be
    // counted.
    secondPane.refreshes = 0;
    ASSERT_TRUE(Pane().ProcessCommand(11));
    EXPECT_GT(secondPane.refreshes, 0);
    EXPECT_EQ(secondPane.GetSelectionPair(), Pane().GetSelectionPair());
    // One undo takes back the whole word, which leaves the new script empty.
    EXPECT_EQ(Text().TextLength(), 0);
}

TEST_F(OMScriptViewTest, LockingAnOpenScriptRefusesItsChangesAtOnceAndUnlockingAllowsThemAgain)
{
    Type("Word");
    // Selects the whole word, so that Clear has something to act on and only the lock can disable
    // it.
    Pane().SetSelection(OBRangeSpec(0, 4), 0);
    // Clear in the pane, and a script command the view asks the document about.
    const auto enabled = [](LCommander& commander, CommandT command) {
        bool isEnabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        commander.ProcessCommandStatus(command, isEnabled, usesMark, mark, name);
        return isEnabled;
    };
    // Starts unlocked, to show that both commands are available without the lock, and ends
    // unlocked, to show that they come back.
    for (const bool locked : {false, true, false}) {
        mDocument->GetSPDocument()->SetFlagOnTexts(locked);
        mDocument->GetSPDocument()->SetLocked(locked);
        EXPECT_EQ(enabled(Pane(), 15), !locked) << locked;
        EXPECT_EQ(enabled(View(), kCmdEditSceneNumber), !locked) << locked;
    }
}

TEST_F(OMScriptViewTest, ARequestedRefreshRedrawsThePaneOnceAtTheNextTick)
{
    // Lets refreshes that are already waiting run out, so that the count below belongs to the
    // request alone.
    Advance(1s);
    Pane().refreshes = 0;
    View().RefreshAtNextTick();
    Advance(500ms);
    EXPECT_EQ(Pane().refreshes, 1);
    // A second tick with no new request must not draw again.
    Advance(500ms);
    EXPECT_EQ(Pane().refreshes, 1);
}

TEST_F(OMScriptViewTest, WhatTheWindowShowsAfterTypingIsTheScriptDrawnAfresh)
{
    SetParagraphs(ScriptParagraphList(80, {OBElement::kAction, "A line of action that the typing pushes down."}));
    // The long script is drawn in full first, so the typing has lines on screen to push down.
    RunLoop::Instance().RunUntilIdle();
    TypeTheOpening();
    SendKey(Qt::Key_Return);
    RunLoop::Instance().RunUntilIdle();
    // Each key drawn before the next, as a writer types.
    for (const char letter : std::string("Bye.")) {
        Type(std::string(1, letter));
        // Drawing after each letter makes every change update only its own part of the window.
        // Typing all four first could hide an area that was missed, as a later and larger redraw
        // might cover it.
        RunLoop::Instance().RunUntilIdle();
    }
    // Compares what the window now holds with the same panes drawn from nothing.
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(*mWindow, "typing"));
}

TEST_F(OMScriptViewTest, ThePageIndicatorCountsPagesAddedBelowTheCaretAtTheNextTick)
{
    // The label reads like "1 of 3", so what follows the last space is the count.
    const auto count = [this] {
        const std::string title =
            dynamic_cast<LBevelButton&>(*View().FindPaneByID(OMTextView::kPageButtonID)).GetDescriptor();
        return title.substr(title.rfind(' ') + 1);
    };
    SetParagraphs(ScriptParagraphList(10, {OBElement::kAction, "Line."}));
    EXPECT_EQ(count(), "1");
    for (int line = 0; line < 120; ++line)
        SendKey(Qt::Key_Return);
    // Puts the caret back on page one, so the added pages are all below it and the count has to
    // change without the caret's page doing so.
    Pane().SelectAndReveal({0, 0});
    Advance(500ms);
    EXPECT_EQ(count(), std::to_string(Text().PageCount(true)));
    // Guards the line above: if the returns had added no page, the two would agree at 1 and prove
    // nothing.
    EXPECT_NE(count(), "1");
}

// Labels are read once, as each key ends, not at each of its notices: they still show where the key left the caret.
TEST_F(OMScriptViewTest, ThePageIndicatorShowsTheCaretsPageAsEachKeyEnds)
{
    const auto shown = [this] {
        const std::string title =
            dynamic_cast<LBevelButton&>(*View().FindPaneByID(OMTextView::kPageButtonID)).GetDescriptor();
        // The part before the first space is the page of the caret.
        return title.substr(0, title.find(' '));
    };
    const auto caret = [this] {
        // Page indexes count from 0 and the label from 1.
        return std::to_string(Text().PageIndexAt(Text().RangeOf(gSelectionRangeSpec).mStart, true) + 1);
    };
    SetParagraphs(ScriptParagraphList(10, {OBElement::kAction, "Line."}));
    std::set<std::string> pages;
    for (int line = 0; line < 120; ++line) {
        SendKey(Qt::Key_Return);
        // No tick is run in between, so the label has to be right as soon as the key has been
        // handled, including the key that opens a new page.
        ASSERT_EQ(shown(), caret()) << line;
        pages.insert(shown());
    }
    // Makes sure that the typing did cross from one page to another.
    EXPECT_GT(pages.size(), 1U);
}

// Opening a long script lays its pages out at idle, a few at a time: the indicator gives the true count within the
// view's next ticks.
TEST_F(OMScriptViewTest, AReopenedLongScriptShowsItsTruePageCountWithinTheNextTicks)
{
    TemporaryFolder folder;
    OMSPDocument* reopened = ReopenedLongScript(folder);
    ASSERT_NE(reopened, nullptr);
    // Counted in the first document, whose layout was completed when the script was made.
    const std::string pages = std::to_string(Text().PageCount(true));
    const auto& indicator =
        dynamic_cast<LBevelButton&>(*reopened->GetSPWindow()->FindPaneByID(OMTextView::kPageButtonID));
    // Gives the layout at most 20 ticks of half a second and stops as soon as the label is right.
    // The check after the loop reports the label if it never was.
    for (int tick = 0; tick < 20 && indicator.GetDescriptor() != "1 of " + pages; ++tick)
        Advance(500ms);
    EXPECT_EQ(indicator.GetDescriptor(), "1 of " + pages);
    reopened->Close();
}

// A panel split off a long script still being laid out tells the caret's page, not the last one, and leaves the
// rest of the layout to idle.
TEST_F(OMScriptViewTest, APanelSplitOffALongScriptTellsTheCaretsPageWithoutLayingItAllOut)
{
    TemporaryFolder folder;
    OMSPDocument* reopened = ReopenedLongScript(folder);
    ASSERT_NE(reopened, nullptr);
    OMSplitView& split = *reopened->GetSPWindow()->GetSplitView();
    // Done right after opening, with no idle run in between, so most of the long script has yet to
    // be laid out.
    split.SetSplitMode(OBSplitView::kSideBySide);
    auto& second = dynamic_cast<OMTextView&>(*split.GetSecondPanel());
    const std::string title =
        dynamic_cast<LBevelButton&>(*second.FindPaneByID(OMTextView::kPageButtonID)).GetDescriptor();
    // Only the caret's page is compared, as the total is not final while the layout goes on.
    EXPECT_EQ(title.substr(0, 5), "1 of ") << title;
    // False means that blocks remain to be laid out, so making the second panel did not force the
    // rest.
    EXPECT_FALSE(OBTxeLayOutBlocks(reopened->GetSPDocument()->GetSPText()->EngineDocument(), 0));
    reopened->Close();
}

TEST_F(OMScriptViewTest, TheBookmarkPopUpsFirstItemGoesToTheFirstBookmark)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. ONE - DAY"},
                   {OBElement::kAction, "First mark."},
                   {OBElement::kAction, "Between."},
                   {OBElement::kAction, "Second mark."}});
    // Bookmarks are kept by the same manager as the scene numbers. Each is named after its
    // paragraph and placed at that paragraph's start.
    OBSceneNumberMgr& marks = Text().Data().Data().mSceneNumberMgr;
    for (const char* paragraph : {"First mark.", "Second mark."})
        marks.SetParagraphMark(OBParagraphMarkKind::Bookmark, paragraph, OBTextPosition(Find(paragraph)));
    for (const auto& [item, paragraph] : {std::pair{1, "First mark."}, std::pair{2, "Second mark."}}) {
        // The command takes the address of the item number, which counts from 1, so it needs a
        // variable and not the loop's constant.
        SInt32 chosen = item;
        EXPECT_TRUE(Pane().ProcessCommand(kCmdBookmarkItem, &chosen));
        EXPECT_EQ(Pane().GetSelectionPair().mStart, Find(paragraph)) << item;
    }
}

TEST(OMScriptViewWithoutDocumentTest, AScriptPanelOutsideAScriptWindowStaysUnwired)
{
    ScriptPanelWindow::RegisterClasses();
    WindowRef windowRef = nullptr;
    CreateNewWindow(0, Rect{100, 100, 500, 500}, &windowRef);
    // The window has no document behind it, so the view finds neither a text nor a script to
    // connect to.
    LWindow window(windowRef, nullptr);
    auto* view = dynamic_cast<OMScriptView*>(UReanimator::CreateView(1005, window));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetText(), nullptr);
    EXPECT_EQ(view->GetSPDocument(), nullptr);
    // Both calls have to get by without a text. The view still reports itself as a script panel
    // afterwards.
    view->UpdateControls();
    view->PanelInstalled();
    EXPECT_EQ(view->GetPanelType(), OBView::kScriptPanel);
}

} // namespace
