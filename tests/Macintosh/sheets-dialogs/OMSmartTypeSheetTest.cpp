// The SmartType sheet on a new script's window, opened by its command and worked with the user's clicks and keys.
#include "Macintosh/sheets-dialogs/OMSmartTypeSheet.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "platform/framework/LControls.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/ScriptWindowFixture.h"
#include "tests/Macintosh/sheets-dialogs/IDTableClick.h"

#include <QPushButton>

#include <memory>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;
using SmartTypeSheet = OMSmartTypeSheet;

// The item numbers of the list popup, counted from 1. Character names are what a newly opened
// sheet shows, so tests on that list do not call ChooseList.
constexpr SInt32 kCharacterNames = 1;
constexpr SInt32 kExtensionList = 2;
constexpr SInt32 kIntroList = 3;
constexpr SInt32 kLocationList = 4;
constexpr SInt32 kTimeList = 5;
constexpr SInt32 kTransitionList = 6;
// These numbers serve both as the index of a panel and as the value of the tabs control, so the
// two must stay in step.
constexpr UInt16 kListsPanelIndex = 1;
constexpr UInt16 kOptionsPanelIndex = 2;

// Needs nothing but GetName from an entry, so it serves characters and plain name objects alike.
// The stored order is kept, as the tests compare it.
template <class Entry> std::vector<std::string> SmartTypeNamesOf(const std::vector<Entry>& entries)
{
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.push_back(entry.GetName());
    return names;
}

using SmartTypeNames = std::vector<std::string>;

class OMSmartTypeSheetTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        // The options are shared by the whole program and outlive a document, so they are put back
        // to their defaults lest one test's choices reach the next.
        OBSmartTypeMgr::Prefs() = OBSmartTypePrefs();
        // The SmartType command gets its sheet through the installed dialogs, so they have to be
        // in place before a test calls Open.
        OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
        OpenDocument();
        // Setting up may already have marked the script as changed. Clearing the mark lets
        // Modified() report what the sheet did.
        mDocument->GetSPDocument()->SetModified(false);
    }
    void TearDown() override
    {
        // The window and document are taken down while the dialogs are still installed; the
        // dialogs are removed after that, so they do not stay behind for another test.
        ScriptWindowFixture::TearDown();
        OMSPDocumentDialogs::Install(nullptr);
    }

    // Gives the script's own lists and not a copy: tests fill them before opening the sheet and
    // read them while it is open to see what has been stored so far.
    OBSPTextData::Stored& Lists() const { return Text().Data().Data(); }
    bool Modified() const { return mDocument->GetSPDocument()->IsModified(); }
    void SetAllCaps(std::int32_t type, bool on)
    {
        OBFontSpec& font = Text().Elements().FindByType(type)->GetFontSpec();
        // Changes the 0x8000 bit alone and leaves the other styles as they are: 0x0001 becomes
        // 0x8001 when on and 0x0001 again when off. The element type must exist in the script's
        // list, as the result of the search is used directly.
        font.SetStyle(on ? (font.GetStyle() | 0x8000U) : (font.GetStyle() & ~0x8000U));
    }

    // Opens the sheet through the document's command, as a user would. The document holds the
    // sheet and callers get a reference to it; after OK or Cancel they call this again for a new
    // one.
    SmartTypeSheet& Open()
    {
        EXPECT_TRUE(mDocument->ObeyCommand(kCmdSmartType, nullptr));
        auto* sheet = dynamic_cast<SmartTypeSheet*>(mDocument->GetSheet());
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->IsOpen());
        return *sheet;
    }
    // Looks for the pane inside the given panel. The cast is to a reference, so a pane of another
    // class throws std::bad_cast and fails the test.
    template <class Pane> static Pane& In(SmartTypeSheet& sheet, UInt16 panel, PaneIDT id)
    {
        return dynamic_cast<Pane&>(*sheet.GetPanels().GetPanel(panel)->FindPaneByID(id));
    }
    static OMDataIDTable& Table(SmartTypeSheet& sheet) { return In<OMDataIDTable>(sheet, kListsPanelIndex, SmartTypeSheet::kTableID); }
    static LEditText& NameField(SmartTypeSheet& sheet) { return In<LEditText>(sheet, kListsPanelIndex, SmartTypeSheet::kNameID); }
    static LEditText& SeparatorField(SmartTypeSheet& sheet) { return In<LEditText>(sheet, kListsPanelIndex, SmartTypeSheet::kSeparatorID); }
    static bool SeparatorShown(SmartTypeSheet& sheet)
    {
        // isVisibleTo asks whether the field would show if its window did, so the answer does not
        // depend on the window being on screen.
        return SeparatorField(sheet).GetWidget()->isVisibleTo(GetWindowWidget(sheet.GetMacWindow()));
    }
    static void ChooseList(SmartTypeSheet& sheet, SInt32 kind)
    {
        In<LPopupButton>(sheet, kListsPanelIndex, SmartTypeSheet::kListPopupID).ChooseItem(kind);
    }
    static void Press(SmartTypeSheet& sheet, UInt16 panel, PaneIDT button)
    {
        // Clicks the Qt button itself, so the path from widget to pane to sheet is tested too. The
        // pane's widget must be a QPushButton.
        static_cast<QPushButton*>(In<LControlPane>(sheet, panel, button).GetWidget())->click();
    }
    static void PressOnSheet(SmartTypeSheet& sheet, PaneIDT button)
    {
        static_cast<QPushButton*>(sheet.GetPane<LControlPane>(button).GetWidget())->click();
    }
    static void ShowPanel(SmartTypeSheet& sheet, SInt32 panel) { sheet.GetPane<LControlPane>(SmartTypeSheet::kTabsID).SetValue(panel); }
    // The table's rows as it draws them.
    static SmartTypeNames Rows(SmartTypeSheet& sheet)
    {
        OMDataIDTable& table = Table(sheet);
        SmartTypeNames rows;
        for (UInt32 row = 1; row <= table.GetRowCount(); ++row)
            rows.push_back(table.GetCellText({row, 1}));
        return rows;
    }
    static void SendSheetKey(SmartTypeSheet& sheet, int key, const QString& text)
    {
        // The key goes to the window and not to the table, so it has to find its own way to the
        // list.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(GetWindowWidget(sheet.GetMacWindow()), &press);
    }
    // Keys typed where the field's caret is.
    static void TypeInto(LEditText& field, const std::string& keys)
    {
        for (const char key : keys) {
            // The character travels in the event's text, and the key code says nothing. One event
            // is sent per character, so whatever the field reports on a key happens for each
            // letter.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(key)));
            QApplication::sendEvent(field.GetWidget(), &press);
        }
    }
    static void Retype(LEditText& field, const std::string& keys)
    {
        // With everything selected, the first key replaces the old text and the rest follow it.
        field.SelectAll();
        TypeInto(field, keys);
    }
};

} // namespace

TEST_F(OMSmartTypeSheetTest, ADeletedRowLeavesTheListOnAnotherListOrASortAndCancelBringsItBack)
{
    Lists().mSmartTypeLocations = {OBNameObject("KITCHEN"), OBNameObject("GARDEN"), OBNameObject("HALL")};
    Lists().mSmartTypeTransitions = {OBNameObject("CUT TO:")};
    SmartTypeSheet& sheet = Open();
    ChooseList(sheet, kLocationList);
    // ClickTableRow counts from 0, as do the table's IDs, so this is GARDEN, the second row.
    ClickTableRow(Table(sheet), 1);
    SendSheetKey(sheet, Qt::Key_Delete, QString(QChar(0x7F)));
    EXPECT_EQ(Rows(sheet), (SmartTypeNames{"KITCHEN", "HALL"}));
    EXPECT_EQ(Table(sheet).GetSelectedID(), 0) << "the row before it";
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeLocations).size(), 3U) << "kept until another list is chosen";
    // Leaving the list carries out the pending deletion in the script. Cancel must then bring
    // GARDEN back from what the sheet kept, at its old place.
    ChooseList(sheet, kTransitionList);
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeLocations), (SmartTypeNames{"KITCHEN", "HALL"}));
    PressOnSheet(sheet, msg_Cancel);
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeLocations), (SmartTypeNames{"KITCHEN", "GARDEN", "HALL"}));
    EXPECT_FALSE(Modified());

    SmartTypeSheet& again = Open();
    ChooseList(again, kLocationList);
    Press(again, kListsPanelIndex, SmartTypeSheet::kDeleteID);
    // KITCHEN was selected and is gone from the table but still stored, so GARDEN keeps ID 1, its
    // place in the stored list, although it is now the first row.
    EXPECT_EQ(Table(again).GetSelectedID(), 1) << "the new first row";
    // Sorting also carries out the pending deletion: KITCHEN is not among the sorted names.
    Press(again, kListsPanelIndex, SmartTypeSheet::msg_Sort);
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeLocations), (SmartTypeNames{"GARDEN", "HALL"}));
    EXPECT_EQ(Rows(again), (SmartTypeNames{"GARDEN", "HALL"}));
    PressOnSheet(again, msg_OK);
    EXPECT_TRUE(Modified());
}

TEST_F(OMSmartTypeSheetTest, SortingIgnoresCaseAndKeepsActorsAndRebuildingTakesTheScriptsNames)
{
    OBCharacter bob("bob");
    bob.SetActorName("Actor B");
    Lists().mSmartTypeCharacters = {bob, OBCharacter("Alice"), OBCharacter("CAROL")};
    Lists().mSmartTypeLocations = {OBNameObject("KITCHEN"), OBNameObject("HALL")};
    // YARD is the location of two headings and HALL of one, which fixes the order after a rebuild.
    // KITCHEN is in no heading and must disappear.
    Paragraphs({{OBElement::kSceneHeading, "INT. HALL - DAY"},
                {OBElement::kSceneHeading, "EXT. YARD - DAY"},
                {OBElement::kSceneHeading, "EXT. YARD - NIGHT"}});
    SmartTypeSheet& sheet = Open();
    Press(sheet, kListsPanelIndex, SmartTypeSheet::msg_Sort);
    // A plain comparison of character codes would put "CAROL" before "bob", since capitals come
    // before small letters in ASCII.
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeCharacters), (SmartTypeNames{"Alice", "bob", "CAROL"}));
    // The actor has to move with his character, from index 0 to 1; a sort of the bare names would
    // lose him or leave him with Alice.
    EXPECT_EQ(Lists().mSmartTypeCharacters[1].ActorName(), "Actor B");

    ChooseList(sheet, kLocationList);
    Press(sheet, kListsPanelIndex, SmartTypeSheet::kDeleteID);
    Press(sheet, kListsPanelIndex, SmartTypeSheet::msg_Rebuild);
    EXPECT_EQ(Rows(sheet), (SmartTypeNames{"YARD", "HALL"})) << "most used first, the pending deletion dropped";
    // Changing lists is what carries out pending deletions. Were the one for the first row still
    // waiting after the rebuild, YARD would be lost here.
    ChooseList(sheet, kTransitionList);
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeLocations), (SmartTypeNames{"YARD", "HALL"}));
}

TEST_F(OMSmartTypeSheetTest, RowsAndTheNameFieldFollowTheCapitalsOfTheListsElement)
{
    Lists().mSmartTypeCharacters = {OBCharacter("john smith")};
    Lists().mSmartTypeExtensions = {OBNameObject("v.o.")};
    Lists().mSmartTypeLocations = {OBNameObject("back yard")};
    Lists().mSmartTypeTransitions = {OBNameObject("cut to:")};
    SetAllCaps(OBElement::kCharacter, false);
    SetAllCaps(OBElement::kSceneHeading, true);
    SetAllCaps(OBElement::kTransition, false);
    SmartTypeSheet& sheet = Open();
    // Without the capitals style the table draws each word with a leading capital, while the name
    // field and the script keep the name as it was entered.
    EXPECT_EQ(Rows(sheet), SmartTypeNames{"John Smith"});
    EXPECT_EQ(NameField(sheet).GetDescriptor(), "john smith");
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].GetName(), "john smith");
    TypeInto(NameField(sheet), "x");
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].GetName(), "john smithx") << "typed as it is";

    ChooseList(sheet, kLocationList);
    EXPECT_EQ(Rows(sheet), SmartTypeNames{"BACK YARD"});
    EXPECT_EQ(NameField(sheet).GetDescriptor(), "BACK YARD");
    TypeInto(NameField(sheet), "s");
    // One key stores the whole text of the field. As the field shows capitals, "back yard" is
    // stored as "BACK YARDS" and not just with a capital S added.
    EXPECT_EQ(Lists().mSmartTypeLocations[0].GetName(), "BACK YARDS") << "a typed letter arrives in capitals";
    ChooseList(sheet, kTransitionList);
    EXPECT_EQ(Rows(sheet), SmartTypeNames{"Cut To:"});
    TypeInto(NameField(sheet), "x");
    EXPECT_EQ(Lists().mSmartTypeTransitions[0].GetName(), "cut to:x");
    PressOnSheet(sheet, msg_Cancel);

    SetAllCaps(OBElement::kCharacter, true);
    SmartTypeSheet& capitals = Open();
    // The name is back without the x typed in the first session, so Cancel undid renaming as well.
    EXPECT_EQ(Rows(capitals), SmartTypeNames{"JOHN SMITH"});
    ChooseList(capitals, kExtensionList);
    EXPECT_EQ(Rows(capitals), SmartTypeNames{"V.O."});
    Retype(NameField(capitals), "o.s.");
    EXPECT_EQ(Lists().mSmartTypeExtensions[0].GetName(), "O.S.");
    PressOnSheet(capitals, msg_Cancel);
}

TEST_F(OMSmartTypeSheetTest, EachKeyRenamesTheEntryAndANewEntryIsAppendedSelectedForTyping)
{
    Lists().mSmartTypeCharacters = {OBCharacter("ANNA"), OBCharacter("BOB")};
    SetAllCaps(OBElement::kCharacter, true);
    SmartTypeSheet& sheet = Open();
    ClickTableRow(Table(sheet), 1);
    EXPECT_EQ(NameField(sheet).GetDescriptor(), "BOB");
    NameField(sheet).SelectAll();
    TypeInto(NameField(sheet), "r");
    // The first key replaces the selected "BOB" and is stored at once, in capitals, without
    // waiting for the field to be left.
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeCharacters), (SmartTypeNames{"ANNA", "R"}));
    TypeInto(NameField(sheet), "ob");
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeCharacters), (SmartTypeNames{"ANNA", "ROB"}));
    EXPECT_EQ(Rows(sheet), (SmartTypeNames{"ANNA", "ROB"}));

    Press(sheet, kListsPanelIndex, SmartTypeSheet::kNewID);
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeCharacters), (SmartTypeNames{"ANNA", "ROB", "New Entry"}));
    EXPECT_EQ(Table(sheet).GetSelectedID(), 2);
    // The new entry's name field becomes the target with its text selected, which is why the keys
    // below replace "New Entry" instead of adding to it.
    EXPECT_EQ(LCommander::GetTarget(), &NameField(sheet));
    TypeInto(NameField(sheet), "cy");
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeCharacters), (SmartTypeNames{"ANNA", "ROB", "CY"}));
    EXPECT_EQ(Lists().mSmartTypeCharacters[2].ActorName(), "");
}

TEST_F(OMSmartTypeSheetTest, SeparatorsShowForIntrosAndTimesAndReachTheScriptOnlyOnOK)
{
    Lists().mSceneIntroSeparator = ". ";
    Lists().mTimeOfDaySeparator = " - ";
    const struct {
        SInt32 kind;
        bool shown;
        const char* separator;
    } lists[] = {{kCharacterNames, false, ""}, {kExtensionList, false, ""}, {kIntroList, true, ". "},
                 {kLocationList, false, ""},  {kTimeList, true, " - "},    {kTransitionList, false, ""}};
    SmartTypeSheet& sheet = Open();
    // Going through the lists in this order hides and shows the separator field twice, so a field
    // that is shown once and then stays would be noticed.
    for (const auto& list : lists) {
        ChooseList(sheet, list.kind);
        EXPECT_EQ(SeparatorShown(sheet), list.shown) << list.kind;
        if (list.shown) {
            EXPECT_EQ(SeparatorField(sheet).GetDescriptor(), list.separator) << list.kind;
        }
    }
    ChooseList(sheet, kIntroList);
    Retype(SeparatorField(sheet), "/");
    EXPECT_EQ(Lists().mSceneIntroSeparator, ". ") << "not before OK";
    ChooseList(sheet, kLocationList);
    // The separator field is hidden for locations, so its text is set and its hot spot clicked
    // from here. That has to end in the alert, and the "+" must not reach either stored separator.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    SeparatorField(sheet).SetDescriptor("+");
    SeparatorField(sheet).SimulateHotSpotClick();
    EXPECT_EQ(mResponder.LastAsked().mMessage, "This SmartType list does not have a separator");
    PressOnSheet(sheet, msg_OK);
    // The slash typed for the intros has outlived the change to another list, although the field
    // was given other text in between.
    EXPECT_EQ(Lists().mSceneIntroSeparator, "/");
    EXPECT_EQ(Lists().mTimeOfDaySeparator, " - ");
    EXPECT_TRUE(Modified());

    // OK has just marked the script as changed; without this the last check could not tell what
    // Cancel did.
    mDocument->GetSPDocument()->SetModified(false);
    SmartTypeSheet& cancelled = Open();
    ChooseList(cancelled, kTimeList);
    Retype(SeparatorField(cancelled), ", ");
    PressOnSheet(cancelled, msg_Cancel);
    EXPECT_EQ(Lists().mTimeOfDaySeparator, " - ");
    EXPECT_FALSE(Modified());
}

TEST_F(OMSmartTypeSheetTest, OptionsAreSavedOnLeavingTheirPanelAndByOKAndCancelKeepsWhatWasSaved)
{
    SmartTypeSheet& sheet = Open();
    ShowPanel(sheet, kOptionsPanelIndex);
    auto& transition = In<LControlPane>(sheet, kOptionsPanelIndex, FourCC("TRNS"));
    EXPECT_EQ(transition.GetValue(), 1);
    static_cast<QAbstractButton*>(transition.GetWidget())->click();
    ShowPanel(sheet, kListsPanelIndex);
    EXPECT_FALSE(OBSmartTypeMgr::Prefs().mTransitionOn);
    // Starts as the opposite of what is expected, so a preference that was not written, and so
    // left the variable alone, would fail.
    bool stored = true;
    OBPreference().GetBool("SmartType Transition", stored);
    EXPECT_FALSE(stored);
    // The options were saved when their panel was left, and Cancel does not take them back, unlike
    // changes to the lists.
    PressOnSheet(sheet, msg_Cancel);
    EXPECT_FALSE(OBSmartTypeMgr::Prefs().mTransitionOn);

    SmartTypeSheet& again = Open();
    ShowPanel(again, kOptionsPanelIndex);
    EXPECT_EQ(In<LControlPane>(again, kOptionsPanelIndex, FourCC("TRNS")).GetValue(), 0);
    OBAnswer picked;
    picked.mChoice = OBAnswer::kOK;
    picked.mColor = OBColor(0x1234, 0x5678, 0x9ABC);
    mResponder.Then(Kind::ChooseColor, picked);
    Press(again, kOptionsPanelIndex, SmartTypeSheet::kColorID);
    static_cast<QAbstractButton*>(In<LControlPane>(again, kOptionsPanelIndex, 10).GetWidget())->click();
    // The options panel is still in front here, so OK itself has to save what is on it.
    PressOnSheet(again, msg_OK);
    EXPECT_EQ(OBSmartTypeMgr::Prefs().mColor, OBColor(0x1234, 0x5678, 0x9ABC));
    EXPECT_TRUE(OBSmartTypeMgr::Prefs().mAlphabetize);
    OBColor color;
    OBPreference().GetColor("SmartType Color", color);
    EXPECT_EQ(color, OBColor(0x1234, 0x5678, 0x9ABC));
    EXPECT_FALSE(Modified()) << "options belong to the program, not the script";
}

TEST_F(OMSmartTypeSheetTest, OKDropsEmptyNamesCollapsesCaseDuplicatesAndTheSavedFileHoldsTheLists)
{
    OBCharacter bob("Bob");
    bob.SetActorName("Actor B");
    Lists().mSmartTypeCharacters = {bob, OBCharacter("ANNA")};
    Lists().mSmartTypeLocations = {OBNameObject("HALL")};
    SmartTypeSheet& sheet = Open();
    ClickTableRow(Table(sheet), 1);
    // The list now holds "Bob" and "BOB", alike except for case. OK keeps the first of them, and
    // with it the actor's name.
    Retype(NameField(sheet), "BOB");
    Press(sheet, kListsPanelIndex, SmartTypeSheet::kNewID);
    NameField(sheet).SelectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    // Deletes the selected "New Entry", which leaves an entry with an empty name for OK to drop.
    QApplication::sendEvent(NameField(sheet).GetWidget(), &erase);
    ChooseList(sheet, kLocationList);
    Press(sheet, kListsPanelIndex, SmartTypeSheet::kNewID);
    Retype(NameField(sheet), "ATTIC");
    ChooseList(sheet, kIntroList);
    Retype(SeparatorField(sheet), "~ ");
    PressOnSheet(sheet, msg_OK);
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeCharacters), SmartTypeNames{"Bob"});
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].ActorName(), "Actor B");
    EXPECT_EQ(SmartTypeNamesOf(Lists().mSmartTypeLocations), (SmartTypeNames{"HALL", "ATTIC"}));
    EXPECT_TRUE(Modified());

    TemporaryFolder folder;
    const std::string path = folder.Path() + "Saved.obxt";
    // Writes the script to disk, to show that the edited lists reach the file and not just memory.
    // ANNA must be missing, since that entry was renamed and then dropped as a duplicate.
    mDocument->WriteSafely(OBFileSpec(path));
    const std::string saved = TemporaryFolder::Read(path);
    EXPECT_NE(saved.find("<Location>ATTIC</Location>"), std::string::npos);
    EXPECT_NE(saved.find("Separator=\"~ \""), std::string::npos);
    EXPECT_EQ(saved.find("<Character>ANNA</Character>"), std::string::npos);
}
