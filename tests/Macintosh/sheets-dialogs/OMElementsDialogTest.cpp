// The elements dialog as a user drives it: what a change reaches, deleting and adding elements, names and shortcuts
// refused, the rows without a selection, loading a template's settings, and OK applying the copy to the script.
#include "Macintosh/sheets-dialogs/OMElementsDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/typing/OBMacroObject.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "platform/framework/LControls.h"
#include "platform/framework/StDialogHandler.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Step = ScriptedResponder::DialogStep;
using ElementsBox = OMElementsDialog;
// Sent by steps that only change controls: the handler ignores it.
constexpr std::int32_t kOnlyControlsChanged = 0;

// Tests queue the dialog's steps in mResponder first and then call Ask, which runs the dialog
// through them. Within a step, Look runs before the step's Text or Value is entered, and Send
// comes last, so a Look sees the outcome of the steps before it. Elements() is the script's own
// list, while Box(dialog).GetElements() is the copy being edited.
class OMElementsDialogTest : public ScriptDocumentFixture {
protected:
    void TearDown() override
    {
        // The folder exists only if a test wrote a file. Otherwise there is nothing to remove.
        if (!mFolder.empty())
            std::filesystem::remove_all(mFolder);
        ScriptDocumentFixture::TearDown();
    }

    OBElementList& Elements() const { return Script().GetSPText()->Elements(); }
    // Returns copies, so a list taken before the dialog runs can be compared with one taken
    // afterwards.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const OBElement& element : Elements().GetElements())
            names.push_back(element.GetName());
        return names;
    }
    // Returns once the queued steps have closed the dialog, so every answer must be queued before
    // this call. Lambdas in the steps may therefore capture the test's locals by reference.
    void Ask() { mDocument->ObeyCommand(kCmdElements, nullptr); }

    // The dialog's own object, for what the interaction service does not reach: the table's rows.
    static ElementsBox& Box(const OBModalDialog& dialog)
    {
        // Both casts are to references, so a dialog of another type throws instead of yielding
        // null.
        return dynamic_cast<ElementsBox&>(dynamic_cast<const StDialogHandler&>(dialog).GetDialog());
    }
    static OMDataIDTable& Table(const OBModalDialog& dialog)
    {
        return dynamic_cast<OMDataIDTable&>(*Box(dialog).FindPaneByID(ElementsBox::kTableID));
    }
    // As a click on the row: the table tells the dialog of its new selection.
    static Step Select(SInt32 id)
    {
        // Row IDs are the elements' indexes from 0, so an index from IndexOfType can be passed as
        // it is.
        return Step().Look([id](const OBModalDialog& dialog) { Table(dialog).SelectID(id); }).Send(kOnlyControlsChanged);
    }
    // Tests open panel 2 before using Apply to All, and panel 3 before using the indent and
    // alignment controls.
    static Step ShowPanel(SInt32 tab) { return Step().Value(OMTabPanelHandler::kTabsPaneID, tab).Send(kOnlyControlsChanged); }

    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        if (mFolder.empty()) {
            // mkdtemp writes the final name over the X's, so the pattern has to be a writable
            // array and not a literal.
            char pattern[] = "/tmp/elements-dialog-XXXXXX";
            mFolder = mkdtemp(pattern);
        }
        const std::string path = mFolder + "/" + name;
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The load popup's last item, the file chooser, which picks the file.
    static Step ChooseOtherFile()
    {
        return Step()
            .Look([](const OBModalDialog& dialog) {
                auto& popup = dynamic_cast<LPopupButton&>(*Box(dialog).FindPaneByID(ElementsBox::kLoadID));
                // Popup items count from 1, so the item count is also the number of the last item.
                popup.ChooseItem(popup.GetMenuItemCount());
            })
            .Send(kOnlyControlsChanged);
    }
    // Queues the chooser's answer. It may come after ThenDialog, since the chooser opens only
    // while the dialog's steps are running, but it must come before Ask.
    void ThenChosen(const std::string& path)
    {
        OBAnswer chosen;
        chosen.mChoice = OBAnswer::kOK;
        chosen.mPaths = {path};
        mResponder.Then(OBQuestion::Kind::ChooseFiles, chosen);
    }

    std::string mFolder;
};

TEST_F(OMElementsDialogTest, AChangeMadeBeforeAnotherRowIsSelectedLandsInTheFirstElement)
{
    const std::int32_t action = Elements().IndexOfType(OBElement::kAction);
    const std::int32_t heading = Elements().IndexOfType(OBElement::kSceneHeading);
    // Kept from before the dialog, to show later that the 101 meant for the action did not spill
    // into the heading.
    const std::int32_t headingIndent = Elements().At(heading)->GetParagraphSpec().GetLeftIndent();
    mResponder.ThenDialog({Select(action), ShowPanel(3),
                           // Set without a word to the dialog, as a field still being typed in.
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   auto& field = dynamic_cast<LControlPane&>(*Box(dialog).FindPaneByID(ElementsBox::kLeftIndentID));
                                   // Silences the field, so the dialog hears nothing of the 101
                                   // and has to read the control itself when the selection moves.
                                   const StStopBroadcasting quiet(field);
                                   field.SetValue(101);
                               })
                               .Send(kOnlyControlsChanged),
                           Select(heading),
                           Step()
                               .Look([&](const OBModalDialog& dialog) {
                                   EXPECT_EQ(dialog.GetValue(ElementsBox::kLeftIndentID), headingIndent);
                               })
                               .Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Elements().At(action)->GetParagraphSpec().GetLeftIndent(), 101);
    EXPECT_EQ(Elements().At(heading)->GetParagraphSpec().GetLeftIndent(), headingIndent);
    EXPECT_TRUE(Script().IsModified());
}

TEST_F(OMElementsDialogTest, DeletedRowsLeaveTheScriptOnlyOnOK)
{
    const std::vector<std::string> before = Names();
    // The steps delete rows 8 and 7, so at least nine elements are needed.
    ASSERT_GE(before.size(), 9u);
    // Deleting row 8 moves the selection to row 7, so the second delete needs no Select of its
    // own. Each call builds new steps, because the dialog is run twice.
    const auto deleteLastTwo = [] {
        return std::vector<Step>{Select(8), Step().Send(ElementsBox::kDeleteID),
                                 Step()
                                     .Look([](const OBModalDialog& dialog) {
                                         EXPECT_EQ(Table(dialog).GetSelectedID(), 7);
                                     })
                                     .Send(ElementsBox::kDeleteID)};
    };
    std::vector<Step> cancelled = deleteLastTwo();
    // Cancel drops the copy along with its deletions, so the script keeps its names and is not
    // even marked as modified.
    cancelled.push_back(Step().Send(OBModalDialog::kCancel));
    mResponder.ThenDialog(cancelled);
    Ask();
    EXPECT_EQ(Names(), before);
    EXPECT_FALSE(Script().IsModified());

    std::vector<Step> confirmed = deleteLastTwo();
    confirmed.push_back(Step().Send(OBModalDialog::kOK));
    mResponder.ThenDialog(confirmed);
    Ask();
    // Rows 7 and 8 were the end of the list, so the expected names are the old ones without their
    // last two.
    EXPECT_EQ(Names(), std::vector<std::string>(before.begin(), before.end() - 2));
}

TEST_F(OMElementsDialogTest, ParagraphsOfADeletedElementBecomeActionAndMacrosForgetItsName)
{
    // Built-in elements can't be deleted, so a first run of the dialog adds one that can.
    mResponder.ThenDialog({Step().Send(ElementsBox::kNewID), Step().Send(OBModalDialog::kOK)});
    Ask();
    const auto added = static_cast<SInt32>(Elements().GetElements().size()) - 1;
    // Copied now, because the element itself is gone by the time the name is looked up again.
    const std::string name = Elements().At(added)->GetName();
    OBSPText& text = *Script().GetSPText();
    text.InsertString("Plain.\rOwn.", OBRangeSpec(0));
    // "Plain." and its return take offsets 0 to 6, so 7 is the start of the second paragraph, and
    // only that one gets the new element.
    text.SetElement(*Elements().At(added), OBRangeSpec(7), true);
    // The macro holds the element's name in its third and fourth strings, the two that must be
    // emptied later.
    text.Data().Data().mMacros = {OBMacroObject("m", "words", name, name, "1")};
    // Looks the paragraph up afresh on each call, so the same lambda serves before and after the
    // deletion.
    const auto elementAt = [&](std::int32_t offset) {
        const OBElement* element = Script().GetScript().GetElementOfParagraph(OBTextPosition(offset));
        return element != nullptr ? element->GetName() : std::string("(none)");
    };
    // Without this the later check could pass on a paragraph that never had the new element.
    ASSERT_EQ(elementAt(7), name);

    mResponder.ThenDialog({Select(added), Step().Send(ElementsBox::kDeleteID), Step().Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Elements().FindByName(name), nullptr);
    // The paragraph falls back to Action, while its text stays as it was. The macro also survives,
    // losing only the name.
    EXPECT_EQ(elementAt(7), Elements().GetAction()->GetName());
    EXPECT_EQ(text.GetText(gDocumentRangeSpec, false, false), "Plain.\rOwn.");
    const OBMacroObject& macro = text.Data().Data().mMacros.front();
    EXPECT_EQ(macro.GetThirdString(), "");
    EXPECT_EQ(macro.GetFourthString(), "");
}

TEST_F(OMElementsDialogTest, BuiltInElementsCanNeitherBeDeletedNorRenamed)
{
    const std::vector<std::string> before = Names();
    // Delete is sent and a name entered even though both controls are disabled, so the dialog must
    // refuse them by itself and not rely on the controls' state.
    mResponder.ThenDialog({Select(2), Step()
                                          .Look([](const OBModalDialog& dialog) {
                                              EXPECT_FALSE(dialog.IsEnabled(ElementsBox::kDeleteID));
                                              EXPECT_FALSE(dialog.IsEnabled(ElementsBox::kNameID));
                                          })
                                          .Send(ElementsBox::kDeleteID),
                           Step().Text(ElementsBox::kNameID, "Prose").Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Names(), before);
}

TEST_F(OMElementsDialogTest, NewElementsAreNumberedAndTakeTheFirstFreeShortcuts)
{
    // With letters on elements 0 and 1, the shortcuts "0" and "1" are free for the two new
    // elements, which take them in that order.
    Elements().At(0)->SetShortcut("G");
    Elements().At(1)->SetShortcut("S");
    const std::string prefix = OBStringResource(ElementsBox::kNewNamePrefixString).GetString();
    mResponder.ThenDialog({Step().Send(ElementsBox::kNewID), Step()
                                                            .Look([&](const OBModalDialog& dialog) {
                                                                // The new element is selected at once: its name and
                                                                // shortcut fill the fields without a Select step.
                                                                EXPECT_EQ(dialog.GetText(ElementsBox::kNameID), prefix + "1");
                                                                EXPECT_EQ(dialog.GetText(ElementsBox::kShortcutID), "0");
                                                                EXPECT_TRUE(dialog.IsEnabled(ElementsBox::kDeleteID));
                                                            })
                                                            .Send(ElementsBox::kNewID),
                           Step().Send(OBModalDialog::kOK)});
    Ask();
    const std::size_t count = Elements().GetElements().size();
    // Guards the unsigned subtraction below, since count - 2 would wrap around for a shorter list.
    ASSERT_GE(count, 2u);
    const OBElement& first = Elements().GetElements()[count - 2];
    const OBElement& second = Elements().GetElements()[count - 1];
    EXPECT_EQ(first.GetName(), prefix + "1");
    EXPECT_EQ(second.GetName(), prefix + "2");
    EXPECT_EQ(first.GetShortcut(), "0");
    EXPECT_EQ(second.GetShortcut(), "1");
    // The script gave each a paragraph style of its own.
    EXPECT_FALSE(second.GetParagraphSpec().GetStyleSheetID().IsNull());
    // Two new elements sharing one style would change together, so their IDs must name different
    // styles.
    EXPECT_TRUE(first.GetParagraphSpec().GetStyleSheetID().DifferentParagraphStyle(
        second.GetParagraphSpec().GetStyleSheetID()));
}

TEST_F(OMElementsDialogTest, ARenameIsRefusedWhenEmptyOrTakenIgnoringCase)
{
    // A copy of the name, to compare with the dialog's element after both refused renames.
    const std::string shot = Elements().At(7)->GetName();
    // "ACTION" is taken by the built-in action, from which it differs only in case. The empty name
    // follows in a step of its own, and the Look after it covers both.
    mResponder.ThenDialog({Select(7), Step().Text(ElementsBox::kNameID, "ACTION").Send(kOnlyControlsChanged),
                           Step().Text(ElementsBox::kNameID, "").Send(kOnlyControlsChanged),
                           Step()
                               .Look([&](const OBModalDialog& dialog) {
                                   EXPECT_EQ(Box(dialog).GetElements().At(7)->GetName(), shot);
                               })
                               .Text(ElementsBox::kNameID, "Insert")
                               .Send(kOnlyControlsChanged),
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // ID 7 is table row 8, as rows count from 1. The cell holds the
                                   // element's ID and not its name, so a rename leaves the cell
                                   // data at the size of one SInt32.
                                   EXPECT_EQ(Table(dialog).GetCellData({8, 1}).size(), sizeof(SInt32));
                                   auto& popup = dynamic_cast<LPopupButton&>(*Box(dialog).FindPaneByID(ElementsBox::kReturnKeyID));
                                   // Element n is item n + 3 of this popup, so element 7 is item
                                   // 10. The menu must follow a rename while the dialog is still
                                   // open.
                                   EXPECT_EQ(popup.GetMenuItemText(3 + 7), "Insert");
                               })
                               .Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Elements().At(7)->GetName(), "Insert");
}

TEST_F(OMElementsDialogTest, ATakenShortcutBeepsAndIsPutBack)
{
    const std::string own = Elements().At(7)->GetShortcut();
    const std::string actions = Elements().GetAction()->GetShortcut();
    // If the two were equal, entering the action's shortcut would be no conflict and the test
    // would prove nothing.
    ASSERT_NE(own, actions);
    mResponder.ThenDialog({Select(7), Step().Text(ElementsBox::kShortcutID, actions).Send(kOnlyControlsChanged),
                           Step()
                               .Look([&](const OBModalDialog& dialog) {
                                   EXPECT_EQ(dialog.GetText(ElementsBox::kShortcutID), own);
                                   // Counted here and again after OK: the refused shortcut beeps
                                   // once, and the free "X" adds no beep.
                                   EXPECT_EQ(mResponder.Beeps(), 1);
                               })
                               .Text(ElementsBox::kShortcutID, "X")
                               .Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(mResponder.Beeps(), 1);
    EXPECT_EQ(Elements().At(7)->GetShortcut(), "X");
}

TEST_F(OMElementsDialogTest, PaginateAsIsOnlyForUserElementsAndShowsTheElementsOwnKind)
{
    // Dialogue is a built-in element, so its popup is disabled but still shows its own kind: as in
    // the Return key popup, element n is item n + 3.
    const std::int32_t dialogue = Elements().IndexOfType(OBElement::kDialogue);
    mResponder.ThenDialog({Select(dialogue), Step()
                                                 .Look([&](const OBModalDialog& dialog) {
                                                     EXPECT_FALSE(dialog.IsEnabled(ElementsBox::kPaginateAsID));
                                                     EXPECT_EQ(dialog.GetValue(ElementsBox::kPaginateAsID), dialogue + 3);
                                                 })
                                                 .Send(kOnlyControlsChanged),
                           Select(8), Step()
                                          .Look([](const OBModalDialog& dialog) {
                                              EXPECT_TRUE(dialog.IsEnabled(ElementsBox::kPaginateAsID));
                                          })
                                          .Value(ElementsBox::kPaginateAsID, 3 + dialogue)
                                          .Send(OBModalDialog::kOK)});
    Ask();
    // The chosen item is turned back from a popup position into a type code, so the element stores
    // kDialogue and not the number of the item.
    EXPECT_EQ(Elements().At(8)->GetPaginateAsTypeCode(), OBElement::kDialogue);
}

TEST_F(OMElementsDialogTest, AltHeldAtOpeningLetsBuiltInElementsPaginateAsAnother)
{
    QWidget* window = GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow());
    // Alt has to be down before Ask, since the dialog looks at it when it opens.
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    mResponder.ThenDialog({Select(2), Step()
                                          .Look([](const OBModalDialog& dialog) {
                                              EXPECT_TRUE(dialog.IsEnabled(ElementsBox::kPaginateAsID));
                                          })
                                          .Send(OBModalDialog::kCancel)});
    Ask();
    // Released after the dialog has closed, so that Alt does not stay pressed for later tests.
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
}

TEST_F(OMElementsDialogTest, WithoutASelectedRowTheControlsChangeNothing)
{
    // Full copies of the elements, since the script's own list is what the dialog might change.
    const std::vector<OBElement> before = Elements().GetElements();
    std::vector<Step> steps{Step()
                                .Look([](const OBModalDialog& dialog) {
                                    OMDataIDTable& table = Table(dialog);
                                    // Leaves the dialog with no current element, so the steps that
                                    // follow have nothing to apply to.
                                    table.UnselectAllCells();
                                })
                                .Send(kOnlyControlsChanged)};
    // Each of these messages normally acts on the selected element. Without one, the handler must
    // do nothing and not reach for a row that isn't there.
    for (const std::int32_t message : {ElementsBox::kApplyToAllID, ElementsBox::kDeleteID, ElementsBox::kFontID, ElementsBox::kShortcutID,
                                       ElementsBox::kNameID})
        steps.push_back(Step().Send(message));
    // Values are changed as well as messages sent, because the dialog stores control values on its
    // own when the panel changes or OK is pressed. Those paths need the same check for a
    // selection.
    steps.push_back(Step().Text(ElementsBox::kShortcutID, "Z").Value(ElementsBox::kNewPageID, 1).Send(kOnlyControlsChanged));
    steps.push_back(ShowPanel(3));
    steps.push_back(Step().Value(ElementsBox::kLeftIndentID, 300).Value(ElementsBox::kAlignmentID, 2).Send(OBModalDialog::kOK));
    mResponder.ThenDialog(steps);
    Ask();
    // Stops here if an element was added or removed, as the loop uses one index for both lists.
    ASSERT_EQ(Elements().GetElements().size(), before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        const OBElement& element = Elements().GetElements()[index];
        EXPECT_EQ(element.GetShortcut(), before[index].GetShortcut());
        EXPECT_EQ(element.GetParagraphSpec().GetLeftIndent(), before[index].GetParagraphSpec().GetLeftIndent());
        EXPECT_EQ(element.GetParagraphSpec().GetAlignment(), before[index].GetParagraphSpec().GetAlignment());
        EXPECT_EQ(element.GetParagraphSpec().GetNewPage(), before[index].GetParagraphSpec().GetNewPage());
    }
}

TEST_F(OMElementsDialogTest, ApplyToAllGivesEveryElementTheSelectedFontAndSize)
{
    OBElement& action = *Elements().GetAction();
    // Set in the script before the dialog opens, so the copy already carries 17 and the step needs
    // to touch no font control.
    action.GetFontSpec().SetSize(17);
    const std::int32_t index = Elements().IndexOfType(OBElement::kAction);
    mResponder.ThenDialog({Select(index), ShowPanel(2), Step().Send(ElementsBox::kApplyToAllID), Step().Send(OBModalDialog::kOK)});
    Ask();
    // The action is in the loop too, so it must also keep its own size.
    for (const OBElement& element : Elements().GetElements())
        EXPECT_EQ(element.GetFontSpec().GetSize(), 17) << element.GetName();
}

TEST_F(OMElementsDialogTest, ATemplateKeepsTheStylesOfTheNamesTheScriptHas)
{
    // Only creates the file and its folder. SaveAsXML then fills it.
    const std::string path = WriteFile("Template.obxt", "");
    Elements().GetAction()->GetParagraphSpec().SetLeftIndent(222);
    Script().SaveAsXML(OBFileSpec(path));
    // The file holds 222 and the script now has 10, so a 222 seen later can only have come from
    // the template.
    Elements().GetAction()->GetParagraphSpec().SetLeftIndent(10);
    // Taken from the script before loading. The loaded element must take the template's settings
    // but stay tied to this style, to which the script's Action paragraphs belong.
    const OBStyleSheetID actionStyle = Elements().GetAction()->GetParagraphSpec().GetStyleSheetID();
    mResponder.ThenDialog({ChooseOtherFile(), Step()
                                                  .Look([&](const OBModalDialog& dialog) {
                                                      OBElement* loaded = Box(dialog).GetElements().GetAction();
                                                      // A failed assertion leaves only this lambda, not
                                                      // the test, and keeps the null pointer from being
                                                      // used below.
                                                      ASSERT_NE(loaded, nullptr);
                                                      EXPECT_EQ(loaded->GetParagraphSpec().GetLeftIndent(), 222);
                                                      EXPECT_FALSE(loaded->GetParagraphSpec().GetStyleSheetID().DifferentParagraphStyle(
                                                          actionStyle));
                                                  })
                                                  .Send(OBModalDialog::kOK)});
    ThenChosen(path);
    Ask();
    EXPECT_EQ(Elements().GetAction()->GetParagraphSpec().GetLeftIndent(), 222);
}

TEST_F(OMElementsDialogTest, ABadTemplateIsNamedInAnAlertAndChangesNothing)
{
    // The elements are never closed, so reading the XML fails partway through the file.
    const std::string path = WriteFile("Broken.obxt", "<Document DocumentType=\"Script\"><Paragraphs>");
    // The deletion before the load shows that a failed load also leaves unsaved work in the dialog
    // alone.
    mResponder.ThenDialog({Select(8), Step().Send(ElementsBox::kDeleteID), ChooseOtherFile(),
                           Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // Deleting takes away the row but leaves the element in the
                                   // copy until OK: 8 rows for 9 elements. A load that had taken
                                   // hold, even in part, would upset these numbers.
                                   EXPECT_EQ(Table(dialog).GetRowCount(), 8u);
                                   EXPECT_EQ(Box(dialog).GetElements().GetElements().size(), 9u);
                               })
                               .Send(OBModalDialog::kCancel)});
    ThenChosen(path);
    // The alert comes up while the dialog is still running, so its answer is queued beforehand
    // like the chooser's.
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Ask();
    const OBQuestion& alert = mResponder.LastAsked();
    // Both texts are searched together, as the file's name may stand in either of them.
    EXPECT_NE((alert.mMessage + alert.mExplanation).find("Broken.obxt"), std::string::npos);
}

} // namespace
