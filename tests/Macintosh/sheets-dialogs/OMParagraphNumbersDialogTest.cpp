// The paragraph numbers dialog as a user drives it: the element chosen at first, which controls removing leaves, the
// display options put back by Cancel, and adding numbers while keeping the old ones.
#include "Macintosh/sheets-dialogs/OMParagraphNumbersDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LView.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

using Step = ScriptedResponder::DialogStep;
using Dialog = OMParagraphNumbersDialog;

// Each test queues its steps on mResponder before it calls Ask, because the command runs the
// dialog to its end before it returns. What the dialog left behind is then read from the script.
class OMParagraphNumbersDialogTest : public ScriptDocumentFixture {
protected:
    OBSPText& Text() const { return *Script().GetSPText(); }
    // Returned by reference from the script's own data, so a test sees what the dialog changed as
    // soon as Ask is back.
    OBSceneNumberMgr& Numbers() const { return Text().Data().Data().mSceneNumberMgr; }
    void Ask() { mDocument->ObeyCommand(kCmdParagraphNumbers, nullptr); }
    // Panels share pane IDs, so a field of the options panel is found inside it.
    static LControlPane& OptionsControl(const OBModalDialog& dialog, PaneIDT id)
    {
        // Steps get the dialog as OBModalDialog, which has no view of the panes. The cast to
        // StDialogHandler reaches the real window, whose panes can be changed even though the
        // dialog came in as const.
        const auto& handler = dynamic_cast<const StDialogHandler&>(dialog);
        auto* panels = dynamic_cast<LView*>(handler.GetDialog().FindPaneByID(Dialog::kPanelsID));
        auto* panel = dynamic_cast<LView*>(panels->FindPaneByID(Dialog::kOptionsPanel));
        // The search starts at the panel and not at the window, where a pane of another panel with
        // the same ID could be found first. Casting to a reference throws std::bad_cast for a pane
        // that is no control, so a wrong ID doesn't pass unnoticed as a null result would.
        return dynamic_cast<LControlPane&>(*panel->FindPaneByID(id));
    }
};

TEST_F(OMParagraphNumbersDialogTest, TheSceneHeadingIsChosenAtFirstAndNothingWithoutOne)
{
    const std::int32_t heading = Text().Elements().IndexOfType(OBElement::kSceneHeading);
    // An index of -1 would make heading + 1 equal to 0, the value that the second half expects
    // when nothing is chosen, so the test stops here without a heading.
    ASSERT_GE(heading, 0);
    mResponder.ThenDialog({Step()
                               .Look([&](const OBModalDialog& dialog) {
                                   // The popup counts its items from 1 and the element list counts
                                   // from 0, so the element at index 0 shows as item 1.
                                   EXPECT_EQ(dialog.GetValue(Dialog::kElementID), heading + 1);
                               })
                               .Send(OBModalDialog::kCancel)});
    Ask();

    // A user-defined name leaves the script without a scene heading element.
    Text().Elements().FindByType(OBElement::kSceneHeading)->SetName("Slugline");
    mResponder.ThenDialog({Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // Item 0 means that the popup shows no item at all. The dialog
                                   // doesn't fall back to the first element when the heading is
                                   // missing.
                                   EXPECT_EQ(dialog.GetValue(Dialog::kElementID), 0);
                               })
                               .Send(OBModalDialog::kCancel)});
    Ask();
}

TEST_F(OMParagraphNumbersDialogTest, RemovingDisablesTheNumberingOptionsButNotTheElement)
{
    // The control gets its value and then its own ID is sent as the message. The next step looks
    // at what the dialog made of that, so each Look here checks the message of the step before it.
    mResponder.ThenDialog({Step().Value(Dialog::kRemoveID, 1).Send(Dialog::kRemoveID),
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   EXPECT_EQ(dialog.GetValue(Dialog::kAddID), 0);
                                   EXPECT_TRUE(dialog.IsEnabled(Dialog::kElementID));
                                   for (const PaneIDT id : {Dialog::kStartID, Dialog::kFromSelectionID,
                                                            Dialog::kKeepNumbersID, Dialog::kNumberLabelID})
                                       EXPECT_FALSE(dialog.IsEnabled(id)) << id;
                               })
                               .Value(Dialog::kAddID, 1)
                               .Send(Dialog::kAddID),
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // The way back: adding clears removing, as removing cleared
                                   // adding, and the start field can be used again.
                                   EXPECT_EQ(dialog.GetValue(Dialog::kRemoveID), 0);
                                   EXPECT_TRUE(dialog.IsEnabled(Dialog::kStartID));
                               })
                               .Send(OBModalDialog::kCancel)});
    Ask();
}

TEST_F(OMParagraphNumbersDialogTest, CancelPutsBackTheDisplayOptionsChangedInTheDialog)
{
    // Remembered from the script and not written as a number, so the check after Cancel holds
    // whatever position a new script starts with.
    const std::int32_t right = Numbers().GetRightLocation();
    mResponder.ThenDialog({Step().Value(Dialog::kTabsID, 2).Send(Dialog::kTabsID),
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // Cancel follows from the first tab, after the options panel
                                   // has been left. Values that were already taken over when the
                                   // tab changed must be put back too, not just dropped with the
                                   // controls.
                                   OptionsControl(dialog, Dialog::kRightPositionID).SetValue(500);
                                   OptionsControl(dialog, Dialog::kShowLeftID).SetValue(0);
                               })
                               .Value(Dialog::kTabsID, 1)
                               .Send(Dialog::kTabsID),
                           Step().Send(OBModalDialog::kCancel)});
    Ask();
    EXPECT_EQ(Numbers().GetRightLocation(), right);
    // True is expected outright, so the test relies on a new script showing its numbers on the
    // left. The box was set to 0 above.
    EXPECT_TRUE(Numbers().GetShowNumbersOnLeft());

    mResponder.ThenDialog({Step().Value(Dialog::kTabsID, 2).Send(Dialog::kTabsID),
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // 900 lies above kMaximumPosition. OK still closes the dialog,
                                   // and the position is brought down to the limit instead of
                                   // being refused.
                                   OptionsControl(dialog, Dialog::kRightPositionID).SetValue(900);
                               })
                               .Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Numbers().GetRightLocation(), Dialog::kMaximumPosition) << "positions stay within the page";
}

TEST_F(OMParagraphNumbersDialogTest, AddingWhileKeepingNumbersNumbersTheHeadingsWithoutAQuestion)
{
    const OBElement& heading = *Text().Elements().FindByType(OBElement::kSceneHeading);
    // Offsets for the lines below: "INT. A" and its return fill 0 to 6, "Go." and its return fill
    // 7 to 10, and "INT. B" starts at 11.
    Text().InsertString("INT. A\rGo.\rINT. B", OBRangeSpec(0));
    for (const std::int32_t start : {0, 11})
        Text().SetElement(heading, OBRangeSpec(start), true);
    // Only the first heading has a number before the dialog runs, so one number must be kept and
    // one must be made.
    Numbers().SetSceneNumberAt("7", OBTextPosition(0));
    // The start of 1 differs from the kept 7, so numbering that wrote over the first heading would
    // show. The option to keep numbers isn't touched, so the test relies on the dialog opening
    // with it on. No answer to an alert is queued, since none is asked.
    mResponder.ThenDialog({Step().Value(Dialog::kAddID, 1).Send(Dialog::kAddID).Text(Dialog::kStartID, "1"),
                           Step().Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Numbers().GetSceneNumberTextAt(OBTextPosition(0)), "7") << "kept";
    // Only the presence of a number is checked. How the count goes on beside a kept 7 is left open
    // here.
    EXPECT_FALSE(Numbers().GetSceneNumberTextAt(OBTextPosition(11)).empty());
    EXPECT_TRUE(mDocument->IsModified());
}

} // namespace
