/*
 * Builds one dialog from its layout for each test, works its small panes through their Qt widgets
 * or pane calls, and reads the result back. For the arrow pairs, a value set on the arrows must
 * turn up as formatted text in a separate text pane. The key field is driven by key presses, and
 * what it does not keep for itself must arrive in the dialog, which records keys and messages. The
 * version, date and styled texts are checked for what they show rather than for input.
 */
#include "Macintosh/controls/OBMultiStyleStaticText.h"
#include "Macintosh/controls/SLSingleKeyEditText.h"
#include "carbon-wrappers/OMCBundle.h"
#include "platform/framework/LControls.h"
#include "tests/support/TestDialogLayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr ResIDT kDialog = 1200;
constexpr PaneIDT kKeyField = 5;
constexpr PaneIDT kDecimalArrows = 7;
constexpr PaneIDT kDecimalText = 8;
constexpr PaneIDT kLengthText = 9;
constexpr PaneIDT kLengthArrows = 10;
constexpr PaneIDT kVersion = 12;
constexpr PaneIDT kStyled = 13;
constexpr PaneIDT kDate = 14;

class SmallPanesTest : public DialogLayoutTest {
protected:
    // The dialog is made in the initialiser and shown before the test body starts, so the widgets
    // the tests fetch belong to a visible window.
    SmallPanesTest() : mDialog(Make<RecordingDialog>(kDialog)) { mDialog->Show(); }

    std::string Text(PaneIDT paneID) { return Pane<LControlPane>(*mDialog, paneID).GetDescriptor(); }

    std::unique_ptr<RecordingDialog> mDialog;
};

TEST_F(SmallPanesTest, TheDecimalArrowTextShowsHundredthsWithinOne)
{
    // The starting text has no leading space, unlike the " 0.00" expected once the arrows have
    // changed and come back to 0.
    EXPECT_EQ(Text(kDecimalText), "0.00");
    auto* arrows = static_cast<QSpinBox*>(Pane<LControlPane>(*mDialog, kDecimalArrows).GetWidget());
    // The arrows count hundredths and the text stays within one either way: 5 reads 0.05, while
    // 250 and -300 read 1.00 and -1.00. Values from zero up carry a space where the minus sign
    // would stand.
    const std::pair<int, const char*> cases[] = {
        {5, " 0.05"}, {-45, "-0.45"}, {250, " 1.00"}, {-300, "-1.00"}, {99, " 0.99"}, {-100, "-1.00"}, {0, " 0.00"}};
    for (const auto& [value, text] : cases) {
        arrows->setValue(value);
        EXPECT_EQ(Text(kDecimalText), text) << value;
    }
    // The last case left the arrows at 0, so one step up is one hundredth.
    arrows->stepUp();
    EXPECT_EQ(Text(kDecimalText), " 0.01");
}

TEST_F(SmallPanesTest, TheLengthArrowTextFindsItsControlAboveItAndShowsInches)
{
    EXPECT_EQ(Text(kLengthText), "0.00\"");
    // There are 72 units to the inch, so 72 reads as 1.00 followed by the inch mark.
    Pane<LControlPane>(*mDialog, kLengthArrows).SetValue(72);
    EXPECT_EQ(Text(kLengthText), "1.00\"");
    EXPECT_EQ(static_cast<QLabel*>(Pane<LControlPane>(*mDialog, kLengthText).GetWidget())->text(), "1.00\"");
}

TEST_F(SmallPanesTest, TheKeyFieldHoldsOneKeyByNameAndPassesTheDialogsKeys)
{
    auto& field = Pane<SLSingleKeyEditText>(*mDialog, kKeyField);
    QWidget* widget = field.GetWidget();
    Press(widget, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(field.GetDescriptor(), "a");
    Press(widget, Qt::Key_F5);
    EXPECT_EQ(field.GetDescriptor(), "F5");
    // A character the field refuses also empties it: F5 was held before the percent sign and is
    // gone after it.
    Press(widget, Qt::Key_Percent, Qt::ShiftModifier, "%");
    EXPECT_EQ(field.GetDescriptor(), "");
    Press(widget, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\u00e9"));
    EXPECT_EQ(field.GetDescriptor(), "");

    Press(widget, Qt::Key_Tab, Qt::NoModifier, "\t");
    Press(widget, Qt::Key_Return, Qt::NoModifier, "\r");
    // Tab and Return are handed on with their character codes, 9 and 13, and Return also makes the
    // dialog send msg_OK.
    EXPECT_EQ(mDialog->mKeys, (std::vector<unsigned char>{9, 13}));
    EXPECT_EQ(mDialog->mMessages, std::vector<MessageT>{msg_OK});
}

TEST_F(SmallPanesTest, TheKeyFieldRefusesPasteAndTheOtherEditingCommands)
{
    auto& field = Pane<SLSingleKeyEditText>(*mDialog, kKeyField);
    // The clipboard is filled first, so that a paste wrongly let through would show up in the
    // field.
    QGuiApplication::clipboard()->setText("Pasted");
    LCommander::SwitchTarget(&field);
    for (const CommandT command : {kCmdPaste, kCmdCut, kCmdClear})
        EXPECT_FALSE(field.ProcessCommand(command)) << command;
    EXPECT_EQ(field.GetDescriptor(), "");
}

TEST_F(SmallPanesTest, TheVersionTextIsTheBundlesAndTheDateTextTheBuilds)
{
    const std::string version = OMCBundle().GetInfoString(CFSTR("CFBundleShortVersionString"));
    // Two empty strings would compare equal, so the bundle must really supply a version before the
    // comparison counts.
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(Text(kVersion), version);
    EXPECT_NE(Text(kDate), "none");
    EXPECT_FALSE(Text(kDate).empty());
}

TEST_F(SmallPanesTest, AStyledTextDrawsInTheChosenStyleAndKeepsItsOwnTraits)
{
    auto& text = Pane<OBMultiStyleStaticText>(*mDialog, kStyled);
    auto* label = static_cast<QLabel*>(text.GetWidget());
    text.SetTextWithStyle("Bold", 2);
    EXPECT_TRUE(label->font().bold());
    // Style 9 changes the words but not the look: the bold set by style 2 stays until style 4
    // replaces it.
    text.SetTextWithStyle("Still bold", 9);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->text(), "Still bold");
    text.SetTextWithStyle("Large", 4);
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->font().pointSizeF(), 18);
    text.SetTextWithStyle("Plain", 1);
    EXPECT_EQ(label->font().pointSizeF(), 12);
    // Setting styles changes the label's font but leaves the pane's own traits number as it was.
    EXPECT_EQ(text.GetTextTraitsID(), 130);
}

} // namespace
