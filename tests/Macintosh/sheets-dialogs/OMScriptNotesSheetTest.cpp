/*
 * Works the script notes sheet on a document whose note manager has been filled with one-letter
 * definitions. Define must come before Open, since the sheet lists the definitions it finds then
 * and selects the last of them; tests that do not select a row act on that one. Rows and fields
 * follow the edits at once, while the manager is checked after Accept or Cancel. The current
 * definition is an index from 0 in the manager and an item number from 1 in the menu.
 */
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Macintosh/sheets-dialogs/OMScriptNotesSheet.h"
#include "tests/Macintosh/SheetFixture.h"

namespace {

constexpr PaneIDT kNotesRows = FourCC("NOTS");
constexpr PaneIDT kNotesName = FourCC("NAME");
constexpr PaneIDT kMarker = FourCC("MARK");
constexpr PaneIDT kNotesCurrent = FourCC("CRNT");
constexpr PaneIDT kNotesNew = FourCC("NEWW");
constexpr PaneIDT kNotesDelete = FourCC("DELE");

class OMScriptNotesSheetTest : public SheetFixture {
protected:
    OBScriptNoteMgr& Manager() { return Text().Data().Data().mScriptNoteMgr; }

    // Definitions named A, B, C ... with markers a, b, c ..., IDs from 1, the one at `current` current.
    void Define(const std::string& names, std::int32_t current)
    {
        auto& definitions = Manager().GetDefinitions();
        definitions.clear();
        for (const char name : names) {
            OBNoteMarker definition;
            definition.SetName(std::string(1, name));
            // Maps a capital to its small letter, 'C' - 'A' + 'a' being 'c', so names must be
            // letters from A to Z.
            definition.SetMarker(static_cast<char>(name - 'A' + 'a'));
            // The size is read before the push, so the first definition gets ID 1.
            definition.SetID(static_cast<std::int32_t>(definitions.size()) + 1);
            definitions.push_back(definition);
        }
        Manager().SetCurrentDefinitionIndex(current);
    }
    // Joins the names in stored order, so that one comparison such as "BC" checks both which
    // definitions are left and their order.
    std::string Names()
    {
        std::string names;
        for (const OBNoteMarker& definition : Manager().GetDefinitions())
            names += definition.GetName();
        return names;
    }
    std::unique_ptr<OMScriptNotesSheet> Open() { return std::make_unique<OMScriptNotesSheet>(*mDocument, *mWindow); }
    static LDataBrowser& Rows(OMScriptNotesSheet& sheet) { return SheetFixture::Rows(sheet, kNotesRows); }
    static void SelectRow(OMScriptNotesSheet& sheet, UInt32 position) { SheetFixture::SelectRow(sheet, kNotesRows, position); }
};

TEST_F(OMScriptNotesSheetTest, OpeningListsTheDefinitionsWithTheLastSelectedAndTheCurrentInTheMenu)
{
    Define("ABC", 1);
    auto sheet = Open();
    EXPECT_EQ(Rows(*sheet).GetItemCount(), 3u);
    EXPECT_EQ(DataBrowserRows::Text(Rows(*sheet), 1), "[a] - A");
    EXPECT_EQ(Rows(*sheet).GetSelectionAnchor(), Rows(*sheet).ItemAtRow(3));
    EXPECT_EQ(Control(*sheet, kNotesName).GetDescriptor(), "C");
    EXPECT_EQ(Control(*sheet, kMarker).GetDescriptor(), "c");
    // Index 1, definition B, is item 2 of the menu. The selected row is C, so selection and
    // current definition are shown to be separate.
    EXPECT_EQ(Control(*sheet, kNotesCurrent).GetValue(), 2);
}

TEST_F(OMScriptNotesSheetTest, AcceptingKeepsTheOrderOfTheRows)
{
    Define("ABC", 1);
    auto sheet = Open();
    Click(*sheet, OMScriptNotesSheet::msg_Accept);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(Names(), "ABC");
    EXPECT_EQ(Manager().GetCurrentDefinitionIndex(), 1);
}

TEST_F(OMScriptNotesSheetTest, TheLastDefinitionCannotBeDeleted)
{
    Define("A", 0);
    auto sheet = Open();
    Click(*sheet, kNotesDelete);
    EXPECT_EQ(mUser.Beeps(), 1);
    EXPECT_EQ(Rows(*sheet).GetItemCount(), 1u);
}

TEST_F(OMScriptNotesSheetTest, ADefinitionANoteCarriesCannotBeDeleted)
{
    Define("AB", 1);
    // The note takes the current definition, B at index 1, which is also the row selected at
    // opening, so Delete meets a definition in use.
    Manager().InsertNote(Text());
    auto sheet = Open();
    Click(*sheet, kNotesDelete);
    EXPECT_EQ(Rows(*sheet).GetItemCount(), 2u);
    // This refusal comes without the beep that answers deleting the last definition.
    EXPECT_EQ(mUser.Beeps(), 0);
}

TEST_F(OMScriptNotesSheetTest, DeletingARowBeforeTheCurrentKeepsTheSameDefinitionCurrent)
{
    Define("ABC", 2);
    auto sheet = Open();
    SelectRow(*sheet, 1);
    Click(*sheet, kNotesDelete);
    // C was current at index 2 and moves to 1 when A goes. The selection passes to B, the row that
    // moved into first place.
    EXPECT_EQ(sheet->GetCurrentNote(), 1);
    EXPECT_EQ(Control(*sheet, kNotesName).GetDescriptor(), "B");
    Click(*sheet, OMScriptNotesSheet::msg_Accept);
    EXPECT_EQ(Names(), "BC");
    EXPECT_EQ(Manager().GetDefinitions().at(Manager().GetCurrentDefinitionIndex()).GetName(), "C");
}

TEST_F(OMScriptNotesSheetTest, AMarkerTypedAsSeveralCharactersKeepsTheFirst)
{
    Define("AB", 0);
    auto sheet = Open();
    Type(*sheet, kMarker, "xyz");
    Type(*sheet, kNotesName, "Props");
    // The second row, B, is the one selected at opening. Its text already shows the shortened
    // marker and the new name before anything is accepted.
    EXPECT_EQ(DataBrowserRows::Text(Rows(*sheet), 2), "[x] - Props");
    Click(*sheet, OMScriptNotesSheet::msg_Accept);
    EXPECT_EQ(Manager().GetDefinitions().at(1).Marker(), 'x');
    EXPECT_EQ(Manager().GetDefinitions().at(1).GetName(), "Props");
}

TEST_F(OMScriptNotesSheetTest, ANewDefinitionTakesAFreeMarkerIDAndNameAndIsSelected)
{
    Define("AB", 0);
    auto sheet = Open();
    Click(*sheet, kNotesNew);
    ASSERT_EQ(Rows(*sheet).GetItemCount(), 3u);
    EXPECT_EQ(Rows(*sheet).GetSelectionAnchor(), Rows(*sheet).ItemAtRow(3));
    EXPECT_EQ(Control(*sheet, kNotesName).GetDescriptor(), "Note");
    Click(*sheet, OMScriptNotesSheet::msg_Accept);
    const OBNoteMarker& added = Manager().GetDefinitions().at(2);
    EXPECT_EQ(added.GetID(), 3);
    // The markers a and b are taken and '!' is free; the ID follows the two in use, 1 and 2.
    EXPECT_EQ(added.Marker(), '!');
}

TEST_F(OMScriptNotesSheetTest, CancelChangesNothing)
{
    Define("AB", 0);
    auto sheet = Open();
    Type(*sheet, kNotesName, "Changed");
    Click(*sheet, kNotesNew);
    // Item 3 is the row just added. Were this choice kept after Cancel, the index would be 2, past
    // the end of the two definitions.
    Control(*sheet, kNotesCurrent).SetValue(3);
    Click(*sheet, OMScriptNotesSheet::msg_CancelSheet);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(Names(), "AB");
    EXPECT_EQ(Manager().GetCurrentDefinitionIndex(), 0);
}

} // namespace
