/*
 * Checks that OBSmartTypeDialog edits the script's own SmartType lists in place. A test puts its
 * starting entries in through Lists() before it builds the dialog, because the state at
 * construction is what ListsChanged compares with and what RestoreLists puts back. SetCurrentList
 * or SetCurrentKind then picks the list that the row, sort, rebuild, append and remove calls work
 * on. Reading results back through Lists() shows that the script itself changed, not just a copy
 * in the dialog.
 */
#include "tests/Common/ScriptParagraphsFixture.h"

#include "Common/dialogs/OBSmartTypeDialog.h"

#include <gtest/gtest.h>

namespace {

class OBSmartTypeDialogTest : public ScriptParagraphsFixture {
protected:
    OBSPTextData::Stored& Lists() { return Text().Data().Data(); }
    void SetAllCaps(std::int32_t type, bool on)
    {
        OBFontSpec& font = Element(type).GetFontSpec();
        // Only bit 0x8000 is set or cleared, so the element's other style bits survive.
        // IsCurrentListAllCaps is expected to follow this bit.
        font.SetStyle(on ? (font.GetStyle() | 0x8000U) : (font.GetStyle() & ~0x8000U));
    }
};

} // namespace

TEST_F(OBSmartTypeDialogTest, RowsReachTheEditedListsOwnEntries)
{
    Lists().mSmartTypeCharacters = {OBCharacter("ANNA"), OBCharacter("BOB")};
    Lists().mSmartTypeLocations = {OBNameObject("KITCHEN")};
    OBSmartTypeDialog dialog(Text());

    ASSERT_NE(dialog.GetListItem(0), nullptr);
    // GetListItem answers a base class pointer. The cast proves that a character row is a real
    // OBCharacter, so its actor name can be reached too.
    EXPECT_NE(dynamic_cast<OBCharacter*>(dialog.GetListItem(0)), nullptr);
    EXPECT_EQ(dialog.GetListItem(1)->GetName(), "BOB");
    // Two entries make rows 0 and 1 valid. The row just past the end and a negative row both
    // answer null instead of reading outside the list.
    EXPECT_EQ(dialog.GetListItem(2), nullptr);
    EXPECT_EQ(dialog.GetListItem(-1), nullptr);

    // The rename goes through the row's pointer and shows up in the script at once, with no call
    // to save it.
    dialog.GetListItem(0)->SetName("ANNE");
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].GetName(), "ANNE");

    dialog.SetCurrentList(OBSmartTypeDialog::List::Locations);
    EXPECT_EQ(dialog.GetCurrentKind(), 4);
    EXPECT_EQ(dialog.GetListItem(0)->GetName(), "KITCHEN");
    // Row 1 was BOB while the characters were current. The bound follows the current list, and the
    // locations hold one entry.
    EXPECT_EQ(dialog.GetListItem(1), nullptr);
}

TEST_F(OBSmartTypeDialogTest, SortingKeepsActorsAndCancelRestoresEveryList)
{
    OBCharacter bob("bob");
    bob.SetActorName("Actor B");
    Lists().mSmartTypeCharacters = {bob, OBCharacter("Alice"), OBCharacter("CAROL")};
    Lists().mSmartTypeLocations = {OBNameObject("KITCHEN")};
    OBSmartTypeDialog dialog(Text());

    dialog.SortCurrentList();
    ASSERT_EQ(Lists().mSmartTypeCharacters.size(), 3U);
    // Sorting ignores case: comparing plain bytes would give Alice, CAROL, bob. The actor name
    // moves along with its entry.
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].GetName(), "Alice");
    EXPECT_EQ(Lists().mSmartTypeCharacters[1].GetName(), "bob");
    EXPECT_EQ(Lists().mSmartTypeCharacters[1].ActorName(), "Actor B");
    EXPECT_EQ(Lists().mSmartTypeCharacters[2].GetName(), "CAROL");

    dialog.SetCurrentList(OBSmartTypeDialog::List::Locations);
    dialog.GetListItem(0)->SetName("GARDEN");
    // Locations is the current list here, yet the sorted characters go back to their first order
    // as well, so restoring covers more than the list on show.
    dialog.RestoreLists();
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].GetName(), "bob");
    EXPECT_EQ(Lists().mSmartTypeLocations[0].GetName(), "KITCHEN");
}

TEST_F(OBSmartTypeDialogTest, RebuildingReplacesTheCurrentListFromTheScript)
{
    Fill({{kHeading, "INT. HALL - DAY"}, {kHeading, "EXT. YARD - DAY"}, {kHeading, "EXT. YARD - NIGHT"}});
    Lists().mSmartTypeLocations = {OBNameObject("KITCHEN")};
    OBSmartTypeDialog dialog(Text());
    dialog.SetCurrentList(OBSmartTypeDialog::List::Locations);

    dialog.RebuildCurrentList();

    // KITCHEN goes because no heading names it, and YARD appears once although two headings use
    // it. HALL comes first in the script but second in the list, so the result is not in script
    // order.
    ASSERT_EQ(Lists().mSmartTypeLocations.size(), 2U);
    EXPECT_EQ(Lists().mSmartTypeLocations[0].GetName(), "YARD");
    EXPECT_EQ(Lists().mSmartTypeLocations[1].GetName(), "HALL");
}

TEST_F(OBSmartTypeDialogTest, EachListFollowsTheCapitalsOfTheElementItServes)
{
    SetAllCaps(OBElement::kCharacter, true);
    // The scene heading differs from the other two elements, so the three lists expected false
    // must take their answer from it.
    SetAllCaps(OBElement::kSceneHeading, false);
    SetAllCaps(OBElement::kTransition, true);
    OBSmartTypeDialog dialog(Text());
    const std::vector<std::pair<OBSmartTypeDialog::List, bool>> expected{
        {OBSmartTypeDialog::List::Characters, true}, {OBSmartTypeDialog::List::Extensions, true},
        {OBSmartTypeDialog::List::SceneIntros, false}, {OBSmartTypeDialog::List::Locations, false},
        {OBSmartTypeDialog::List::TimesOfDay, false}, {OBSmartTypeDialog::List::Transitions, true}};
    for (const auto& [list, capitals] : expected) {
        dialog.SetCurrentList(list);
        EXPECT_EQ(dialog.IsCurrentListAllCaps(), capitals) << dialog.GetCurrentKind();
    }
}

TEST_F(OBSmartTypeDialogTest, AKindOutsideTheSixChoosesTheCharactersAndEditsGoThroughTheCurrentList)
{
    Lists().mSmartTypeCharacters = {OBCharacter("ANNA")};
    OBSmartTypeDialog dialog(Text());
    // Kinds run from 1 to 6. The values just outside both ends and a negative one all give kind 1,
    // the characters, and the append below confirms which list that is.
    for (const std::int32_t kind : {0, 7, -3}) {
        dialog.SetCurrentKind(kind);
        EXPECT_EQ(dialog.GetCurrentKind(), 1) << kind;
    }
    dialog.AppendToCurrentList("BOB");
    ASSERT_EQ(Lists().mSmartTypeCharacters.size(), 2U);
    EXPECT_EQ(Lists().mSmartTypeCharacters[1].GetName(), "BOB");
    dialog.SetCurrentKind(4);
    dialog.AppendToCurrentList("HALL");
    EXPECT_EQ(dialog.GetListCount(), 1U);
    // Rows outside the list are ignored, so the count stays at 1 until row 0 is removed.
    dialog.RemoveFromCurrentList(5);
    dialog.RemoveFromCurrentList(-1);
    EXPECT_EQ(dialog.GetListCount(), 1U);
    dialog.RemoveFromCurrentList(0);
    EXPECT_TRUE(Lists().mSmartTypeLocations.empty());
}

TEST_F(OBSmartTypeDialogTest, TidyingDropsEmptyNamesAndCaseDuplicatesAndAnyEditCountsAsAChange)
{
    OBCharacter bob("Bob");
    bob.SetActorName("Actor B");
    Lists().mSmartTypeCharacters = {bob, OBCharacter("ANNA")};
    Lists().mSmartTypeLocations = {OBNameObject("HALL")};
    Lists().mSmartTypeExtensions = {OBNameObject("(CONT'D)")};
    OBSmartTypeDialog dialog(Text());
    EXPECT_FALSE(dialog.ListsChanged());
    // The name stays the same, so this passes only if actor names take part in the comparison. The
    // actor is put back afterwards because the last check needs the opening state again.
    Lists().mSmartTypeCharacters[0].SetActorName("Actor C");
    EXPECT_TRUE(dialog.ListsChanged()) << "an actor";
    Lists().mSmartTypeCharacters[0].SetActorName("Actor B");

    Lists().mSmartTypeCharacters.emplace_back("BOB");
    Lists().mSmartTypeCharacters.emplace_back("");
    Lists().mSmartTypeLocations = {OBNameObject(""), OBNameObject("HALL"), OBNameObject("hall")};
    EXPECT_TRUE(dialog.ListsChanged());
    // Of entries that differ only in case the first stays, with its actor: Bob, ANNA, BOB and an
    // empty name become Bob and ANNA.
    dialog.TidyLists();
    ASSERT_EQ(Lists().mSmartTypeCharacters.size(), 2U);
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].GetName(), "Bob");
    EXPECT_EQ(Lists().mSmartTypeCharacters[0].ActorName(), "Actor B");
    EXPECT_EQ(Lists().mSmartTypeCharacters[1].GetName(), "ANNA");
    ASSERT_EQ(Lists().mSmartTypeLocations.size(), 1U);
    EXPECT_EQ(Lists().mSmartTypeLocations[0].GetName(), "HALL");
    ASSERT_EQ(Lists().mSmartTypeExtensions.size(), 1U) << "entries nobody edited stay as they are";
    // After tidying, the lists hold what they held when the dialog was built, so edits that cancel
    // out do not count as a change.
    EXPECT_FALSE(dialog.ListsChanged());
}
