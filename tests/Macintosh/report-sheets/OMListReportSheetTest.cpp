// The report sheets with lists (script note, script and character), driven as the user drives them: the rows and
// boxes at opening, clicks on boxes and rows, and what OK stores.
#include "tests/Macintosh/report-sheets/ReportSheetFixture.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Macintosh/report-sheets/OMCharacterReportSheet.h"
#include "Macintosh/report-sheets/OMScriptNoteReportSheet.h"
#include "Macintosh/report-sheets/OMScriptReportSheet.h"
#include "tests/Common/NoteDefinition.h"

namespace {

constexpr DataBrowserPropertyID kBoxColumn = FourCC("cbox");
constexpr PaneIDT kSheetOK = OMReportSheet::kDefaultButton;
constexpr PaneIDT kSheetCancel = OMReportSheet::msg_Dismiss;

// A test fills the script and the stored record first and builds the sheet afterwards, since the
// rows and boxes under test are those the sheet shows at opening. Results are read back through
// newly built prefs objects, so a check on them covers the stored record and not a copy the sheet
// may hold.
class OMListReportSheetTest : public ReportSheetFixture {
protected:
    // This is a reference to the script's own list: clearing or filling it changes the script the
    // next sheet is built on.
    std::vector<OBNoteMarker>& Definitions() { return Text().Data().Data().mScriptNoteMgr.GetDefinitions(); }
    // Only the ID and the name are set. That is enough for an excluded entry, which is matched by
    // ID.
    static OBNoteMarker Definition(std::int32_t id, const std::string& name)
    {
        OBNoteMarker definition;
        definition.SetID(id);
        definition.SetName(name);
        return definition;
    }
    static std::vector<std::int32_t> ExcludedIDs()
    {
        std::vector<std::int32_t> ids;
        for (const OBNoteMarker& definition : OBScriptNoteReportPrefs().GetExcludedNotes())
            ids.push_back(definition.GetID());
        return ids;
    }
    // Also a reference to the live list, so its size counts an element a test has just appended.
    const std::vector<OBElement>& Elements() { return Text().Elements().GetElements(); }
    // The elements of the script of these indices left out by the stored record.
    void ExcludeElements(std::initializer_list<std::size_t> indices)
    {
        // The indices count from 0 and are not checked here, so the script must already have that
        // many elements.
        OBElementList excluded;
        for (const std::size_t index : indices)
            excluded.GetElements().push_back(Elements()[index]);
        OBScriptReportPrefs().SetExcludedElements(excluded);
    }
    // Gives 1 or 0 per row, top to bottom. Rows count from 1 and the vector from 0, so the box of
    // row 2 is at index 1; an empty list gives an empty vector.
    static std::vector<SInt32> Boxes(OMCheckListReportSheet& sheet)
    {
        std::vector<SInt32> boxes;
        for (UInt32 row = 1; row <= sheet.GetList().GetItemCount(); ++row)
            boxes.push_back(Checked(sheet.GetList(), row));
        return boxes;
    }
    // Replaces the whole cast and keeps the order given, so names can be handed over unsorted to
    // see what the sheet does with them.
    void Cast(std::initializer_list<const char*> names)
    {
        auto& cast = Text().Data().Data().mSmartTypeCharacters;
        cast.clear();
        for (const char* name : names)
            cast.emplace_back(name);
    }
    static std::string Names(LDataBrowser& list)
    {
        std::string names;
        // The parentheses are needed because + binds tighter than ?:. The first name gets no space
        // before it, so rows "adam" and "Bob" give "adam Bob".
        for (UInt32 row = 1; row <= list.GetItemCount(); ++row)
            names += (names.empty() ? "" : " ") + DataBrowserRows::Text(list, row);
        return names;
    }
};

TEST_F(OMListReportSheetTest, AScriptWithoutNoteDefinitionsListsNoneAndExcludesNone)
{
    Definitions().clear();
    // The record starts with an exclusion so that OK has something to remove. Had it started
    // empty, the last check would pass even if OK stored nothing.
    OBScriptNoteReportPrefs().SetExcludedNotes({Definition(4, "Old")});
    {
        OMScriptNoteReportSheet sheet(Window(), Text());
        EXPECT_EQ(sheet.GetList().GetItemCount(), 0u);
        // A sheet without rows can still be confirmed; OK is not tied to the list having items.
        EXPECT_EQ(Run(sheet, [&] { Click(sheet, kSheetOK); }), OMReportSheet::kConfirmed);
    }
    EXPECT_TRUE(ExcludedIDs().empty());
}

// The report leaves a note out by its definition's ID, so the sheet ticks by ID too: two definitions of one name are
// ticked apart, and a click on one box changes that row alone.
TEST_F(OMListReportSheetTest, NoteDefinitionsOfOneNameAreTickedApartByID)
{
    Definitions().clear();
    DefineNote(Text(), 1, "Idea", 'a');
    DefineNote(Text(), 2, "Idea", 'b');
    OBScriptNoteReportPrefs().SetExcludedNotes({Definition(2, "Idea")});
    {
        OMScriptNoteReportSheet sheet(Window(), Text());
        LDataBrowser& list = sheet.GetList();
        // Both rows have the same name, so the mark is what proves that row 2 is definition 2.
        EXPECT_EQ(LDataBrowser::GetItemData(*list.ItemAtRow(2), FourCC("mark")).text, "b");
        EXPECT_EQ(LDataBrowser::GetItemData(*list.ItemAtRow(2), FourCC("name")).text, "Idea");
        // ID 1 is not in the record and is ticked; ID 2 is excluded and is not.
        EXPECT_EQ(Boxes(sheet), (std::vector<SInt32>{1, 0}));
        Run(sheet, [&] {
            // The two clicks swap the boxes: row 2 goes from 0 to 1 and row 1 from 1 to 0, hence
            // {0, 1}.
            ClickList(sheet, list, 2, kBoxColumn);
            ClickList(sheet, list, 1, kBoxColumn);
            EXPECT_EQ(Boxes(sheet), (std::vector<SInt32>{0, 1}));
            // A click on the name selects the row and leaves its box.
            ClickList(sheet, list, 2, FourCC("name"));
            EXPECT_EQ(list.GetSelectionAnchor(), list.ItemAtRow(2));
            EXPECT_EQ(Boxes(sheet), (std::vector<SInt32>{0, 1}));
            Click(sheet, kSheetOK);
        });
    }
    // Row 1 is the unticked one at OK, so ID 1 replaces the ID 2 that was stored before.
    EXPECT_EQ(ExcludedIDs(), (std::vector<std::int32_t>{1}));
}

TEST_F(OMListReportSheetTest, AnExcludedDefinitionTheScriptNoLongerHasLeavesTheStoredListAtOK)
{
    Definitions().clear();
    DefineNote(Text(), 1, "Idea", 'a');
    DefineNote(Text(), 2, "Question", 'q');
    // ID 1 has a row in the sheet, ID 3 has none. OK without any click therefore turns {1, 3} into
    // {1}, and definition 2, ticked at opening, stays out of the record.
    OBScriptNoteReportPrefs().SetExcludedNotes({Definition(1, "Idea"), Definition(3, "Gone")});
    {
        OMScriptNoteReportSheet sheet(Window(), Text());
        Run(sheet, [&] { Click(sheet, kSheetOK); });
    }
    EXPECT_EQ(ExcludedIDs(), (std::vector<std::int32_t>{1}));
}

// Elements are left out by name, so one the script gained since is included.
TEST_F(OMListReportSheetTest, AnElementAddedSinceTheLastReportIsTicked)
{
    ASSERT_GE(Elements().size(), 3u);
    ExcludeElements({0, 2});
    // A copy of an included element under a new name differs from it in nothing else the test
    // sets, so the name alone makes it a new element.
    OBElement added = Elements()[1];
    added.SetName("Insert");
    Text().Elements().GetElements().push_back(added);
    OMScriptReportSheet sheet(Window(), Text());
    const std::vector<SInt32> boxes = Boxes(sheet);
    // Must stop the test on a mismatch, because the lines below index the vector and call back()
    // on it.
    ASSERT_EQ(boxes.size(), Elements().size());
    EXPECT_EQ(boxes[0], 0);
    EXPECT_EQ(boxes[1], 1);
    EXPECT_EQ(boxes[2], 0);
    EXPECT_EQ(boxes.back(), 1);
    // Rows count from 1, so the number of boxes is also the row of the last element, the one
    // appended above.
    EXPECT_EQ(DataBrowserRows::Text(sheet.GetList(), static_cast<UInt32>(boxes.size())), "Insert");
}

TEST_F(OMListReportSheetTest, ExcludeAllThenOKStoresEveryElementAndTheReportHoldsOnlyItsHeading)
{
    Paragraphs({{OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
                {OBElement::kAction, "Coffee."}});
    Command<OMScriptReportSheet>(OBReportImp::kScriptReport, [](OMScriptReportSheet& sheet) {
        Click(sheet, OMScriptReportSheet::msg_ExcludeAll);
        // Parentheses make a vector of that many zeros; braces would make a list of two values.
        EXPECT_EQ(Boxes(sheet), std::vector<SInt32>(sheet.GetList().GetItemCount(), 0));
        Click(sheet, kSheetOK);
    });
    EXPECT_EQ(OBScriptReportPrefs().GetExcludedElements().GetElements().size(), Elements().size());
    // The report text is read from the opened result, so the test ends here if there is none.
    ASSERT_EQ(mFactory->mOpened.size(), 1u);
    const std::string report = LastResultText();
    const std::string heading = OBGetResString({"Ombrel", 194}) + "\r\r";
    // The sizes are unsigned: with a report shorter than the heading, the subtraction below would
    // wrap round and substr would throw.
    ASSERT_GE(report.size(), heading.size());
    // Comparing the tail shows that nothing follows the heading and its two returns. The searches
    // below cover the text in front of it.
    EXPECT_EQ(report.substr(report.size() - heading.size()), heading);
    EXPECT_EQ(report.find("Coffee."), std::string::npos);
    EXPECT_EQ(report.find("KITCHEN"), std::string::npos);
}

TEST_F(OMListReportSheetTest, IncludeAllTicksEveryRow)
{
    ExcludeElements({0, 1});
    OMScriptReportSheet sheet(Window(), Text());
    Run(sheet, [&] {
        Click(sheet, OMScriptReportSheet::msg_IncludeAll);
        // Cancel ends the run, but the sheet object lives on, so its boxes can still be read
        // afterwards.
        Click(sheet, kSheetCancel);
    });
    EXPECT_EQ(Boxes(sheet), std::vector<SInt32>(Elements().size(), 1));
}

// Only a damaged record holds another kind; confirming it makes a text document.
TEST_F(OMListReportSheetTest, WithBothOutputsOffOKStoresTheTextDocument)
{
    // Kind 0 is the script output and 1 the text output, as the checks below show; 7 matches
    // neither, so both controls open off.
    OBScriptReportPrefs().SetOutputKind(7);
    {
        OMScriptReportSheet sheet(Window(), Text());
        EXPECT_EQ(Value(sheet, OMScriptReportSheet::kScriptOutput), 0);
        EXPECT_EQ(Value(sheet, OMScriptReportSheet::kTextOutput), 0);
        Run(sheet, [&] { Click(sheet, kSheetOK); });
    }
    EXPECT_EQ(OBScriptReportPrefs().GetOutputKind(), 1);
    {
        OMScriptReportSheet sheet(Window(), Text());
        EXPECT_EQ(Value(sheet, OMScriptReportSheet::kTextOutput), 1);
        Run(sheet, [&] {
            // The two outputs exclude each other: turning the script on turns the text off without
            // a click on it.
            Click(sheet, OMScriptReportSheet::kScriptOutput);
            EXPECT_EQ(Value(sheet, OMScriptReportSheet::kTextOutput), 0);
            Click(sheet, kSheetOK);
        });
    }
    EXPECT_EQ(OBScriptReportPrefs().GetOutputKind(), 0);
}

// Case is ignored by the letters of the script's character set; names of one spelling but for case keep byte order.
TEST_F(OMListReportSheetTest, CharactersAreInAlphabeticalOrderWithTheLastSelected)
{
    // "\x8E" is a small e acute, "\x83" a capital one.
    Cast({"CAROL", "\x8E" "mile", "bob", "adam", "Bob", "\x83" "MILE"});
    OMCharacterReportSheet sheet(Window(), Text());
    // "bob" is given before "Bob" but comes after it, since B is 0x42 and b is 0x62. In the same
    // way 0x83 comes before 0x8E.
    EXPECT_EQ(Names(sheet.GetList()), "adam Bob bob CAROL \x83" "MILE \x8E" "mile");
    EXPECT_EQ(sheet.GetList().GetSelectionAnchor(), sheet.GetList().ItemAtRow(6));
    EXPECT_TRUE(IsEnabled(sheet, kSheetOK));
}

TEST_F(OMListReportSheetTest, ClearingTheSelectionDisablesOKAndOKTakesTheSelectedName)
{
    Cast({"Bob", "CAROL", "adam"});
    OMCharacterReportSheet sheet(Window(), Text());
    LDataBrowser& list = sheet.GetList();
    Run(sheet, [&] {
        // Three names fill rows 1 to 3, so a click at row 4 lands below the last one and clears
        // the selection made at opening.
        ClickList(sheet, list, 4, FourCC("CHAR"));
        EXPECT_EQ(list.GetSelectionAnchor(), nullptr);
        EXPECT_FALSE(IsEnabled(sheet, kSheetOK));
        // A disabled OK must leave the sheet running, as the steps after it still need it.
        Click(sheet, kSheetOK);
        ClickList(sheet, list, 1, FourCC("CHAR"));
        EXPECT_TRUE(IsEnabled(sheet, kSheetOK));
        Click(sheet, kSheetOK);
    });
    // Sorted, the rows are adam, Bob, CAROL, so row 1 is "adam" although it was given last. The
    // name is read from the sheet's own prefs, which need the cast to reach the character field.
    EXPECT_EQ(static_cast<OBCharacterReportPrefs&>(*sheet.GetPrefs()).GetCharacterName(), "adam");
}

TEST_F(OMListReportSheetTest, CancellingTheCharacterSheetStoresNoNameAndMakesNoReport)
{
    Cast({"Bob", "adam"});
    Command<OMCharacterReportSheet>(OBReportImp::kCharacterReport, [](OMCharacterReportSheet& sheet) {
        ClickList(sheet, sheet.GetList(), 1, FourCC("CHAR"));
        Click(sheet, kSheetCancel);
    });
    EXPECT_TRUE(mFactory->mOpened.empty());
    // Row 1 was selected before Cancel, so an empty name here shows that selecting alone stores
    // nothing.
    EXPECT_TRUE(OBCharacterReportPrefs().GetCharacterName().empty());
}

} // namespace
