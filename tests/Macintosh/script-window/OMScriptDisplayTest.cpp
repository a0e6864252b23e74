// The pane of a script window: the scenes its selection touches, its display modes and their commands, its script
// commands in a locked script, smart type closed on a click or the loss of the keyboard, and the page headers
// redrawn once after typing in revision mode.
#include "Macintosh/script-window/OMScriptDisplay.h"

#include "Common/script-pane/OBChangeDisplayModeCommand.h"
#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-pane/OBScriptPaneCommandFactory.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/URegistrar.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Macintosh/ScriptedMouse.h"
#include "tests/Macintosh/CountingScriptDisplay.h"
#include "tests/Macintosh/script-window/ScriptWindowEnvironment.h"
#include "tests/support/PostCount.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Factory = OBScriptPaneCommandFactory;
using namespace std::chrono_literals;

// Counts the calls instead of carrying them out. The overrides leave out the base class, so a test
// sees only that the pane asked, and which of the two it asked for.
class RecordingSmartType : public OBSmartTypeMgr {
public:
    void Cancel() override { ++cancels; }
    void Reset() override { ++resets; }
    int cancels = 0;
    int resets = 0;
};

// What a menu would show for a command, gathered from the separate outputs of FindCommandStatus.
struct Status {
    bool enabled = false;
    bool checked = false;
};

// Runs each test on a new, untitled document in its real window. Keys and clicks enter through
// that window, commands go straight to the pane, and time moves only by the hand clock, so delays
// are exact to the millisecond.
class OMScriptDisplayTest : public ScriptWindowEnvironment {
protected:
    void SetUp() override
    {
        ScriptWindowEnvironment::SetUp();
        // The counting pane takes the class ID of the real one, so the window builds it from its
        // own resource. This has to come before the document is made, and the static_cast in
        // Pane() rests on it.
        URegistrar::RegisterClass(OMScriptDisplay::class_ID, &CreateFromStream<CountingScriptDisplay>);
        OBSmartTypeMgr::Install(&mSmartType);
        mDocument = OMSPDocument::Make(&mApp, {});
        // Keys go to the current target, so the pane has to be it before a test sends one.
        LCommander::SwitchTarget(&Pane());
    }
    void TearDown() override
    {
        mDocument->Close();
        // Work left for idle runs while the counting manager is still installed. The manager is a
        // member of the fixture, so it has to be uninstalled before the fixture goes.
        RunLoop::Instance().RunUntilIdle();
        OBSmartTypeMgr::Install(nullptr);
        ScriptWindowEnvironment::TearDown();
    }

    CountingScriptDisplay& Pane() const
    {
        return static_cast<CountingScriptDisplay&>(*mDocument->GetSPWindow()->GetActiveTextView());
    }
    OBSPText& Text() const { return *mDocument->GetSPDocument()->GetSPText(); }
    OBScript& Script() const { return Text().Script(); }

    // Replaces the script's text by the paragraphs, each of its element; the caret goes to the start.
    void SetParagraphs(const ScriptParagraphList& paragraphs)
    {
        SetScriptParagraphs(Script(), paragraphs);
        // Brings the scene list up to date at once, so that a test can ask for scenes without
        // running the loop first.
        Script().UpdateSceneListNow();
        Pane().SetSelection(OBRangeSpec(0), 0);
    }
    // Four scenes of a heading and an action each.
    void SetFourScenes()
    {
        ScriptParagraphList paragraphs;
        for (const char* name : {"ONE", "TWO", "THREE", "FOUR"}) {
            paragraphs.emplace_back(OBElement::kSceneHeading, std::string("INT. ") + name + " - DAY");
            paragraphs.emplace_back(OBElement::kAction, std::string("Action ") + name + ".");
        }
        SetParagraphs(paragraphs);
    }
    // The offset of the first match in the script as it is now, so a call after an edit gives the
    // shifted place. Text that is not there gives -1, as npos narrows to that.
    std::int32_t Find(const std::string& text) const
    {
        return static_cast<std::int32_t>(Text().GetText(gDocumentRangeSpec, false, false).find(text));
    }
    std::vector<std::string> SelectedHeadings()
    {
        std::vector<std::string> headings;
        for (const OBParagraphRef& scene : Pane().GetSelectedScenes())
            headings.push_back(scene.Text());
        return headings;
    }

    Status StatusOf(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = noMark;
        std::string name;
        Pane().FindCommandStatus(command, enabled, usesMark, mark, name);
        // The mark counts only when the pane says that it uses one; otherwise the value in mark
        // means nothing.
        return {enabled, usesMark && mark == checkMark};
    }
    // Through the window, as the user's keys come, so that each counts as the user's activity.
    void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow())->windowHandle(), &press);
    }
    void Advance(OBClock::Time by)
    {
        mClock.Advance(by);
        RunLoop::Instance().RunUntilIdle();
    }

    // Members go in reverse order: the application is destroyed before the substitute, and the
    // substitute before the clock that it refers to. Keep the clock first.
    OBHandClock mClock;
    StClockSubstitute mClockSubstitute{mClock};
    ScriptedResponder mResponder;
    LApplication mApp;
    RecordingSmartType mSmartType;
    // Not owned here: TearDown closes it.
    OMSPDocument* mDocument = nullptr;
};

TEST_F(OMScriptDisplayTest, TheSelectedScenesAreThoseTheSelectionReachesIntoButNotPastAFinalMark)
{
    // With one mark after each paragraph but the last, the scenes start at 0, 27, 54 and 85. ONE,
    // for example, is a heading of 14 characters and an action of 11, each with its mark: 15 + 12
    // = 27.
    SetFourScenes();
    struct Case {
        const char* what;
        std::int32_t start;
        std::int32_t end;
        std::vector<std::string> scenes;
    };
    for (const Case& c : {
             // The third case selects 54 to 85. Its end is also the start of FOUR's heading, yet
             // nothing of FOUR is selected, so FOUR must stay out. The second case ends 3
             // characters into THREE's action and so takes THREE in.
             Case{"caret in an action", Find("Action TWO") + 3, Find("Action TWO") + 3, {"INT. TWO - DAY"}},
             Case{"across a heading", Find("Action TWO") + 3, Find("Action THREE") + 3,
                  {"INT. TWO - DAY", "INT. THREE - DAY"}},
             Case{"a whole scene with its last mark", Find("INT. THREE"), Find("INT. FOUR"), {"INT. THREE - DAY"}},
             Case{"the whole script", 0, Text().TextLength(),
                  {"INT. ONE - DAY", "INT. TWO - DAY", "INT. THREE - DAY", "INT. FOUR - DAY"}},
         }) {
        Pane().SetSelection(OBRangeSpec(c.start, c.end), 0);
        EXPECT_EQ(SelectedHeadings(), c.scenes) << c.what;
    }
}

TEST_F(OMScriptDisplayTest, TheCurrentSceneHoldsTheAnchorOrTheLastMarkOfAScenesSelectedWhole)
{
    SetFourScenes();
    // A scene's range runs from its heading to the next heading, so it includes the scene's last
    // mark: 54 to 85 for THREE.
    const OBGenericRange<int> three(Find("INT. THREE"), Find("INT. FOUR"));
    Pane().SetSelection(OBRangeSpec(Find("Action TWO") + 3), 0);
    EXPECT_EQ(Pane().GetCurrentScene(), OBGenericRange<int>(Find("INT. TWO"), three.mStart));
    // Selected whole from either end, with the scene's last mark.
    for (const auto& [from, key] : {std::pair{three.mStart, Qt::Key_Down}, std::pair{three.mEnd, Qt::Key_Up}}) {
        // Two presses take in the heading and the action. Down goes from 54 by way of 71 to 85,
        // with the anchor at THREE's start; Up goes from 85 back to 54, with the anchor at FOUR's
        // start. The selection is the same, and both must give THREE.
        Pane().SetSelection(OBRangeSpec(from), 0);
        SendKey(key, {}, Qt::ShiftModifier);
        SendKey(key, {}, Qt::ShiftModifier);
        ASSERT_EQ(Pane().GetSelectionPair(), three);
        EXPECT_EQ(Pane().GetCurrentScene(), three) << "from " << from;
    }
    // The 9 new characters push the first heading from 0 to 9. Making the new paragraph an action
    // leaves offset 0 outside every scene, for which the answer is None.
    Text().InsertText("FADE IN:\r", OBRangeSpec(0), false, false);
    Text().SetElement(*Script().GetElements().FindByType(OBElement::kAction), OBRangeSpec(0), false);
    Script().UpdateSceneListNow();
    Pane().SetSelection(OBRangeSpec(0), 0);
    EXPECT_EQ(Pane().GetCurrentScene(), OBGenericRange<int>::None()) << "before the first scene";
}

TEST_F(OMScriptDisplayTest, MovingWithinASceneTellsNothingAndCrossingIntoAnotherTellsOnce)
{
    SetFourScenes();
    Pane().SetSelection(OBRangeSpec(Find("Action TWO") + 3), 0);
    // Listens for notices the pane posts as an OBDisplayPane. It is created after the caret is
    // placed, so that first move is not counted.
    const PostCount changes(kSelectedSceneChanged, static_cast<OBDisplayPane*>(&Pane()));
    SendKey(Qt::Key_Right);
    SendKey(Qt::Key_Left);
    SendKey(Qt::Key_X, "x");
    // End stops before the mark of TWO's action, still inside TWO. The next Right crosses the mark
    // and lands on THREE's first character, which the typed x has moved from 54 to 55.
    SendKey(Qt::Key_End);
    EXPECT_EQ(changes.count, 0);
    SendKey(Qt::Key_Right);
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, Find("INT. THREE"));
    EXPECT_EQ(changes.count, 1);
    // And back over the mark into the scene before.
    SendKey(Qt::Key_Left);
    EXPECT_EQ(changes.count, 2);

    // A scene selected whole with its last mark is that scene alone, before and after.
    Pane().SetSelection(OBRangeSpec(Find("INT. THREE"), Find("INT. FOUR")), 0);
    // Taken after the whole scene is selected, since that selection may post a notice of its own.
    // Only the step from the whole scene to a caret at its start is under test.
    const int before = changes.count;
    Pane().SetSelection(OBRangeSpec(Find("INT. THREE")), 0);
    EXPECT_EQ(changes.count, before);
}

TEST_F(OMScriptDisplayTest, TheModeCommandsSwitchAndCheckTheModeAndTheCurrentOnePostsNothing)
{
    SetFourScenes();
    // The document opens in mode 0, page. The list of modes therefore starts with another one and
    // ends with page, so that each first choice is a real switch and posts exactly once.
    const PostCount switches(kChangeDisplayMode, static_cast<OBDisplayPane*>(&Pane()));
    struct Mode {
        CommandT command;
        int mode;
    };
    for (const Mode& chosen :
         {Mode{kCmdSpeedView, 1}, Mode{kCmdNormalView, 2}, Mode{kCmdPageView, 0}}) {
        const int posts = switches.count;
        EXPECT_TRUE(Pane().ObeyCommand(chosen.command, nullptr));
        EXPECT_EQ(Pane().GetDisplayMode(), chosen.mode);
        EXPECT_EQ(switches.count, posts + 1) << chosen.command;
        // All three commands stay enabled, and the check mark sits on the chosen one alone.
        for (const CommandT command : {kCmdPageView, kCmdSpeedView, kCmdNormalView}) {
            const Status status = StatusOf(command);
            EXPECT_TRUE(status.enabled) << command;
            EXPECT_EQ(status.checked, command == chosen.command) << command;
        }
        // Choosing the current mode still counts as handled, hence true, but posts nothing more.
        EXPECT_TRUE(Pane().ObeyCommand(chosen.command, nullptr));
        EXPECT_EQ(switches.count, posts + 1) << "choosing " << chosen.command << " again";
    }
    EXPECT_EQ(Text().IsPageLayoutOn(), true);
    EXPECT_EQ(Text().IsPageView(), true);
}

TEST_F(OMScriptDisplayTest, SpeedIsRefusedWhileTheScriptHasLockedPages)
{
    SetFourScenes();
    // Locks the pages through their manager, without locking the script itself, so the page and
    // normal modes stay open to the user.
    Text().Data().Data().mLockedPageMgr.LockPages();
    ASSERT_TRUE(Script().HasLockedPages());
    EXPECT_FALSE(Pane().CanUseDisplayMode(1));
    EXPECT_FALSE(StatusOf(kCmdSpeedView).enabled);
    EXPECT_TRUE(StatusOf(kCmdPageView).enabled);
    EXPECT_TRUE(StatusOf(kCmdNormalView).enabled);
}

TEST_F(OMScriptDisplayTest, SwitchingTheModeKeepsTheCaretLineWhereItStoodInThePane)
{
    ScriptParagraphList paragraphs{{OBElement::kSceneHeading, "INT. HOUSE - DAY"}};
    for (int line = 0; line < 300; ++line)
        paragraphs.emplace_back(OBElement::kAction, "Line " + std::to_string(line) + " of the action.");
    SetParagraphs(paragraphs);
    for (const std::int32_t zoom : {1000, 1500}) {
        Text().SetScaleThousandths(zoom);
        Pane().SelectAndReveal(OBGenericRange<int>(Find("Line 150 "), Find("Line 150 ")));
        // The caret's line well inside the pane, not at an edge a reveal would bring it to.
        Text().ScrollByPixels(0, (300 - Pane().CaretTopOffset()) * 1000 / zoom);
        // The scroll before this was worked out in pane pixels and divided by the zoom: at 1500, a
        // move of 150 pixels on screen is asked for as 150 * 1000 / 1500 = 100. With the line now
        // well inside, revealing the selection should move nothing, which the next line checks.
        Pane().RevealSelection();
        ASSERT_NEAR(Pane().CaretTopOffset(), 300, 1);
        for (const CommandT command : {kCmdNormalView, kCmdSpeedView, kCmdPageView}) {
            // Measured anew before each switch, so that a pixel lost to rounding in one switch is
            // not added to the next.
            const int before = Pane().CaretTopOffset();
            ASSERT_TRUE(Pane().ObeyCommand(command, nullptr));
            EXPECT_NEAR(Pane().CaretTopOffset(), before, 1) << "zoom " << zoom << ", command " << command;
        }
    }
}

TEST_F(OMScriptDisplayTest, ALockedScriptDisablesItsChangesAndModesAndUnlockingEnablesThemAtOnce)
{
    SetFourScenes();
    // A selection and text on the clipboard take away other reasons for a command to be disabled.
    // The same list has to be enabled after unlocking, which shows that the lock alone made the
    // difference.
    Pane().SetSelection(OBRangeSpec(0, 5), 0);
    OBClipboard::SetText("pasted");
    const std::vector<CommandT> refused{12, 13, 14, 15, kCmdToggleDualDialogue, kCmdPageView, kCmdSpeedView,
                                        kCmdNormalView};
    const std::vector<CommandT> kept{16, kCmdNextScriptNote, kCmdPreviousScriptNote, kCmdNextRevision,
                                     kCmdPreviousRevision};
    mDocument->GetSPDocument()->SetFlagOnTexts(true);
    for (const CommandT command : refused)
        EXPECT_FALSE(StatusOf(command).enabled) << command;
    for (const CommandT command : kept)
        EXPECT_TRUE(StatusOf(command).enabled) << command;
    EXPECT_TRUE(StatusOf(kCmdPageView).checked) << "the current mode still shows";
    // The command is taken, hence true, but the mode stays at 0: the lock holds for a direct call
    // as well as for the menu.
    EXPECT_TRUE(Pane().ObeyCommand(kCmdSpeedView, nullptr));
    EXPECT_EQ(Pane().GetDisplayMode(), 0);

    mDocument->GetSPDocument()->SetFlagOnTexts(false);
    for (const CommandT command : refused)
        EXPECT_TRUE(StatusOf(command).enabled) << command;
}

TEST_F(OMScriptDisplayTest, SmartTypeClosesOnAClickAModeSwitchAndTheLossOfTheKeyboard)
{
    SetFourScenes();
    // Opening the window moved the keyboard between its panes and the window; only what follows counts.
    mSmartType.cancels = 0;
    mSmartType.resets = 0;
    auto mouse = std::make_shared<ScriptedMouse>();
    // The pane asks this tracker for the mouse, so the click does not depend on where the real
    // pointer is.
    Pane().SetMouseTracker(mouse);
    const OBGenericPoint<int> global = Pane().PortToGlobal(Pane().LocalToPort({40, 40}));
    // A Toolbox point holds the vertical coordinate first, so y goes before x.
    mouse->now = {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
    mDocument->GetSPWindow()->ClickInContent(EventRecord{mouseDown, 0, 1, mouse->now, 0});
    EXPECT_EQ(mSmartType.cancels, 1);

    // A mode switch resets smart type and does not cancel it: the cancels are still at 1 until the
    // pane loses the keyboard below.
    Pane().SetDisplayMode(2);
    EXPECT_EQ(mSmartType.resets, 1);

    // Making the document the target takes the keyboard from the pane, which cancels without
    // another reset.
    LCommander::SwitchTarget(mDocument);
    EXPECT_EQ(mSmartType.cancels, 2);
    EXPECT_EQ(mSmartType.resets, 1);
}

TEST_F(OMScriptDisplayTest, TypingInRevisionModeRedrawsTheHeadersOnceHalfASecondIntoThePause)
{
    SetFourScenes();
    Pane().SetSelection(OBRangeSpec(Find("Action ONE")), 0);
    for (const bool revisionMode : {true, false}) {
        Text().Data().Data().mRevisionMgr.SetRevisionMode(revisionMode);
        for (const char letter : std::string("abc")) {
            // The keys come at 0, 100 and 200 ms, and the loop ends at 300. Each key has to start
            // the wait afresh: were it counted from the first key, the redraw would come at 500,
            // well inside the 399 ms step below.
            SendKey(QChar(letter).toUpper().unicode(), QString(QChar(letter)));
            Advance(100ms);
        }
        // Leaves out whatever the keys themselves redrew.
        Pane().refreshes = 0;
        Advance(399ms);
        EXPECT_EQ(Pane().refreshes, 0) << revisionMode;
        // The last key is now 100 + 399 + 1 = 500 ms old, and the redraw is due. The 2000 ms after
        // it show that it does not repeat.
        Advance(1ms);
        EXPECT_EQ(Pane().refreshes, revisionMode ? 1 : 0);
        Advance(2000ms);
        EXPECT_EQ(Pane().refreshes, revisionMode ? 1 : 0);
    }
}

// Without a text there is nowhere to keep a mode: setting 1 is ignored and the pane reads as 0,
// while mode 1 still counts as usable.
TEST(OMScriptDisplayWithoutTextTest, AsksForNoTextAndReadsAsPage)
{
    OMScriptDisplay pane(Drawing::Rect{0, 0, 100, 100}, nullptr);
    pane.SetDisplayMode(1);
    EXPECT_EQ(pane.GetDisplayMode(), 0);
    EXPECT_TRUE(pane.CanUseDisplayMode(1));
}

} // namespace
