// What a script window shows is always its script: after each action a writer takes (a zoom, a view, a split, an
// element chosen, an undo or redo, a scroll to the end), the window's image is the same window with its text laid out
// and drawn from scratch.
// Misspelt words carry a red mark on screen alone.
#include "Macintosh/script-window/OMSPWindow.h"

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/pagination/OBPageMarks.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/printing/OBPrintContext.h"
#include "Core/Common/printing/OBPrintPreviewContext.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/sheets-dialogs/OMScriptCompareController.h"
#include "Macintosh/sheets-dialogs/OMBookmarksDialog.h"
#include "Macintosh/palettes/OMFindDialog.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "Common/scene-navigator/OBNavigateSceneMessage.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "platform/framework/StDialogHandler.h"
#include "Macintosh/script-window/OMRuler.h"
#include "Macintosh/script-window/OMScriptView.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "TxeText/Common/ruler/OBRulerObject.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/WindowImages.h"
#include "tests/support/ScriptedResponder.h"

#include <QAbstractButton>
#include <QColor>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Scenes of a heading, action and a speech with a parenthetical: about a page each.
ScriptParagraphList RainyScenes(int scenes)
{
    ScriptParagraphList paragraphs;
    for (int scene = 0; scene < scenes; ++scene) {
        const std::string number = std::to_string(scene + 1);
        paragraphs.insert(
            paragraphs.end(),
            {{OBElement::kSceneHeading, "INT. HOUSE " + number + " - NIGHT"},
             {OBElement::kAction, "Rain beats on the windows of the old house as the wind howls through the trees."},
             {OBElement::kCharacter, "MARA"},
             {OBElement::kParenthetical, "(quietly)"},
             {OBElement::kDialogue, "Who left the window open? I told you to close it before the storm came in."},
             {OBElement::kAction, "She crosses to the window and pulls it shut. The lamp flickers and goes out."},
             {OBElement::kCharacter, "JONAH"},
             {OBElement::kDialogue, "It was open when I came in. Scene " + number + " was quiet until now."},
             {OBElement::kTransition, "CUT TO:"}});
    }
    return paragraphs;
}

constexpr CommandT kSplitCommand = 50304;
constexpr CommandT kSideBySideCommand = 50305;
constexpr CommandT kUnsplitCommand = 50306;

// The program's application, whose menu bar gives the pop-ups' items their texts and the menus' keys.
class MenuBarApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
};

class OMSPWindowRedrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        mApp.MakeMenuBar();
        mApp.Initialize();
        RunLoop::Instance().RunUntilIdle();
        mDocument = OMSPDocument::Make(&mApp, {});
        SetScriptParagraphs(mDocument->GetSPDocument()->GetScript(), RainyScenes(12));
        Pane().SetSelection(OBRangeSpec(0), 0);
        Pane().ScrollAxisTo(0, true);
        Window().Select();
        RunLoop::Instance().RunUntilIdle();
    }
    void TearDown() override
    {
        SetContextualMenuChooser({});
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
        for (const std::int32_t key : {55, 56, 58, 59})
            OBKey::NoteKeyState(key, false);
        delete OBPreferencesFactory::Instance();
    }

    OMSPWindow& Window() { return *mDocument->GetSPWindow(); }
    OMSplitView& Split() { return *Window().GetSplitView(); }
    OMScriptView& View() { return dynamic_cast<OMScriptView&>(*Split().GetActivePanel()); }
    OMTxeTextPP& Pane() { return *View().GetTextPane(); }
    OBSPText& Text() { return *mDocument->GetSPDocument()->GetSPText(); }
    QWidget& Widget() { return *GetWindowWidget(Window().GetMacWindow()); }

public:
    // Each action drawn before the next, as the window system would.
    void SendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(Widget().windowHandle(), &press);
        RunLoop::Instance().RunUntilIdle();
    }
    void Type(const std::string& letters)
    {
        for (const char letter : letters)
            SendKey(QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
    }
    void Wheel(int steps)
    {
        WheelAt(QPointF(Widget().width() / 2.0, Widget().height() / 2.0), steps);
    }
    // Over the middle of the panel that does not have the keys, which keeps them.
    void WheelOverTheOtherPanel(int steps)
    {
        OBView* other = Split().GetActivePanel() == Split().GetFirstPanel() ? Split().GetSecondPanel()
                                                                            : Split().GetFirstPanel();
        OMTxeTextPP& pane = *dynamic_cast<OMTextView&>(*other).GetTextPane();
        const Drawing::Rect frame = pane.CalcPortFrameRect();
        const QPointF inside((frame.left + frame.right) / 2.0,
                             (frame.top + frame.bottom) / 2.0 + Widget().height() - Window().GetFrame().Height());
        const OBGenericPoint<int> before = pane.ScrollOrigin();
        const OBGenericPoint<int> keys = View().GetTextPane()->ScrollOrigin();
        WheelAt(inside, steps);
        EXPECT_GT(pane.ScrollOrigin().mY, before.mY) << "the panel under the pointer scrolls";
        EXPECT_EQ(View().GetTextPane()->ScrollOrigin(), keys) << "the panel with the keys stays";
        EXPECT_TRUE(View().GetTextPane()->IsTarget());
    }
    void WheelAt(const QPointF& inside, int steps)
    {
        QWheelEvent wheel(inside, Widget().mapToGlobal(inside), {}, {0, steps * 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Widget(), &wheel);
        RunLoop::Instance().RunUntilIdle();
    }
    void ChoosePopUpItem(PaneIDT button, MenuItemIndex item)
    {
        SetContextualMenuChooser([item](MenuRef) { return item; });
        auto& bevel = dynamic_cast<LBevelButton&>(*View().FindPaneByID(button));
        static_cast<QAbstractButton*>(bevel.GetWidget())->click();
        RunLoop::Instance().RunUntilIdle();
    }
    // Presses and releases the left button at the offset's place in the pane, through the window system as a mouse.
    void ClickText(OMTxeTextPP& pane, std::int32_t offset)
    {
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        const OBGenericPoint<int> port = pane.LocalToPort({caret.Left() + 1, caret.Top() + 2});
        const QPoint at(port.mX, port.mY + Widget().height() - Window().GetFrame().Height());
        QWindow* window = Widget().windowHandle();
        QCursor::setPos(window->mapToGlobal(at));
        QMetaObject::invokeMethod(
            window, [window, at] { QTest::mouseRelease(window, Qt::LeftButton, {}, at); }, Qt::QueuedConnection);
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        RunLoop::Instance().RunUntilIdle();
    }
    // Panels of two widths, each wide enough to centre the page: the page stands further left in the narrower one.
    void SplitWideSideBySide()
    {
        Resize(900, 0);
        Command(kSideBySideCommand);
        Split().SetSplitterPosition(720, true);
        RunLoop::Instance().RunUntilIdle();
        std::vector<int> pageLefts;
        for (OBView* panel : {Split().GetFirstPanel(), Split().GetSecondPanel()}) {
            dynamic_cast<OMScriptView&>(*panel).GetTextPane()->FocusDraw();
            pageLefts.push_back(Text().PageAreaBounds().Left());
        }
        EXPECT_NE(pageLefts[0], pageLefts[1]);
        EXPECT_GT(std::min(pageLefts[0], pageLefts[1]), 0);
        // A ruler drawn while the text is bound to the other panel reads that panel's page place.
        Pane().FocusDraw();
    }
    // Makes the other panel of a split the active one and clicks its text, where the caret must then stand.
    void ClickTheOtherPanel()
    {
        OBView* other = Split().GetActivePanel() == Split().GetFirstPanel() ? Split().GetSecondPanel()
                                                                            : Split().GetFirstPanel();
        Split().SetActivePanel(other);
        RunLoop::Instance().RunUntilIdle();
        OMTxeTextPP& pane = *View().GetTextPane();
        // The text's places are those of the pane it is bound to.
        pane.FocusDraw();
        const auto at = static_cast<std::int32_t>(Text().GetText(gDocumentRangeSpec, false, false).find("pulls it"));
        ClickText(pane, at);
        EXPECT_EQ(pane.GetSelectionPair().mStart, at);
    }
    // Scrolls the pane, without moving the caret, so the character's line stands in its middle.
    void ScrollToMiddle(std::int32_t offset)
    {
        Pane().FocusDraw();
        const int top = Text().CaretRect(offset).Top();
        const int middle = Pane().CalcPortFrameRect().Height() / 2;
        Pane().ScrollAxisTo(Text().ScrollPosition().mY + static_cast<int>((top - middle) / ZoomFactor()), true);
        RunLoop::Instance().RunUntilIdle();
        Pane().FocusDraw();
    }
    double ZoomFactor() { return Text().ScaleThousandths() / 1000.0; }
    // Edit > Find > Go To…, the page typed and Go clicked; the find window stays open in front.
    void GoToPage(const std::string& label)
    {
        Command(kCmdGoToPage);
        auto& find = static_cast<OMFindDialog&>(*OBFindDialog::Instance());
        const auto control = [&find](SInt32 id) { return find.GetWindow().GetControl(id).GetControlRef(); };
        auto* field = dynamic_cast<QLineEdit*>(control(OMFindWindow::kPageFieldID));
        field->setText(QString::fromStdString(label));
        emit field->textEdited(field->text());
        dynamic_cast<QAbstractButton*>(control(OMFindWindow::kGoButtonID))->click();
        RunLoop::Instance().RunUntilIdle();
    }
    // A row of the scene navigator chosen.
    void NavigateToScene(std::int32_t scene)
    {
        const OBNavigateSceneMessage message(scene);
        OBNotificationCenter::Instance().Dispatch(OBNotification(&message, nullptr));
        RunLoop::Instance().RunUntilIdle();
    }
    // The bookmarks sheet's first row gone to by the message (Go To or a double click); the window shows the jump
    // while the sheet is still open, and the sheet is then cancelled.
    void JumpToFirstBookmark(MessageT message, const std::string& action)
    {
        using Step = ScriptedResponder::DialogStep;
        mResponder.ThenDialog({Step().Look([](const OBModalDialog& dialog) {
                                   const auto& handler = dynamic_cast<const StDialogHandler&>(dialog);
                                   dynamic_cast<OMDataIDTable&>(
                                       *handler.GetDialog().FindPaneByID(OMBookmarksDialog::kTableID))
                                       .SelectID(0);
                               }).Send(0),
                               Step().Send(static_cast<std::int32_t>(message)),
                               Step().Look([this, action](const OBModalDialog&) {
                                   // The passes of the sheet's own loop.
                                   RunLoop::Instance().RunUntilIdle();
                                   EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), action + ", the sheet open"));
                                   if (mWhileSheetOpen)
                                       mWhileSheetOpen();
                               }).Send(OBModalDialog::kCancel)});
        mDocument->ObeyCommand(kCmdBookmarks, nullptr);
        RunLoop::Instance().RunUntilIdle();
    }
    // One scene whose speech, joined to its parenthetical, breaks into lines that start where some of its own did.
    void WriteOneScene()
    {
        ScriptParagraphList scene = RainyScenes(1);
        scene[4].second = "Who left the window open? That was uncharacteristically careless, and the storm came in.";
        SetScriptParagraphs(mDocument->GetSPDocument()->GetScript(), scene);
        RunLoop::Instance().RunUntilIdle();
    }
    // Format > Font... with Small Caps ticked on a word of the speech, then Ctrl+Z.
    void SmallCapsUndone()
    {
        const std::int32_t word = Find("window open");
        Pane().SelectAndReveal({word, word + 6});
        RunLoop::Instance().RunUntilIdle();
        using Step = ScriptedResponder::DialogStep;
        constexpr std::int32_t kSmallCapsBox = 6;
        mResponder.ThenDialog({Step()
                                   .Look([](const OBModalDialog& dialog) {
                                       EXPECT_EQ(dialog.GetText(kSmallCapsBox), "Small Caps");
                                   })
                                   .Value(kSmallCapsBox, 1)});
        Command(kCmdChooseFont);
        SendKey(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    }
    void JoinDialogueToParenthetical()
    {
        const std::int32_t dialogue = Find("(quietly)") + 10;
        Pane().SelectAndReveal({dialogue, dialogue});
        RunLoop::Instance().RunUntilIdle();
        SendKey(Qt::Key_Backspace, Qt::NoModifier, "\b");
    }
    std::int32_t Find(const std::string& what)
    {
        return static_cast<std::int32_t>(Text().GetText(gDocumentRangeSpec, false, false).find(what));
    }
    // Whatever the sheet's own loop shows is checked while it is open.
    std::function<void()> mWhileSheetOpen;
    void ShowFirstPageBreak() { ScrollToMiddle(Text().RangeOf(OBPageRangeSpec(1)).mStart - 1); }
    void ScrollToRightEdge()
    {
        Pane().ScrollAxisTo(Pane().ScrollExtent().mX, false);
        RunLoop::Instance().RunUntilIdle();
    }
    void Command(CommandT command)
    {
        LCommander::GetTarget()->ProcessCommand(command);
        RunLoop::Instance().RunUntilIdle();
    }
    // Edit Scene Number at the caret, the number typed in its prompt.
    void NumberScene(const std::string& number)
    {
        OBAnswer entered;
        entered.mChoice = OBAnswer::kOK;
        entered.mText = number;
        mResponder.Then(OBQuestion::Kind::Text, entered);
        Command(kCmdEditSceneNumber);
    }
    // Puts the caret at the end of the last paragraph of the first page, in view.
    void CaretBeforeFirstPageBreak()
    {
        const std::string all = Text().GetText(gDocumentRangeSpec, false, false);
        std::size_t end = all.find('\r');
        while (end != std::string::npos && Text().PageIndexAt(static_cast<std::int32_t>(end) + 1, true) == 0)
            end = all.find('\r', end + 1);
        const std::int32_t caret = static_cast<std::int32_t>(all.rfind('\r', end - 1));
        Pane().SelectAndReveal({caret, caret});
        RunLoop::Instance().RunUntilIdle();
    }
    void Resize(int widthDelta, int heightDelta)
    {
        Widget().resize(Widget().width() + widthDelta, Widget().height() + heightDelta);
        RunLoop::Instance().RunUntilIdle();
    }

protected:
    // The paragraphs that lie wholly in the active pane yet show no text there.
    std::vector<std::string> UndrawnLines()
    {
        Pane().FocusDraw();
        const QImage image = WindowShownImage(Window());
        const Drawing::Rect frame = Pane().CalcPortFrameRect();
        const std::string all = Text().GetText(gDocumentRangeSpec, false, false);
        std::vector<std::string> undrawn;
        for (std::size_t start = 0; start < all.size(); start = all.find('\r', start) + 1) {
            const std::size_t end = std::min(all.find('\r', start), all.size());
            const OBGenericRect<int> text = Text().RangeBounds(
                {static_cast<std::int32_t>(start), static_cast<std::int32_t>(end)});
            if (end > start && text.Top() >= 0 && text.Bottom() <= frame.Height() && text.Left() >= 0 &&
                text.Right() <= frame.Width()) {
                // A caret inks one column; a line of text many.
                int inkedColumns = 0;
                for (int h = frame.left + text.Left(); h < frame.left + text.Right(); ++h) {
                    bool ink = false;
                    for (int v = frame.top + text.Top(); v < frame.top + text.Bottom() && !ink; ++v)
                        ink = qGray(image.pixel(h, v)) < 0x60;
                    inkedColumns += ink;
                }
                if (inkedColumns <= 3)
                    undrawn.push_back(all.substr(start, end - start));
            }
            if (end == all.size())
                break;
        }
        return undrawn;
    }

    OBHandClock mClock;
    StClockSubstitute mClockSubstitute{mClock};
    ScriptedResponder mResponder;
    MenuBarApp mApp;
    OMSPDocument* mDocument = nullptr;
};

struct RedrawStep {
    std::string name;
    std::function<void(OMSPWindowRedrawTest&)> take;
};

struct RedrawRow {
    std::string name;
    std::vector<RedrawStep> steps;
};

// Zoom items of the format bar's pop-up by the percentage they show.
MenuItemIndex ZoomPopUpItem(int percent)
{
    switch (percent) {
    case 75: return 1;
    case 125: return 4;
    case 150: return 5;
    case 200: return 7;
    default: return 3;
    }
}

RedrawStep Zoom(int percent)
{
    return {"zoom " + std::to_string(percent),
            [percent](OMSPWindowRedrawTest& t) { t.ChoosePopUpItem(OMTextView::kZoomButtonID, ZoomPopUpItem(percent)); }};
}

const RedrawStep kWheel{"wheel down", [](OMSPWindowRedrawTest& t) { t.Wheel(-4); }};
const RedrawStep kType{"typing", [](OMSPWindowRedrawTest& t) { t.Type("Dust. "); }};
const RedrawStep kReturnAndTab{"Return and Tab", [](OMSPWindowRedrawTest& t) {
                             t.SendKey(Qt::Key_Return);
                             t.SendKey(Qt::Key_Tab);
                             t.Type("ann");
                         }};
// Enough words to fill the caret's line and move the rest of the paragraph, and the paragraphs below, down a line.
constexpr std::string_view kWrapping = " The shutters bang against the wall, again and again";
const RedrawStep kWrap{"typing that wraps", [](OMSPWindowRedrawTest& t) { t.Type(std::string(kWrapping)); }};
// Backspaces that take those words away again: the caret's line shortens, the line they wrapped onto goes, and
// the lines below move back up.
const RedrawStep kUnwrap{"Backspace taking a wrapped line away", [](OMSPWindowRedrawTest& t) {
                             for (std::size_t key = 0; key < kWrapping.size(); ++key)
                                 t.SendKey(Qt::Key_Backspace, Qt::NoModifier, "\b");
                         }};
const RedrawStep kJoin{"Backspace joining paragraphs", [](OMSPWindowRedrawTest& t) {
                           t.SendKey(Qt::Key_Up);
                           t.SendKey(Qt::Key_Home);
                           for (int key = 0; key < 3; ++key)
                               t.SendKey(Qt::Key_Backspace, Qt::NoModifier, "\b");
                       }};
const RedrawStep kOneScene{"one scene", [](OMSPWindowRedrawTest& t) { t.WriteOneScene(); }};
// A word given Small Caps in the Font dialog and the change undone: the text's formats are as they were.
const RedrawStep kSmallCapsUndone{"Small Caps undone", [](OMSPWindowRedrawTest& t) { t.SmallCapsUndone(); }};
// Backspace at the start of the Dialogue after a Parenthetical: the joined paragraph is a Parenthetical.
const RedrawStep kJoinParenthetical{"Backspace joining a Dialogue to its Parenthetical",
                                    [](OMSPWindowRedrawTest& t) { t.JoinDialogueToParenthetical(); }};
const RedrawStep kBackspace{"Backspace", [](OMSPWindowRedrawTest& t) {
                                t.SendKey(Qt::Key_Backspace, Qt::NoModifier, "\b");
                            }};
// Lines typed at the bottom of the first page push its last lines onto the next.
const RedrawStep kAcrossPageBreak{"typing across a page break", [](OMSPWindowRedrawTest& t) {
                                      t.CaretBeforeFirstPageBreak();
                                      for (int line = 0; line < 3; ++line) {
                                          t.SendKey(Qt::Key_Return);
                                          t.Type("Thunder rolls.");
                                      }
                                  }};
// A selection drawn over two lines, then typed over.
const RedrawStep kSelectAndType{"selecting and typing over it", [](OMSPWindowRedrawTest& t) {
                                    t.SendKey(Qt::Key_Down, Qt::ShiftModifier);
                                    t.SendKey(Qt::Key_Right, Qt::ShiftModifier);
                                    t.Type("x");
                                    t.SendKey(Qt::Key_Left, Qt::ShiftModifier);
                                }};
const RedrawStep kResize{"window resize", [](OMSPWindowRedrawTest& t) { t.Resize(-60, -80); }};
const RedrawStep kToEnd{"Ctrl+End", [](OMSPWindowRedrawTest& t) { t.SendKey(Qt::Key_End, Qt::ControlModifier); }};
// By the Edit menu's keys.
const RedrawStep kUndo{"undo", [](OMSPWindowRedrawTest& t) { t.SendKey(Qt::Key_Z, Qt::ControlModifier, "\x1a"); }};
const RedrawStep kRedo{"redo", [](OMSPWindowRedrawTest& t) {
                           t.SendKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a");
                       }};
const RedrawStep kSceneNumber{"Edit Scene Number", [](OMSPWindowRedrawTest& t) { t.NumberScene("3A"); }};
const RedrawStep kDown{"down a few lines", [](OMSPWindowRedrawTest& t) {
                     for (int line = 0; line < 5; ++line)
                         t.SendKey(Qt::Key_Down);
                 }};
// The fourth paragraph becomes a transition through the element pop-up.
const RedrawStep kElementByPopUp{"element by pop-up", [](OMSPWindowRedrawTest& t) {
                               t.ChoosePopUpItem(OMScriptView::kElementButtonID, 7);
                           }};
// Command-3 opens a character paragraph after the caret's.
const RedrawStep kElementByKeys{"element by keys", [](OMSPWindowRedrawTest& t) {
                              t.SendKey(Qt::Key_3, Qt::ControlModifier, "3");
                              t.Type("eli");
                          }};

RedrawStep Mode(const char* name, CommandT command)
{
    return {std::string("view ") + name, [command](OMSPWindowRedrawTest& t) { t.Command(command); }};
}

const RedrawStep kWheelOther{"wheel over the other panel", [](OMSPWindowRedrawTest& t) { t.WheelOverTheOtherPanel(-4); }};
const RedrawStep kSplit{"split", [](OMSPWindowRedrawTest& t) { t.Command(kSplitCommand); }};
const RedrawStep kWideSideBySide{"wide side by side", [](OMSPWindowRedrawTest& t) { t.SplitWideSideBySide(); }};
const RedrawStep kClickOther{"click in the other panel", [](OMSPWindowRedrawTest& t) { t.ClickTheOtherPanel(); }};
const RedrawStep kUnsplitStep{"unsplit", [](OMSPWindowRedrawTest& t) { t.Command(kUnsplitCommand); }};

std::vector<RedrawRow> RedrawRows()
{
    std::vector<RedrawRow> rows;
    const std::pair<const char*, CommandT> modes[] = {{"Page", 7102}, {"Speed", 50308}, {"Normal", 50309}};
    for (const auto& [mode, command] : modes)
        for (const int percent : {75, 100, 125, 150, 200})
            rows.push_back({std::string(mode) + "_" + std::to_string(percent),
                            {Mode(mode, command), Zoom(percent), kDown, kWheel, kType, kResize, kToEnd}});
    rows.push_back({"ElementByPopUp", {kDown, kElementByPopUp, Zoom(150), kElementByPopUp}});
    rows.push_back({"ElementByKeys", {kDown, kElementByKeys, Mode("Speed", 50308), kElementByKeys}});
    rows.push_back({"UndoRedo", {kDown, kType, kUndo, kRedo, kReturnAndTab, kUndo, kRedo}});
    rows.push_back({"SceneNumber", {kDown, kSceneNumber, kUndo, kRedo}});
    for (const auto& [mode, command] : modes)
        for (const int percent : {75, 100, 150})
            rows.push_back({std::string("Keys_") + mode + "_" + std::to_string(percent),
                            {Mode(mode, command), Zoom(percent), kDown, kType, kWrap, kUnwrap, kWrap, kJoin,
                             kSelectAndType, kAcrossPageBreak, kJoin, kSelectAndType}});
    rows.push_back({"JoinAfterSmallCapsUndone", {kOneScene, kSmallCapsUndone, kJoinParenthetical, kBackspace}});
    rows.push_back(
        {"KeysInTwoPanels", {kSplit, kDown, kWrap, kUnwrap, kWrap, kJoin, kSelectAndType, kAcrossPageBreak, kJoin}});
    rows.push_back({"Split", {kSplit, kDown, kType, Zoom(150), kWheel, kReturnAndTab, kUnsplitStep, kType}});
    rows.push_back({"SideBySideCentred",
                    {kWideSideBySide, kType, kClickOther, kType, kReturnAndTab, kClickOther, kWheel, kType, kClickOther}});
    rows.push_back({"WheelOverTheOtherPanel", {kSplit, kDown, kWheelOther, kType, Zoom(150), kWheelOther, kType}});
    rows.push_back({"SplitSpeed", {Mode("Speed", 50308), kSplit, kToEnd, kType, kUndo, kRedo, kUnsplitStep}});
    return rows;
}

class OMSPWindowRedrawTableTest : public OMSPWindowRedrawTest, public ::testing::WithParamInterface<RedrawRow> {};

TEST_P(OMSPWindowRedrawTableTest, TheWindowShowsTheScriptAsDrawnAfreshAfterEachAction)
{
    for (const RedrawStep& step : GetParam().steps) {
        step.take(*this);
        ASSERT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), GetParam().name + " " + step.name,
                                               [this] { Text().LayOutAgain(); }));
        const std::vector<std::string> undrawn = UndrawnLines();
        if (!undrawn.empty())
            KeepImage(WindowShownImage(Window()), GetParam().name + " " + step.name + "-undrawn");
        ASSERT_EQ(undrawn, std::vector<std::string>{}) << "after " << step.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, OMSPWindowRedrawTableTest, ::testing::ValuesIn(RedrawRows()),
                         [](const ::testing::TestParamInfo<RedrawRow>& info) { return info.param.name; });

} // namespace

namespace {

class OMSPWindowFormatBarTest : public OMSPWindowRedrawTest {
protected:
    static OMTextView& TextView(OBView* panel) { return dynamic_cast<OMTextView&>(*panel); }
    static std::string Title(OBView* panel, PaneIDT button)
    {
        return dynamic_cast<LBevelButton&>(*TextView(panel).FindPaneByID(button)).GetDescriptor();
    }
    // The ruler of the panel marks the left indent of the caret's paragraph.
    void ExpectRulerFollowsTheCaret(OBView* panel, const std::string& after)
    {
        OMRuler* ruler = TextView(panel).GetRuler();
        ASSERT_NE(ruler, nullptr) << after;
        EXPECT_TRUE(ruler->IsVisible()) << after;
        EXPECT_EQ(ruler->Client(), static_cast<OBRulerClient*>(TextView(panel).GetTextPane())) << after;
        const double indent = Text().GetParagraphDesc(gSelectionRangeSpec).GetLeftIndent() / 72.0;
        EXPECT_DOUBLE_EQ(ruler->Marker(OBRulerMarginMarker::kLeft).Position(), indent) << after;
    }
};

TEST_F(OMSPWindowFormatBarTest, TheRulerOfEitherPanelFollowsTheCaretsParagraphAtOnce)
{
    Command(kSplitCommand);
    for (OBView* panel : {Split().GetFirstPanel(), Split().GetSecondPanel()}) {
        Split().SetActivePanel(panel);
        RunLoop::Instance().RunUntilIdle();
        OMTxeTextPP& pane = *TextView(panel).GetTextPane();
        ClickText(pane, Find("MARA"));
        ExpectRulerFollowsTheCaret(panel, "a click on a cue");
        const std::int32_t end = Find(" lamp flickers and goes out.") + 28;
        ClickText(pane, end);
        ASSERT_EQ(pane.GetSelectionPair().mStart, end);
        ExpectRulerFollowsTheCaret(panel, "a click at an action's end");
        SendKey(Qt::Key_Return);
        ExpectRulerFollowsTheCaret(panel, "Return");
        SendKey(Qt::Key_Tab);
        ExpectRulerFollowsTheCaret(panel, "Tab");
        Type("eli");
        SendKey(Qt::Key_Return);
        ExpectRulerFollowsTheCaret(panel, "Return after a cue");
        kElementByPopUp.take(*this);
        ExpectRulerFollowsTheCaret(panel, "an element chosen in the pop-up");
    }
    // The second panel stays when the first goes.
    Command(kUnsplitCommand);
    ExpectRulerFollowsTheCaret(Split().GetFirstPanel(), "unsplit");
}

// The scale runs to the page's right edge, at every zoom where the page fits the ruler.
TEST_F(OMSPWindowFormatBarTest, TheRulersScaleReachesThePagesEdge)
{
    for (const int percent : {75, 100}) {
        ChoosePopUpItem(OMTextView::kZoomButtonID, ZoomPopUpItem(percent));
        OMRuler& ruler = *View().GetRuler();
        const QImage shown = WindowShownImage(Window());
        const Drawing::Rect frame = ruler.CalcPortFrameRect();
        // The new script's paper is US Letter, eight and a half inches wide.
        const int lastInch = 8;
        const int x = frame.left + ruler.Origin().mX + ruler.PixelOf(lastInch);
        ASSERT_LT(x, frame.right) << percent;
        int tick = 0;
        for (int v = frame.top; v < frame.bottom; ++v)
            tick += qGray(shown.pixel(x, v)) < 0x60;
        EXPECT_GE(tick, 6) << "the tick of inch " << lastInch << " at " << percent << "%";
    }
}

TEST_F(OMSPWindowFormatBarTest, SplitPanelsShowingTheSameAreaTellTheSamePage)
{
    SendKey(Qt::Key_End, Qt::ControlModifier);
    Command(kSplitCommand);
    // The caret goes back to the top in the active panel only, without scrolling either.
    Pane().SetSelection(OBRangeSpec(0), 0);
    mClock.Advance(std::chrono::seconds(1));
    RunLoop::Instance().RunUntilIdle();
    OBTimeHandler::Dispatch();
    for (OBView* panel : {Split().GetFirstPanel(), Split().GetSecondPanel()})
        TextView(panel).UpdateControls();
    EXPECT_EQ(Title(Split().GetFirstPanel(), OMTextView::kPageButtonID),
              Title(Split().GetSecondPanel(), OMTextView::kPageButtonID));
}

// Without scene numbers the indicator tells the scene by its heading's place in the script.
TEST_F(OMSPWindowFormatBarTest, TheSceneIndicatorTellsAnUnnumberedSceneByItsOrder)
{
    Text().Script().UpdateSceneListNow();
    const struct {
        const char* at;
        const char* label;
    } cases[] = {{"INT. HOUSE 1 -", "Scene 1"}, {"Scene 3 was quiet", "Scene 3"}};
    for (const auto& c : cases) {
        Pane().SelectAndReveal({Find(c.at), Find(c.at)});
        View().UpdateControls();
        EXPECT_EQ(Title(&View(), OMScriptView::kSceneButtonID), c.label) << c.at;
    }
    // A paragraph typed into the first scene is in it, once the scene list is built again at idle.
    const std::int32_t end = Find("through the trees.") + 18;
    Pane().SelectAndReveal({end, end});
    SendKey(Qt::Key_Return);
    Type("Thunder.");
    mClock.Advance(std::chrono::seconds(1));
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Title(&View(), OMScriptView::kSceneButtonID), "Scene 1");
}

// The scene indicator is right from the first moment: an empty script is in no scene, and a script read while its
// window was hidden, as a file being opened is, tells the caret's scene once the window shows.
TEST_F(OMSPWindowFormatBarTest, TheSceneIndicatorIsRightBeforeAnyKey)
{
    OMSPDocument* fresh = OMSPDocument::Make(&mApp, {});
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Title(fresh->GetSPWindow()->GetSplitView()->GetActivePanel(), OMScriptView::kSceneButtonID),
              "No Scene");
    fresh->GetSPDocument()->Close();
    Window().Select();
    RunLoop::Instance().RunUntilIdle();

    Window().Hide();
    ScriptParagraphList read = RainyScenes(3);
    read.insert(read.begin(), {OBElement::kAction, "FADE IN:"});
    SetScriptParagraphs(mDocument->GetSPDocument()->GetScript(), read);
    Pane().SetSelection(OBRangeSpec(Find("INT. HOUSE 2")), 0);
    Text().Script().UpdateSceneListNow();
    RunLoop::Instance().RunUntilIdle();
    Window().Show();
    mClock.Advance(std::chrono::seconds(1));
    RunLoop::Instance().RunUntilIdle();
    OBTimeHandler::Dispatch();
    EXPECT_EQ(Title(&View(), OMScriptView::kSceneButtonID), "Scene 2");
}

// A zoom keeps the caret's line in view, and at a zoom the view follows the caret as it moves.
TEST_F(OMSPWindowFormatBarTest, AZoomKeepsTheCaretInView)
{
    const auto expectCaretShown = [this](const std::string& after) {
        const std::int32_t caret = Text().RangeOf(gSelectionRangeSpec).mStart;
        const OBGenericRect<int> line = Text().RangeBounds({caret, caret});
        // The visible height in the script's own points is rounded at odd zooms.
        const int height = Pane().CalcPortFrameRect().Height() + 1;
        EXPECT_TRUE(line.Top() >= 0 && line.Bottom() <= height)
            << after << ": the caret's line at " << line.Top() << ".." << line.Bottom() << " in a pane " << height;
    };
    SendKey(Qt::Key_End, Qt::ControlModifier);
    for (const int percent : {200, 75, 150, 100}) {
        ChoosePopUpItem(OMTextView::kZoomButtonID, ZoomPopUpItem(percent));
        expectCaretShown(std::to_string(percent) + "%");
    }
    ChoosePopUpItem(OMTextView::kZoomButtonID, ZoomPopUpItem(200));
    SendKey(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 40; ++line)
        SendKey(Qt::Key_Down);
    expectCaretShown("40 lines down at 200%");
}

// At a zoom chosen in the format bar's pop-up, the arrow keys move the caret a line at a time, down and back up.
TEST_F(OMSPWindowFormatBarTest, ArrowsMoveByLinesAtAZoomChosenInThePopUp)
{
    // The pop-up's menu opens and takes its keys as a writer's: five down from the top is 150 %.
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        for (int item = 0; item < 5; ++item)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    auto& zoom = dynamic_cast<LBevelButton&>(*View().FindPaneByID(OMTextView::kZoomButtonID));
    QTest::mouseClick(zoom.GetWidget(), Qt::LeftButton);
    RunLoop::Instance().RunUntilIdle();
    ASSERT_EQ(zoom.GetDescriptor(), "150%");
    for (const int percent : {150, 75, 125, 200}) {
        ChoosePopUpItem(OMTextView::kZoomButtonID, ZoomPopUpItem(percent));
        const std::int32_t start = Pane().GetSelectionPair().mStart;
        std::int32_t caret = start;
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
            SendKey(key);
            const std::int32_t before = std::exchange(caret, Pane().GetSelectionPair().mStart);
            EXPECT_TRUE(key == Qt::Key_Down ? caret > before : caret < before)
                << (key == Qt::Key_Down ? "down" : "up") << " at " << percent << "% stays at " << caret;
        }
        // Back on the line it started from, though perhaps not at the same place: lines are indented differently.
        EXPECT_EQ(Text().CaretRect(caret).Top(), Text().CaretRect(start).Top()) << percent << "%";
    }
}

TEST_F(OMSPWindowFormatBarTest, RedoIsOfferedAfterAnUndoAndBringsTheTextBackOnScreen)
{
    const auto enabled = [this](CommandT command) {
        bool isEnabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        LCommander::GetTarget()->ProcessCommandStatus(command, isEnabled, usesMark, mark, name);
        return isEnabled;
    };
    Type("Dust. ");
    const std::string typed = Text().GetText(gDocumentRangeSpec, false, false);
    kUndo.take(*this);
    ASSERT_NE(Text().GetText(gDocumentRangeSpec, false, false), typed);
    EXPECT_TRUE(enabled(28));
    kRedo.take(*this);
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), typed);
    EXPECT_TRUE(enabled(11)) << "the redone typing can be undone again";
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "redo"));
}

// The result of a comparison opens in a window of its own with the caret in one place.
TEST_F(OMSPWindowRedrawTest, TheCompareResultWindowShowsWhatItDrawsAfresh)
{
    TemporaryFolder folder;
    OMSPDocument* revised = OMSPDocument::Make(&mApp, {});
    ScriptParagraphList changed = RainyScenes(12);
    changed[1].second = "Snow settles on the roof of the old house.";
    SetScriptParagraphs(revised->GetSPDocument()->GetScript(), changed);
    const OBFileSpec file(folder.Path() + "/Revised.obx");
    revised->WriteSafely(file);
    revised->GetSPDocument()->Close();
    RunLoop::Instance().RunUntilIdle();
    OMScriptCompareController(*mDocument).HandleResult(file);
    RunLoop::Instance().RunUntilIdle();
    auto* result = dynamic_cast<OMSPDocument*>(OBDocument::GetDocumentList().back()->GetPlatformDocument());
    ASSERT_TRUE(result != nullptr && result != mDocument);
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(*result->GetSPWindow(), "comparing"));
}

} // namespace


namespace {

// A selection over paragraphs highlights the lines of its text: not the margins, nor the space between paragraphs.
TEST_F(OMSPWindowRedrawTest, TheHighlightCoversTheSelectedLinesAlone)
{
    const std::string all = Text().GetText(gDocumentRangeSpec, false, false);
    Pane().SelectAndReveal({static_cast<std::int32_t>(all.find("windows of the old house")),
                            static_cast<std::int32_t>(all.find("windows of the old house"))});
    RunLoop::Instance().RunUntilIdle();
    for (int line = 0; line < 8; ++line)
        SendKey(Qt::Key_Down, Qt::ShiftModifier);
    const auto [start, end] = Pane().GetSelectionPair();
    ASSERT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "selecting"));
    const Drawing::Rect frame = Pane().CalcPortFrameRect();
    std::vector<bool> textRows(frame.Height(), false);
    int left = frame.Width();
    for (std::int32_t offset = start; offset <= end; ++offset) {
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        left = std::min(left, caret.Left());
        for (int v = std::max(caret.Top() - 1, 0); v < std::min(caret.Bottom() + 1, frame.Height()); ++v)
            textRows[v] = true;
    }
    const QImage shown = WindowShownImage(Window());
    const QRgb highlight = qRgb(0xB5, 0xD5, 0xFF);
    int inside = 0;
    int outside = 0;
    for (int v = 0; v < frame.Height(); ++v)
        for (int h = 0; h < frame.Width(); ++h)
            if (shown.pixel(frame.left + h, frame.top + v) == highlight)
                ++(textRows[v] && h >= left - 1 ? inside : outside);
    if (inside == 0)
        KeepImage(shown, "highlight");
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
}

} // namespace

namespace {

// Spelling as the program runs it: the application's engine over the shipped English dictionary, checking the
// visible text while the writer pauses.
class OMSPWindowSpellingTest : public OMSPWindowRedrawTest {
protected:
    void Pause()
    {
        mClock.Advance(std::chrono::seconds(1));
        RunLoop::Instance().RunUntilIdle();
        OBTimeHandler::Dispatch();
        RunLoop::Instance().RunUntilIdle();
    }
    static OBSPText& TextOf(OMSPDocument& document) { return *document.GetSPDocument()->GetSPText(); }
    // The first place of the words, whatever their case.
    static std::int32_t Find(OMSPDocument& document, std::string words)
    {
        std::string all = TextOf(document).GetText(gDocumentRangeSpec, false, false);
        OBStringUtil::ToUpper(all);
        OBStringUtil::ToUpper(words);
        const std::size_t at = all.find(words);
        EXPECT_NE(at, std::string::npos) << words;
        return at == std::string::npos ? 0 : static_cast<std::int32_t>(at);
    }
    static bool IsMarked(OMSPDocument& document, const std::string& word)
    {
        const std::int32_t at = Find(document, word);
        const OBFontDesc desc = TextOf(document).GetFontDesc(OBRangeSpec(at, at + static_cast<int>(word.size())));
        return desc.IsAdornmentStyleValid() && desc.GetAdornmentStyle() == OBFontSpec::kMisspeltAdornment;
    }
    // The red pixels the window shows on and just under the word, in its active pane.
    static int RedPixelsUnder(OMSPDocument& document, const std::string& word)
    {
        OMSPWindow& window = *document.GetSPWindow();
        auto& view = dynamic_cast<OMScriptView&>(*window.GetSplitView()->GetActivePanel());
        const Drawing::Rect frame = view.GetTextPane()->CalcPortFrameRect();
        const std::int32_t at = Find(document, word);
        const OBGenericRect<int> bounds = TextOf(document).RangeBounds({at, at + static_cast<int>(word.size())});
        const QImage image = WindowShownImage(window);
        EXPECT_TRUE(bounds.Top() >= 0 && frame.top + bounds.Bottom() + 3 <= frame.bottom) << word << " is in view";
        return RedPixelsIn(image, QRect(QPoint(frame.left + bounds.Left(), frame.top + bounds.Top()),
                                        QPoint(frame.left + bounds.Right() - 1, frame.top + bounds.Bottom() + 2)));
    }
    static int RedPixelsIn(const QImage& image, const QRect& area)
    {
        const QRect inside = area & image.rect();
        int red = 0;
        for (int v = inside.top(); v <= inside.bottom(); ++v)
            for (int h = inside.left(); h <= inside.right(); ++h) {
                const QColor color = image.pixelColor(h, v);
                red += color.red() > 0xC0 && color.green() < 0x60 && color.blue() < 0x60;
            }
        return red;
    }
};

TEST_F(OMSPWindowSpellingTest, AMisspeltWordIsMarkedRedAfterAPauseAtEveryZoomAndInEitherViewButNeverPrinted)
{
    const std::string first = "Rain beats on the windows of the old house as the wind howls through the trees.";
    Pane().SetSelection(OBRangeSpec(Find(*mDocument, first) + static_cast<int>(first.size())), 0);
    Type(" Teh wind. ");
    Pause();
    ASSERT_TRUE(IsMarked(*mDocument, "Teh"));
    ASSERT_FALSE(IsMarked(*mDocument, "Rain"));

    const std::pair<const char*, CommandT> modes[] = {{"Page", 7102}, {"Speed", 50308}};
    for (const auto& [mode, command] : modes)
        for (const int percent : {75, 100, 200}) {
            const std::string shown = std::string(mode) + " " + std::to_string(percent);
            Mode(mode, command).take(*this);
            Zoom(percent).take(*this);
            EXPECT_GT(RedPixelsUnder(*mDocument, "Teh"), 2) << shown;
            EXPECT_EQ(RedPixelsUnder(*mDocument, "Rain"), 0) << shown;
            ASSERT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "spelling " + shown));
        }

    // Paper and PDF take the same printing path: the page carries the words and no mark.
    Drawing::ImagePort sheet(612, 792);
    OBPrintContext job(std::make_unique<OBPrintPreviewContext>(OBGraphics(std::make_unique<OMGraphicsImp>(sheet)),
                                                               OBGenericRect<int>(0, 0, 612, 792)));
    ASSERT_TRUE(mDocument->GetSPDocument()->PrintPage(job, 0));
    const QImage printed = sheet.GetImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int v = 0; v < printed.height(); ++v)
        for (int h = 0; h < printed.width(); ++h)
            ink += qGray(printed.pixel(h, v)) < 0x60;
    EXPECT_GT(ink, 1000);
    EXPECT_EQ(RedPixelsIn(printed, printed.rect()), 0);

    // Mended, the word loses its mark on screen.
    const std::int32_t typo = Find(*mDocument, "Teh");
    Pane().SetSelection(OBRangeSpec(typo, typo + 3), 0);
    Type("The");
    Pause();
    EXPECT_EQ(RedPixelsUnder(*mDocument, "The wind."), 0);
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "spelling mended"));
}

TEST_F(OMSPWindowSpellingTest, AReopenedScriptLeavesItsCueNamesUnmarked)
{
    SetScriptParagraphs(mDocument->GetSPDocument()->GetScript(), RainyScenes(1));
    RunLoop::Instance().RunUntilIdle();
    SendKey(Qt::Key_End, Qt::ControlModifier);
    SendKey(Qt::Key_Return);
    SendKey(Qt::Key_3, Qt::ControlModifier, "3");
    Type("zorbek");
    SendKey(Qt::Key_Return);
    Type("Wrng way.");
    TemporaryFolder folder;
    const OBFileSpec file(folder.Path() + "Cues.obx");
    mDocument->WriteSafely(file);

    OMSPDocument* reopened = OMSPDocument::Make(&mApp, file);
    ASSERT_NE(reopened, nullptr);
    reopened->GetSPWindow()->Select();
    RunLoop::Instance().RunUntilIdle();
    Pause();
    Pause();
    ASSERT_TRUE(IsMarked(*reopened, "Wrng")) << "the reopened script is checked";
    EXPECT_GT(RedPixelsUnder(*reopened, "Wrng"), 2);
    for (const char* cue : {"ZORBEK", "MARA", "JONAH"}) {
        EXPECT_FALSE(IsMarked(*reopened, cue)) << cue;
        EXPECT_EQ(RedPixelsUnder(*reopened, cue), 0) << cue;
    }
}

TEST_F(OMSPWindowSpellingTest, NamesInTheCharacterListAreKnownWordsInCuesAndAction)
{
    ScriptParagraphList paragraphs = RainyScenes(1);
    paragraphs.push_back({OBElement::kAction, "OKAFOR waits at the door. Okafor nods."});
    SetScriptParagraphs(mDocument->GetSPDocument()->GetScript(), paragraphs);
    RunLoop::Instance().RunUntilIdle();
    Pause();
    ASSERT_TRUE(IsMarked(*mDocument, "OKAFOR")) << "no character yet";
    SendKey(Qt::Key_End, Qt::ControlModifier);
    SendKey(Qt::Key_Return);
    SendKey(Qt::Key_3, Qt::ControlModifier, "3");
    Type("dr. okafor");
    SendKey(Qt::Key_Return);
    Type("Wrng way.");
    Pause();
    Pause();

    EXPECT_TRUE(IsMarked(*mDocument, "Wrng"));
    const auto markedAt = [this](const std::string& words, std::int32_t into) {
        const std::int32_t at = Find(*mDocument, words) + into;
        const OBFontDesc desc = Text().GetFontDesc(OBRangeSpec(at, at + 6));
        return desc.IsAdornmentStyleValid() && desc.GetAdornmentStyle() == OBFontSpec::kMisspeltAdornment;
    };
    EXPECT_FALSE(markedAt("OKAFOR waits", 0)) << "in capitals in action";
    EXPECT_FALSE(markedAt("Okafor nods", 0)) << "capitalised in action";
    EXPECT_FALSE(markedAt("DR. OKAFOR", 4)) << "in the cue";
}

} // namespace

namespace {

// Two pages: an action fills most of the first and a speech runs over onto the second, so the first ends in (MORE)
// and CONTINUED, and the second opens with the cue again; the header numbers every page, the first too.
class OMSPWindowPageMarksTest : public OMSPWindowRedrawTest {
protected:
    void SetUp() override
    {
        OMSPWindowRedrawTest::SetUp();
        OBScript& script = mDocument->GetSPDocument()->GetScript();
        OBMoreContinued marks = script.GetMoreContinued();
        marks.SetDialogueBottom("(MORE)");
        marks.SetContinuedMarkText("(CONT'D)");
        marks.SetSceneBottom("(CONTINUED)");
        marks.SetSceneTop("CONTINUED:");
        script.SetMoreContinued(marks);
        Text().PageData().mHeaderMgr.SetHeaderOnFirstPage(true);
        Text().SetSplitsAtSentences(true);
        std::string action;
        for (int line = 0; line < 46; ++line)
            action += "The rain keeps falling on the old house. ";
        std::string speech;
        for (int sentence = 0; sentence < 30; ++sentence)
            speech += "I waited here all night. ";
        ScriptParagraphList paragraphs{{OBElement::kSceneHeading, "INT. HOUSE - NIGHT"},
                                       {OBElement::kAction, action},
                                       {OBElement::kCharacter, "JOHN"},
                                       {OBElement::kDialogue, speech}};
        const ScriptParagraphList more = RainyScenes(MoreScenes());
        paragraphs.insert(paragraphs.end(), more.begin(), more.end());
        SetScriptParagraphs(script, paragraphs);
        Pane().SetSelection(OBRangeSpec(0), 0);
        Pane().ScrollAxisTo(0, true);
        RunLoop::Instance().RunUntilIdle();
    }

    virtual int MoreScenes() const { return 0; }
    // The last character of the first page.
    std::int32_t EndOfFirstPage() { return Text().RangeOf(OBPageRangeSpec(1)).mStart - 1; }
    // Dark pixels the window shows in the rows and columns of the pane given, clipped to the pane.
    int InkInPane(const OBGenericRect<int>& area)
    {
        const Drawing::Rect frame = Pane().CalcPortFrameRect();
        const QImage image = WindowShownImage(Window());
        int ink = 0;
        for (int v = std::max(area.Top(), 0); v < std::min(area.Bottom(), frame.Height()); ++v)
            for (int h = std::max(area.Left(), 0); h < std::min(area.Right(), frame.Width()); ++h)
                ink += qGray(image.pixel(frame.left + h, frame.top + v)) < 0xC0;
        return ink;
    }
    // Inches of the page at the zoom, from the left edge of its text (where the scene heading starts, an inch and a
    // half from the paper's).
    OBGenericRect<int> TextArea(double left, int top, double right, int bottom)
    {
        const double inch = 72 * ZoomFactor();
        const int textLeft = Text().CaretRect(0).Left();
        return {textLeft + static_cast<int>(left * inch), top, textLeft + static_cast<int>(right * inch), bottom};
    }
    // The page number stands right in the header, above the page's first line.
    int InkOfPageNumber(std::int32_t pageStart)
    {
        const int top = Text().CaretRect(pageStart).Top();
        return InkInPane(TextArea(4, top - static_cast<int>(54 * ZoomFactor()), 6.5, top - 2));
    }
    // (MORE) stands right below the page's last line.
    int InkBelowLastLine(std::int32_t pageEnd)
    {
        const int bottom = Text().CaretRect(pageEnd).Bottom();
        return InkInPane(TextArea(0, bottom + 1, 6, bottom + static_cast<int>(48 * ZoomFactor())));
    }
};

TEST_F(OMSPWindowPageMarksTest, PageOneShowsItsNumberAndMoreAtEveryZoom)
{
    ASSERT_EQ(Text().PageMarks(0).more, "(MORE)");
    ASSERT_EQ(Text().PageCount(true), 2);
    // Room for the whole width of the page at 200 %.
    Resize(1500 - Widget().width(), 0);
    for (const int percent : {75, 100, 150, 200}) {
        Zoom(percent).take(*this);
        Pane().ScrollAxisTo(0, true);
        RunLoop::Instance().RunUntilIdle();
        Pane().FocusDraw();
        EXPECT_GT(InkOfPageNumber(0), 10) << "page number at " << percent << "%";
        EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "top of page 1 at " + std::to_string(percent)));
        ScrollToMiddle(EndOfFirstPage());
        EXPECT_GT(InkBelowLastLine(EndOfFirstPage()), 10) << "(MORE) at " << percent << "%";
        EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "end of page 1 at " + std::to_string(percent)));
    }
}

// The two pages followed by six scenes, the fourth of them bookmarked.
class OMSPWindowJumpsTest : public OMSPWindowPageMarksTest {
protected:
    int MoreScenes() const override { return 6; }
    void SetUp() override
    {
        OMSPWindowPageMarksTest::SetUp();
        const std::string all = Text().GetText(gDocumentRangeSpec, false, false);
        Text().Data().Data().mSceneNumberMgr.SetParagraphMark(
            OBParagraphMarkKind::Bookmark, "Storm", OBTextPosition(static_cast<int>(all.find("INT. HOUSE 4"))));
        // As the script's first pause would.
        Text().Script().UpdateSceneListNow();
        RunLoop::Instance().RunUntilIdle();
    }
    std::string Title(PaneIDT button)
    {
        return dynamic_cast<LBevelButton&>(*View().FindPaneByID(button)).GetDescriptor();
    }
    // The format bar tells the page and the scene of the caret.
    void ExpectTheCaretsPlace(const std::string& after)
    {
        const std::string shownPage = Title(OMTextView::kPageButtonID);
        const std::string shownScene = Title(OMScriptView::kSceneButtonID);
        const std::int32_t caret = Text().RangeOf(gSelectionRangeSpec).mStart;
        const std::string page = Text().PageLabel(Text().PageIndexAt(caret, true)) + " of ";
        EXPECT_EQ(shownPage.substr(0, page.size()), page) << after;
        Text().Script().UpdateSceneListNow();
        const std::int32_t scene = Text().Script().SceneIndexOfParagraph(caret);
        EXPECT_EQ(shownScene, "Scene " + std::to_string(scene + 1)) << after;
    }
};

class OMSPWindowPageMarksTableTest : public OMSPWindowJumpsTest, public ::testing::WithParamInterface<RedrawRow> {};

const RedrawStep kToStart{"Ctrl+Home", [](OMSPWindowRedrawTest& t) { t.SendKey(Qt::Key_Home, Qt::ControlModifier); }};
const RedrawStep kPageBreakInView{"first page break in view", [](OMSPWindowRedrawTest& t) { t.ShowFirstPageBreak(); }};
const RedrawStep kSideways{"sideways scroll", [](OMSPWindowRedrawTest& t) { t.ScrollToRightEdge(); }};
const RedrawStep kGoToPage{"Go To page 3", [](OMSPWindowRedrawTest& t) { t.GoToPage("3"); }};
const RedrawStep kNavigate{"navigator jump", [](OMSPWindowRedrawTest& t) { t.NavigateToScene(5); }};
const RedrawStep kBookmarkGoTo{"bookmark Go To", [](OMSPWindowRedrawTest& t) {
                                   t.JumpToFirstBookmark(OMBookmarksDialog::kGoToID, "bookmark Go To");
                               }};
const RedrawStep kBookmarkDoubleClick{"bookmark double click", [](OMSPWindowRedrawTest& t) {
                                          t.JumpToFirstBookmark(OMBookmarksDialog::msg_DoubleClick,
                                                                "bookmark double click");
                                      }};

std::vector<RedrawRow> PageMarksRows()
{
    std::vector<RedrawRow> rows;
    for (const int percent : {75, 150, 200})
        rows.push_back({"Zoom_" + std::to_string(percent),
                        {Zoom(percent), kToEnd, kPageBreakInView, kSideways, kWheel, kToStart}});
    return rows;
}

TEST_P(OMSPWindowPageMarksTableTest, TheWindowShowsThePagesAsDrawnAfreshAfterEachMoveAndJump)
{
    for (const RedrawStep& step : GetParam().steps) {
        step.take(*this);
        ASSERT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), GetParam().name + " " + step.name,
                                               [this] { Text().LayOutAgain(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, OMSPWindowPageMarksTableTest, ::testing::ValuesIn(PageMarksRows()),
                         [](const ::testing::TestParamInfo<RedrawRow>& info) { return info.param.name; });

// The page and scene the format bar tells are the caret's as soon as a jump or a key leaves it somewhere new.
TEST_F(OMSPWindowJumpsTest, TheFormatBarTellsTheCaretsPageAndSceneAtOnce)
{
    for (const RedrawStep& step : {kGoToPage, kNavigate}) {
        step.take(*this);
        ExpectTheCaretsPlace(step.name);
    }
    // Back in the script window.
    Window().Select();
    kToStart.take(*this);
    ExpectTheCaretsPlace("Ctrl+Home");
    mWhileSheetOpen = [this] { ExpectTheCaretsPlace("bookmark Go To, the sheet open"); };
    kBookmarkGoTo.take(*this);
    mWhileSheetOpen = {};
    // Typing in one scene after another.
    kType.take(*this);
    kToEnd.take(*this);
    SendKey(Qt::Key_Return);
    kType.take(*this);
    ExpectTheCaretsPlace("typing in the last scene");
}

// The wheel scrolls the script under the pointer while the keys are elsewhere, here in the find window.
TEST_F(OMSPWindowJumpsTest, TheWheelScrollsTheScriptWithoutTheKeys)
{
    GoToPage("2");
    ASSERT_FALSE(Pane().IsTarget());
    const int before = Text().ScrollPosition().mY;
    kWheel.take(*this);
    EXPECT_GT(Text().ScrollPosition().mY, before);
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(Window(), "wheel without the keys"));
}

// A long script just read tells the pages laid out so far as a partial count, never a smaller total, until the
// idle layout reaches its end.
TEST_F(OMSPWindowFormatBarTest, ThePageCountIsMarkedPartialUntilTheWholeScriptIsLaidOut)
{
    SetScriptParagraphs(mDocument->GetSPDocument()->GetScript(), RainyScenes(120));
    TemporaryFolder folder;
    const OBFileSpec file(folder.Path() + "Long.obx");
    mDocument->WriteSafely(file);
    OMSPDocument* opened = OMSPDocument::Make(&mApp, file);
    ASSERT_NE(opened, nullptr);
    opened->GetSPWindow()->Select();
    RunLoop::Instance().RunUntilIdle();
    OBView* panel = opened->GetSPWindow()->GetSplitView()->GetActivePanel();
    const auto shown = [&] {
        TextView(panel).UpdateControls();
        return Title(panel, OMTextView::kPageButtonID);
    };
    ASSERT_EQ(shown().back(), '+') << shown();
    for (int pass = 0; pass < 2000 && shown().back() == '+'; ++pass) {
        mClock.Advance(std::chrono::seconds(1));
        OBTimeHandler::Dispatch();
        RunLoop::Instance().RunUntilIdle();
    }
    const std::int32_t pages = opened->GetSPDocument()->GetSPText()->PageCount(true);
    EXPECT_EQ(shown(), "1 of " + std::to_string(pages));
}

} // namespace
