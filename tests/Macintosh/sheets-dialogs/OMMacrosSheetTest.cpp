// The macros sheet on a new script's window, opened by its command and worked with the user's clicks and keys.
#include "Macintosh/sheets-dialogs/OMMacrosSheet.h"

#include "Common/elements/OBElementList.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "platform/framework/LControls.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/ScriptWindowFixture.h"
#include "tests/Macintosh/sheets-dialogs/IDTableClick.h"

#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using MacroSheet = OMMacrosSheet;

class OMMacrosSheetTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        // The macros command opens its sheet through the installed dialogs, so they must be in
        // place before a test calls Open().
        OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
        OpenDocument();
        // Starts from an unmodified document, so that Modified() later reports only what the sheet
        // did.
        mDocument->GetSPDocument()->SetModified(false);
    }
    void TearDown() override
    {
        ScriptWindowFixture::TearDown();
        // The installed dialogs are shared by the whole program, so they are removed, but only
        // after the base class has taken down the windows.
        OMSPDocumentDialogs::Install(nullptr);
    }

    // This is the script's live list, not a copy: tests change it to prepare a case and read it to
    // see what the sheet stored.
    std::vector<OBMacroObject>& Macros() const { return Text().Data().Data().mMacros; }
    bool Modified() const { return mDocument->GetSPDocument()->IsModified(); }
    MacroSheet& Open()
    {
        // Going through the document's command tests the route from command to sheet as well. The
        // document holds the sheet, and callers still ask the reference for IsOpen() after closing
        // it.
        EXPECT_TRUE(mDocument->ObeyCommand(kCmdMacros, nullptr));
        auto* sheet = dynamic_cast<MacroSheet*>(mDocument->GetSheet());
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->IsOpen());
        return *sheet;
    }
    static OMDataIDTable& Table(MacroSheet& sheet) { return sheet.GetPane<OMDataIDTable>(MacroSheet::kTableID); }
    static LEditText& Field(MacroSheet& sheet, PaneIDT id) { return sheet.GetPane<LEditText>(id); }
    static LPopupButton& Popup(MacroSheet& sheet, PaneIDT id) { return sheet.GetPane<LPopupButton>(id); }
    static std::string Chosen(MacroSheet& sheet, PaneIDT id)
    {
        // A popup's value is the number of its chosen item, counted from 1, so it serves directly
        // as the index for the item's text.
        return Popup(sheet, id).GetMenuItemText(Popup(sheet, id).GetValue());
    }
    static void Press(MacroSheet& sheet, PaneIDT button)
    {
        static_cast<QPushButton*>(sheet.GetPane<LControlPane>(button).GetWidget())->click();
    }
    static void Retype(LEditText& field, const std::string& keys)
    {
        // With everything selected, the first key replaces the old text and the rest append. Each
        // key carries its character only as event text, which is why Key_unknown will do.
        field.SelectAll();
        for (const char key : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(key)));
            QApplication::sendEvent(field.GetWidget(), &press);
        }
    }
    // Gives the number of the item with this text, or 0 when there is none, which no item can have
    // because they count from 1.
    static SInt32 ItemOf(MacroSheet& sheet, PaneIDT id, const std::string& text)
    {
        for (SInt32 item = 1; item <= Popup(sheet, id).GetMenuItemCount(); ++item)
            if (Popup(sheet, id).GetMenuItemText(item) == text)
                return item;
        return 0;
    }
    // The popups list display names while a macro stores the element's own name, so expected popup
    // texts are translated here. The element must exist, as the result of the lookup is used
    // directly.
    std::string DisplayNameOf(const std::string& element) const
    {
        return Text().Elements().FindByName(element)->GetDisplayName();
    }
};

} // namespace

TEST_F(OMMacrosSheetTest, RowsNameTheKeysAndTheFieldsShowTheSelectedMacro)
{
    MacroSheet& sheet = Open();
    ASSERT_EQ(Table(sheet).GetRowCount(), 20U);
    // Looks a row up by its macro's index, which is the cell's ID, and not by its place in the
    // table.
    const auto row = [&sheet](SInt32 id) { return Table(sheet).GetCellText(Table(sheet).FindCellForID(id)); };
    EXPECT_EQ(row(0), "Alt+1:   INT");
    // Each bank of ten runs 1 to 9 and then 0, so index 9 is Alt+0 and index 10 begins again with
    // Alt+Shift+1.
    EXPECT_EQ(row(9), "Alt+0:   ");
    EXPECT_EQ(row(10), "Alt+Shift+1:   CUTTO");
    EXPECT_EQ(row(19), "Alt+Shift+0:   ");
    EXPECT_EQ(Field(sheet, MacroSheet::kNameID).GetDescriptor(), "INT");
    EXPECT_EQ(Field(sheet, MacroSheet::kTextID).GetDescriptor(), "INT. ");
    EXPECT_EQ(Chosen(sheet, MacroSheet::kElementID), DisplayNameOf("Scene Heading"));
    // Item 1 stands for no element, which is what a macro without a following element shows.
    EXPECT_EQ(Popup(sheet, MacroSheet::kTransitionID).GetValue(), 1);
    EXPECT_EQ(Popup(sheet, MacroSheet::kElementID).GetMenuItemText(2), LPopupButton::kSeparator);
    // The two extra items are the one for no element and the separator below it.
    EXPECT_EQ(Popup(sheet, MacroSheet::kElementID).GetMenuItemCount(),
              static_cast<SInt32>(Text().Elements().GetElements().size()) + 2);

    ClickTableRow(Table(sheet), 10);
    EXPECT_EQ(Field(sheet, MacroSheet::kNameID).GetDescriptor(), "CUTTO");
    EXPECT_EQ(Chosen(sheet, MacroSheet::kElementID), DisplayNameOf("Transition"));
    EXPECT_EQ(Chosen(sheet, MacroSheet::kTransitionID), DisplayNameOf("Scene Heading"));
    Press(sheet, msg_Cancel);
    EXPECT_FALSE(sheet.IsOpen());
}

TEST_F(OMMacrosSheetTest, ASelectionChangeStoresTheEditsCancelDropsThemAndOKHandsThemToTheScript)
{
    const std::vector<OBMacroObject> before = Macros();
    // Cancel comes first: the OK pass can start from INT again only if the cancelled edits were
    // really dropped, and the check before the button tests this in both passes.
    for (const bool accept : {false, true}) {
        MacroSheet& sheet = Open();
        Retype(Field(sheet, MacroSheet::kNameID), "HOUSE");
        // The row follows the name field with each key, while the script's own macro still says
        // INT.
        EXPECT_EQ(Table(sheet).GetCellText(Table(sheet).FindCellForID(0)), "Alt+1:   HOUSE");
        Retype(Field(sheet, MacroSheet::kTextID), "INT. HOUSE - ");
        Popup(sheet, MacroSheet::kTransitionID).ChooseItem(ItemOf(sheet, MacroSheet::kTransitionID, DisplayNameOf("Action")));
        // Moving to row 1 and back makes the sheet store the fields and load them again, so the
        // texts read below come from its working copy and not from what was left in the controls.
        ClickTableRow(Table(sheet), 1);
        EXPECT_EQ(Field(sheet, MacroSheet::kNameID).GetDescriptor(), "EXT");
        ClickTableRow(Table(sheet), 0);
        EXPECT_EQ(Field(sheet, MacroSheet::kTextID).GetDescriptor(), "INT. HOUSE - ") << "stored when the selection moved";
        EXPECT_EQ(Chosen(sheet, MacroSheet::kTransitionID), DisplayNameOf("Action"));
        EXPECT_EQ(Macros()[0].GetName(), "INT") << "nothing reaches the script before OK";
        Press(sheet, accept ? msg_OK : msg_Cancel);
        EXPECT_EQ(Modified(), accept);
    }
    EXPECT_EQ(Macros()[0].GetName(), "HOUSE");
    EXPECT_EQ(Macros()[0].GetSecondString(), "INT. HOUSE - ");
    // The script gets the element's own name, not the display name that was picked in the popup.
    EXPECT_EQ(Macros()[0].GetFourthString(), "Action");
    EXPECT_EQ(Macros()[1].GetName(), before[1].GetName());

    TemporaryFolder folder;
    const std::string path = folder.Path() + "Saved.obxt";
    // Writing the document shows that the new text also reaches the saved file.
    mDocument->WriteSafely(OBFileSpec(path));
    EXPECT_NE(TemporaryFolder::Read(path).find("INT. HOUSE - "), std::string::npos);
}

TEST_F(OMMacrosSheetTest, EscapeCancelsTheSheetFromTheTableOrAField)
{
    for (const bool inField : {false, true}) {
        MacroSheet& sheet = Open();
        Retype(Field(sheet, MacroSheet::kNameID), "HOUSE");
        // Escape is sent once to the name field and once to the window itself, since the two take
        // different routes to the sheet.
        QWidget* keys = inField ? Field(sheet, MacroSheet::kNameID).GetWidget() : GetWindowWidget(sheet.GetMacWindow());
        QTest::keyClick(keys, Qt::Key_Escape);
        EXPECT_FALSE(sheet.IsOpen()) << inField;
        EXPECT_EQ(Macros()[0].GetName(), "INT");
    }
}

TEST_F(OMMacrosSheetTest, TwentyMacrosGetEveryKeyRewrittenOnOKAndAnotherCountKeepsItsKeys)
{
    // The same key everywhere matches none of the keys checked below, so those can come only from
    // the rewrite on OK.
    for (OBMacroObject& macro : Macros())
        macro.SetKey("0009");
    Press(Open(), msg_OK);
    ASSERT_EQ(Macros().size(), 20U);
    // The first digit tells the bank, 0 for Alt and 1 for Alt+Shift, and the last is the digit in
    // the row: index 9, shown as Alt+0, gives 0110, and index 10, shown as Alt+Shift+1, gives
    // 1111.
    EXPECT_EQ(Macros()[0].GetKey(), "0111");
    EXPECT_EQ(Macros()[9].GetKey(), "0110");
    EXPECT_EQ(Macros()[10].GetKey(), "1111");
    EXPECT_EQ(Macros()[19].GetKey(), "1110");
    // No field was touched, so the rewritten keys alone count as a change.
    EXPECT_TRUE(Modified());

    // Any count other than 20 should leave the keys alone; three macros stand for that case.
    Macros().resize(3);
    for (OBMacroObject& macro : Macros())
        macro.SetKey("0009");
    // The first OK marked the document, so the mark is cleared before checking that the second
    // leaves it alone.
    mDocument->GetSPDocument()->SetModified(false);
    MacroSheet& three = Open();
    EXPECT_EQ(Table(three).GetRowCount(), 3U);
    Press(three, msg_OK);
    for (const OBMacroObject& macro : Macros())
        EXPECT_EQ(macro.GetKey(), "0009");
    EXPECT_FALSE(Modified());
}

TEST_F(OMMacrosSheetTest, AMacroWhoseElementIsGoneShowsNoElementAndClearingEmptiesTheSlot)
{
    // No element has this name, so the popup must fall back to item 1 instead of keeping the
    // element of the row selected before.
    Macros()[1].SetElement("Gone");
    MacroSheet& sheet = Open();
    ClickTableRow(Table(sheet), 1);
    EXPECT_EQ(Popup(sheet, MacroSheet::kElementID).GetValue(), 1);

    Press(sheet, MacroSheet::kDeleteID);
    EXPECT_EQ(Field(sheet, MacroSheet::kNameID).GetDescriptor(), "");
    EXPECT_EQ(Table(sheet).GetCellText(Table(sheet).FindCellForID(1)), "Alt+2:   ");
    ClickTableRow(Table(sheet), 3);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    // Makes the table the target for keys, so that the Delete sent to the window clears the
    // selected macro and does not edit a field.
    LCommander::SwitchTarget(&Table(sheet));
    QApplication::sendEvent(GetWindowWidget(sheet.GetMacWindow()), &erase);
    EXPECT_EQ(Field(sheet, MacroSheet::kTextID).GetDescriptor(), "");
    Press(sheet, msg_OK);
    // Clearing empties a slot without removing it: the count stays at 20, so every later macro
    // keeps its index and its key.
    ASSERT_EQ(Macros().size(), 20U);
    // Slot 1 was cleared with the button and slot 3 with the Delete key, and both must end up
    // equally empty.
    for (const std::size_t slot : {1U, 3U}) {
        EXPECT_EQ(Macros()[slot].GetName(), "") << slot;
        EXPECT_EQ(Macros()[slot].GetSecondString(), "") << slot;
        EXPECT_EQ(Macros()[slot].GetThirdString(), "") << slot;
        EXPECT_EQ(Macros()[slot].GetFourthString(), "") << slot;
    }
    // An emptied slot still has the key for its place, and the untouched macro between the two
    // keeps its name.
    EXPECT_EQ(Macros()[3].GetKey(), "0114");
    EXPECT_EQ(Macros()[2].GetName(), "I/E");
}
