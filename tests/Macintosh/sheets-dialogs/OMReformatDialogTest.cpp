// The reformat window as a user drives it from a script: its element buttons, the walk by keys and buttons with the
// end-of-script alert, elements applied and paragraphs deleted as single undo steps, a locked script, and closing.
#include "Macintosh/sheets-dialogs/OMReformatDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "platform/framework/LControls.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ReformatWindow = OMReformatDialog;
using ReformatRange = OBGenericRange<int>;

// The reformat window doesn't hold up its caller: the command returns while it is open. The tests
// therefore send it keys and clicks directly and read the selection and the text after each one.
class OMReformatDialogTest : public ScriptDocumentFixture {
protected:
    OBSPText& Text() const { return *Script().GetSPText(); }
    // "ONE", an empty paragraph, "THREE"; the caret at the start.
    void Fill()
    {
        // Offsets used by all the tests: "ONE" is 0 to 3 with its return at 3, the empty paragraph
        // is just its return at 4, and "THREE" is 5 to 10.
        Text().InsertString("ONE\r\rTHREE", OBRangeSpec(0));
        Text().SetSelection(OBRangeSpec(0), 0);
    }
    // Gets the window from the document after the command, so the reference holds only as long as
    // the document keeps that window.
    ReformatWindow& Open()
    {
        mDocument->ObeyCommand(kCmdReformat, nullptr);
        auto* dialog = dynamic_cast<ReformatWindow*>(mDocument->GetFloatingWindow());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static LControlPane& Button(ReformatWindow& dialog, PaneIDT id)
    {
        return dynamic_cast<LControlPane&>(*dialog.FindPaneByID(id));
    }
    static void Press(ReformatWindow& dialog, int qtKey, const QString& text = {})
    {
        // sendEvent delivers at once and doesn't take the event over, so it can live on the stack
        // and its effect is there when Press returns. A key carries both its code and its text,
        // since letters come with a character and arrows come without one.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(GetWindowWidget(dialog.GetMacWindow()), &press);
    }
    // Resolves the special range for the selection into real offsets, which can be compared with
    // numbers.
    ReformatRange Selection() const { return Text().RangeOf(gSelectionRangeSpec); }
    std::string ElementAt(std::int32_t offset) const { return Text().FindElementAt(OBRangeSpec(offset))->GetName(); }
    const OBElement& Element(std::int32_t index) const { return *Text().Elements().At(index); }
    // Has to be called before the key or click that passes the end, because the alert is asked
    // while that one is being handled.
    void ExpectEndAlert()
    {
        mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    }
};

TEST_F(OMReformatDialogTest, ElementButtonsNameTheFirstTwelveElementsAndDisableTheRest)
{
    // A copy, because the script's own list is replaced twice below.
    std::vector<OBElement> all = Text().Elements().GetElements();
    ASSERT_GE(all.size(), 7u);
    OBElementList seven;
    seven.GetElements().assign(all.begin(), all.begin() + 7);
    Text().Elements() = seven;
    ReformatWindow& dialog = Open();
    // Button 10 belongs to element 0, so seven elements use 10 to 16 and leave 17 to 21 disabled.
    for (PaneIDT id = 10; id <= 21; ++id)
        EXPECT_EQ(Button(dialog, id).IsEnabled(), id <= 16) << id;
    const OBElement& first = Element(0);
    // The label puts the shortcut in brackets before the name, with no space between them.
    EXPECT_EQ(Button(dialog, 10).GetDescriptor(), "[" + first.GetShortcut() + "]" + first.GetDisplayName());

    OBElementList many;
    // 13 is one more than there are buttons. The modulo starts again at the first element if the
    // script has fewer than 13, so names may repeat.
    while (many.GetElements().size() < 13)
        many.GetElements().push_back(all[many.GetElements().size() % all.size()]);
    Text().Elements() = many;
    // The command is given again after the list was replaced, so the buttons are checked against
    // the new list.
    ReformatWindow& again = Open();
    for (PaneIDT id = 10; id <= 21; ++id)
        EXPECT_TRUE(Button(again, id).IsEnabled()) << id;
}

TEST_F(OMReformatDialogTest, KeysWalkTheParagraphsAndPassingTheEndStartsAtTheTop)
{
    Fill();
    ReformatWindow& dialog = Open();
    // Opening the window already selects the paragraph at the caret, without its return.
    EXPECT_EQ(Selection(), ReformatRange(0, 3));
    // The first paragraph stays.
    Press(dialog, Qt::Key_P, "p");
    EXPECT_EQ(Selection(), ReformatRange(0, 3));
    // An empty paragraph shows with the character after it.
    Press(dialog, Qt::Key_N, "n");
    EXPECT_EQ(Selection(), ReformatRange(4, 5));
    Press(dialog, Qt::Key_Down);
    EXPECT_EQ(Selection(), ReformatRange(5, 10));
    Press(dialog, Qt::Key_Up);
    EXPECT_EQ(Selection(), ReformatRange(4, 5));
    // This click goes from the empty paragraph to "THREE", the last one, and raises no alert. Only
    // the next step passes the end.
    Button(dialog, ReformatWindow::kNextID).SimulateHotSpotClick();
    ExpectEndAlert();
    // The capital letter steps on just as the small one did.
    Press(dialog, Qt::Key_N, "N");
    EXPECT_EQ(mResponder.Asked().size(), 1u);
    EXPECT_EQ(Selection(), ReformatRange(0, 3));
    // Any other key only beeps.
    const int beeps = mResponder.Beeps();
    // The test relies on x being no element's shortcut.
    Press(dialog, Qt::Key_X, "x");
    EXPECT_EQ(mResponder.Beeps(), beeps + 1);
    EXPECT_EQ(Selection(), ReformatRange(0, 3));
}

TEST_F(OMReformatDialogTest, AnElementAppliesAsOneUndoStepAndMovesOn)
{
    Fill();
    const std::string before = ElementAt(0);
    std::int32_t index = 0;
    // Looks for an element that has a shortcut to press and a name other than the present one.
    // With the same name, applying it would change nothing that the test could see.
    while (Element(index).GetShortcut().empty() || Element(index).GetName() == before)
        ++index;
    const OBElement& other = Element(index);
    ReformatWindow& dialog = Open();

    // For capital letters and digits the Qt key code equals the character code, so the shortcut's
    // character serves as both key and text.
    Press(dialog, other.GetShortcut()[0], QString::fromLatin1(other.GetShortcut().c_str()));
    EXPECT_EQ(ElementAt(0), other.GetName());
    EXPECT_EQ(Selection(), ReformatRange(4, 5));
    EXPECT_TRUE(Enabled(dialog, kCmdUndo));
    // A single undo must bring the element back, which shows that applying it was one step.
    dialog.ProcessCommand(kCmdUndo);
    EXPECT_EQ(ElementAt(0), before);
    EXPECT_EQ(Whole(Text()), "ONE\r\rTHREE");

    // The last paragraph takes the element, then the alert, then the walk is back at the top.
    Press(dialog, Qt::Key_Down);
    // Down reaches "THREE" only from the empty paragraph, so the walk has to keep its place there
    // through the undo. The alert is queued before the click that will cause it.
    ExpectEndAlert();
    // The same element as before, this time by its button, whose ID follows the element's index in
    // the list.
    Button(dialog, ReformatWindow::kFirstElementID + index).SimulateHotSpotClick();
    EXPECT_EQ(ElementAt(5), other.GetName());
    EXPECT_EQ(mResponder.Asked().size(), 1u);
    EXPECT_EQ(Selection(), ReformatRange(0, 3));
}

TEST_F(OMReformatDialogTest, BackspaceDeletesTheParagraphWithItsReturnAsOneUndoStep)
{
    Fill();
    ReformatWindow& dialog = Open();
    Press(dialog, Qt::Key_Backspace);
    // "ONE" and its return, 0 to 4, go together. The empty paragraph is now the first and is
    // selected as 0 to 1.
    EXPECT_EQ(Whole(Text()), "\rTHREE");
    EXPECT_EQ(Selection(), ReformatRange(0, 1));
    dialog.ProcessCommand(kCmdUndo);
    EXPECT_EQ(Whole(Text()), "ONE\r\rTHREE");
}

TEST_F(OMReformatDialogTest, ALockedScriptDisablesTheEditingButtonsAndKeys)
{
    Fill();
    // The script is locked before the window opens, so the buttons are disabled from the start.
    Script().SetFlagOnTexts(true);
    ReformatWindow& dialog = Open();
    // 10 and 11 are the buttons of the first two elements.
    for (PaneIDT id : {10, 11, static_cast<PaneIDT>(ReformatWindow::kDeleteID)})
        EXPECT_FALSE(Button(dialog, id).IsEnabled()) << id;
    EXPECT_TRUE(Button(dialog, ReformatWindow::kNextID).IsEnabled());
    const std::string before = ElementAt(0);
    // The keys are tried as well as the buttons, since a key reaches the window without passing
    // through a disabled button.
    Press(dialog, Qt::Key_Backspace);
    Press(dialog, Element(1).GetShortcut()[0], QString::fromLatin1(Element(1).GetShortcut().c_str()));
    EXPECT_EQ(Whole(Text()), "ONE\r\rTHREE");
    EXPECT_EQ(ElementAt(0), before);
    // Stepping still works.
    Press(dialog, Qt::Key_N, "n");
    EXPECT_EQ(Selection(), ReformatRange(4, 5));
}

TEST_F(OMReformatDialogTest, CloseLetsTheWindowGoAndTheScriptClosingTakesItAlong)
{
    Fill();
    ReformatWindow& dialog = Open();
    EXPECT_FALSE(Enabled(dialog, kCmdSave));
    EXPECT_TRUE(Enabled(dialog, cmd_Close));
    Button(dialog, ReformatWindow::kCloseID).SimulateHotSpotClick();
    // The click only asks for the close. The document lets go of the window when the run loop gets
    // its turn, so the check has to wait for that.
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(mDocument->GetFloatingWindow(), nullptr);

    // Left open, it goes with its script; nothing reaches the closed script window afterwards.
    Open();
    // The command is given once more with the window open, and the document must still have one
    // afterwards.
    mDocument->ObeyCommand(kCmdReformat, nullptr);
    EXPECT_NE(mDocument->GetFloatingWindow(), nullptr);
    Script().Close();
    // Work that was put off during the close runs here, where a call to a window already gone
    // would show.
    RunLoop::Instance().RunUntilIdle();
}

} // namespace
