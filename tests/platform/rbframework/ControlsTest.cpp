/*
 * Drives the framework's controls through a window and compares what their accessors report with
 * what the Qt widgets beneath them do. The fixture builds a fresh window for each test; a test
 * adds controls to it, installs closures as event handlers, then changes values by code or sends
 * synthetic key and mouse events. The handlers count or record into local variables that are
 * checked afterwards. Choosers are answered by a scripted responder, whose replies must be queued
 * before a dialog is shown.
 */
#include "platform/rbframework/BevelButton.h"
#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/FileDialog.h"
#include "platform/rbframework/GroupBox.h"
#include "platform/rbframework/PopupMenu.h"
#include "platform/rbframework/PrinterSetup.h"
#include "platform/rbframework/ProgressBar.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RadioButton.h"
#include "platform/rbframework/ScrollBar.h"
#include "platform/rbframework/SelectColor.h"
#include "platform/rbframework/StaticText.h"
#include "platform/rbframework/TabPanel.h"
#include "platform/rbframework/Window.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

class ControlsTest : public testing::Test {
protected:
    ControlsTest()
    {
        window.SetWidth(600);
        window.SetHeight(400);
    }

    Window window;
};

} // namespace

TEST_F(ControlsTest, ACanvasScrollMovesItsFieldsAndClipsThem)
{
    Canvas& canvas = window.Add<Canvas>("ScriptCanvas");
    canvas.SetBounds(13, 170, 400, 200);
    EditField& field = window.Add<EditField>("SEF", EditField::Lines::Multiple);
    field.SetBounds(50, 180, 300, 40);
    field.SetParentControl(canvas);
    EXPECT_EQ(field.Top(), 180) << "bounds stay relative to the window";
    canvas.Scroll(0, -13);
    // The field moves by the scroll distance, 180 - 13 = 167, although its bounds are still
    // counted from the window's corner.
    EXPECT_EQ(field.Top(), 167);
    EXPECT_EQ(field.Left(), 50);
    // Qt clips a child widget to its parent, so the parent link is what stands for the clipping
    // here.
    EXPECT_EQ(field.Widget()->parentWidget(), canvas.Widget());

    int paints = 0;
    canvas.SetBackdrop(std::make_shared<Picture>(400, 200));
    canvas.Paint = [&](Graphics& g) {
        ++paints;
        EXPECT_EQ(g.Width(), 400);
    };
    window.Show();
    // grab() renders the widget at once, so the Paint handler runs without an event loop. Showing
    // the window may paint as well, hence the check for at least one paint and not an exact count.
    canvas.Widget()->grab();
    EXPECT_GE(paints, 1);
}

TEST_F(ControlsTest, ButtonsShowDoubledAmpersandsAndAnswerReturnAndEscape)
{
    PushButton& ok = window.Add<PushButton>("OKPB", "Save && Close");
    PushButton& cancel = window.Add<PushButton>("CancelPB", "Cancel");
    BevelButton& bevel = window.Add<BevelButton>("ScriptOrderPB", "Sort &by Script Order");
    EXPECT_EQ(ok.Caption(), "Save && Close");
    // The caption reaches Qt unaltered, and Qt reads "&b" as a mnemonic and "&&" as one drawn
    // ampersand.
    EXPECT_EQ(static_cast<QAbstractButton*>(bevel.Widget())->text(), "Sort &by Script Order");
    ok.SetDefault(true);
    cancel.SetCancel(true);
    std::vector<std::string> pushed;
    ok.Action = [&] { pushed.push_back("ok"); };
    cancel.Action = [&] { pushed.push_back("cancel"); };
    bevel.Action = [&] { pushed.push_back("bevel"); };
    window.Show();
    // Return is sent to the Cancel button on purpose: the expected "ok" shows that the default
    // button answers it even when another button receives the key.
    QTest::keyClick(cancel.Widget(), Qt::Key_Return);
    // Escape goes to the window's frame and not to a button, and still has to reach the button set
    // as cancel.
    QTest::keyClick(window.FrameWidget(), Qt::Key_Escape);
    QTest::mouseClick(bevel.Widget(), Qt::LeftButton);
    bevel.SetEnabled(false);
    // Pushing a disabled button must do nothing, so "bevel" appears once in the list, from the
    // mouse click.
    bevel.Push();
    EXPECT_EQ(pushed, (std::vector<std::string>{"ok", "cancel", "bevel"}));
}

TEST_F(ControlsTest, ARadioButtonSetByCodeTellsItsChoiceAsAClickDoes)
{
    GroupBox& confirm = window.Add<GroupBox>("ConfirmGB", "Confirm");
    GroupBox& save = window.Add<GroupBox>("SaveGB", "Save");
    confirm.SetBounds(10, 10, 200, 100);
    save.SetBounds(220, 10, 200, 100);
    std::vector<std::string> chosen;
    // Buttons of one box share the box's caption as their name and differ by index, so a handler
    // records text such as "Confirm1". The handler's capture refers to the control the window
    // holds, so it stays valid after this lambda returns.
    const auto add = [&](GroupBox& box, int index, int top) -> RadioButton& {
        RadioButton& button = window.AddMember<RadioButton>(box.Caption(), index, "choice");
        button.SetBounds(box.Left() + 10, top, 150, 20);
        button.SetParentControl(box);
        button.Action = [&chosen, &button] { chosen.push_back(button.Name() + std::to_string(button.Index())); };
        return button;
    };
    RadioButton& confirm0 = add(confirm, 0, 30);
    RadioButton& confirm1 = add(confirm, 1, 60);
    RadioButton& save0 = add(save, 0, 30);
    confirm1.SetValue(true);
    save0.SetValue(true);
    window.Show();
    // Clicks 5 pixels from the left edge, at half the height of 20, because Qt's radio button need
    // not react over its full width of 150.
    QTest::mouseClick(confirm0.Widget(), Qt::LeftButton, {}, QPoint(5, 10));
    // The first two entries come from SetValue calls made before the window was shown, the third
    // from the click. The button that loses its value, Confirm1, adds no entry.
    EXPECT_EQ(chosen, (std::vector<std::string>{"Confirm1", "Save0", "Confirm0"}));
    EXPECT_FALSE(confirm1.Value()) << "buttons of one group exclude each other";
    EXPECT_TRUE(save0.Value()) << "and not those of another group";
}

TEST_F(ControlsTest, ValuesKeepWhatTheProgramGave)
{
    ProgressBar& progress = window.Add<ProgressBar>("Progress");
    progress.SetMaximum(10);
    progress.SetValue(12);
    // The control remembers 12 although the maximum is 10; the Qt bar beneath it is held to 10.
    EXPECT_EQ(progress.Value(), 12);
    EXPECT_EQ(static_cast<QProgressBar*>(progress.Widget())->value(), 10);

    ScrollBar& bar = window.Add<ScrollBar>("Scroller");
    bar.SetBounds(580, 0, 16, 400);
    bar.SetMaximum(100);
    int changes = 0;
    bar.ValueChanged = [&] { ++changes; };
    bar.SetValue(13);
    bar.SetValue(13);
    bar.SetValue(500);
    EXPECT_EQ(bar.Value(), 100);
    // Setting 13 counts once, repeating it does not count, and 500 is cut to the maximum of 100
    // and counts as the second change.
    EXPECT_EQ(changes, 2);

    // A carriage return separates the panel captions, and panels are numbered from 0.
    TabPanel& tabs = window.Add<TabPanel>("Tabs", "Info\rLinks");
    EXPECT_EQ(tabs.PanelCount(), 2);
    EXPECT_EQ(tabs.Caption(1), "Links");
    StaticText& label = window.Add<StaticText>("ElementName", "Element");
    // The label belongs to the second panel while the first one is in front, so it stays hidden
    // until the panel value becomes 1.
    label.SetParentControl(tabs, 1);
    window.Show();
    EXPECT_FALSE(label.Widget()->isVisible());
    tabs.SetValue(1);
    EXPECT_TRUE(label.Widget()->isVisible());
    StaticText& caption = window.Add<StaticText>("StaticText1", "appears in a scene, these should also appear:");
    caption.SetMultiline(true);
    // At 167 pixels wide, a height above one and a half lines can only mean that the text took a
    // second line.
    EXPECT_GT(caption.Widget()->heightForWidth(167), 1.5 * caption.Widget()->fontMetrics().height())
        << "a long caption wraps onto a second line";

    PopupMenu& popup = window.Add<PopupMenu>("CategoryPopup");
    int popupChanges = 0;
    popup.Change = [&] { ++popupChanges; };
    popup.AddRow("Props");
    popup.AddRow("Cast");
    EXPECT_EQ(popup.ListIndex(), -1);
    popup.SetListIndex(1);
    EXPECT_EQ(popup.Text(), "Cast");
    // An index past the last row clears the selection, and that counts as a change too. With the
    // earlier selection of row 1 this makes two; adding the rows raised none.
    popup.SetListIndex(7);
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(popup.List(7), "");
    EXPECT_EQ(popupChanges, 2);

    CheckBox& check = window.Add<CheckBox>("TestModeCB", "test mode");
    int checks = 0;
    check.Action = [&] { ++checks; };
    // Setting the value by code raises Action just as a click would.
    check.SetValue(true);
    EXPECT_EQ(checks, 1);
}

TEST_F(ControlsTest, ChoosersAskThroughTheInteractionService)
{
    ScriptedResponder responder;
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {"/scripts/One.sex"};
    // The replies are queued in the order the dialogs below ask: the save dialog gets the path,
    // the open dialog gets the cancel.
    responder.Then(OBQuestion::Kind::SaveAs, chosen).Then(OBQuestion::Kind::ChooseFiles, OBAnswer::kCancel);
    FileDialog save(FileDialog::Purpose::Save);
    save.mTitle = "Export";
    save.mPromptText = "Export to Schedule";
    save.mActionButtonCaption = "Export";
    save.mSuggestedFileName = "One.sex";
    save.mFilters = {FileType("Scheduling Export Document", ".sex")};
    ASSERT_TRUE(save.ShowModal().has_value());
    // Refers to the question the save dialog put, so it is checked before the open dialog asks its
    // own.
    const OBQuestion& asked = responder.LastAsked();
    EXPECT_EQ(asked.mTitle, "Export");
    EXPECT_EQ(asked.mOKText, "Export");
    // The suggested file name travels as the question's text.
    EXPECT_EQ(asked.mText, "One.sex");
    ASSERT_EQ(asked.mFilters.size(), 1u);
    EXPECT_EQ(asked.mFilters.front().mExtensions, std::vector<std::string>{".sex"});
    EXPECT_FALSE(FileDialog(FileDialog::Purpose::Open).ShowModal().has_value());

    OBAnswer red;
    red.mChoice = OBAnswer::kOK;
    // The answer has 16 bits a channel and Color has 8. Each channel here repeats one byte, so
    // 0x1D1D becomes 0x1D, which is 29, and 0x0808 becomes 8.
    red.mColor = OBColor(0xFFFF, 0x1D1D, 0x0808);
    responder.Then(OBQuestion::Kind::ChooseColor, red).Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel);
    Color color(0, 0, 255);
    EXPECT_TRUE(SelectColor(color, "Text colour"));
    EXPECT_EQ(color, Color(255, 29, 8));
    // A cancelled choice returns false and must leave the caller's colour as the previous choice
    // set it.
    EXPECT_FALSE(SelectColor(color, "Text colour"));
    EXPECT_EQ(color, Color(255, 29, 8));
}

TEST(PrinterSetupTest, WithoutAPrinterThePageIsLetterWide)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    // US Letter is 8.5 inches wide, and 8.5 * 72 points = 612.
    EXPECT_EQ(PrinterSetup().PageWidth(), 612);
}
