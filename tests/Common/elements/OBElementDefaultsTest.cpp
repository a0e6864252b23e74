/*
 * Checks the element sets that a script starts with, that an import uses, and that fill the gaps
 * in an incomplete list. Tables of OBElementDefault rows are turned into elements by
 * OBAppendDefaultElements, which Build wraps, while OBScript offers MakeDefaultElements for a new
 * script and CompleteElements for one that already has elements. The shortcut texts depend on a
 * preference in the shared OBAppPrefs instance: tests that expect digits need it off, and one test
 * turns it on.
 */
#include "Common/elements/OBElementDefaults.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBKey.h"
#include "tests/Common/ElementShortcutsFixture.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class OBElementDefaultsTest : public ElementShortcutsFixture {
protected:
    // Starts from an empty list, so the elements returned are just those made from the rows, in a
    // list the test owns.
    static OBElementList Build(std::span<const OBElementDefault> rows)
    {
        OBElementList list;
        OBAppendDefaultElements(list, rows);
        return list;
    }
};

TEST_F(OBElementDefaultsTest, ANewScriptsSetRunsFromGeneralToCastListWithItsFormats)
{
    OBElementList list;
    // One element is put in first to show that the defaults are added after it. That gives 1 + 9 =
    // 10 elements, and it is why row 0 of the table is compared with element 1.
    list.GetElements().emplace_back();
    OBScript::MakeDefaultElements(list);
    const std::vector<OBElement>& elements = list.GetElements();
    // Must stop the test on failure, since the loop below reads up to element 9 without checking
    // the size again.
    ASSERT_EQ(elements.size(), 10u) << "appended, not replaced";

    // Two rows paginate as another type: Shot as a scene heading and Cast List as an action. The
    // others paginate as themselves. Shortcuts run from 0 to 8 in row order.
    struct Row {
        std::int32_t type;
        std::int32_t left;
        std::int32_t right;
        std::int32_t spaceBefore;
        std::uint32_t style;
        const char* returnKey;
        std::int32_t paginateAs;
        const char* shortcut;
    } rows[] = {
        {OBElement::kGeneral, 108, 540, 0, 0, "General", OBElement::kGeneral, "0"},
        {OBElement::kSceneHeading, 108, 540, 1, OBFontStyle::AllCaps, "Action", OBElement::kSceneHeading, "1"},
        {OBElement::kAction, 108, 540, 1, 0, "Action", OBElement::kAction, "2"},
        {OBElement::kCharacter, 252, 522, 1, OBFontStyle::AllCaps, "Dialogue", OBElement::kCharacter, "3"},
        {OBElement::kParenthetical, 216, 396, 0, 0, "Dialogue", OBElement::kParenthetical, "4"},
        {OBElement::kDialogue, 180, 432, 0, 0, "Action", OBElement::kDialogue, "5"},
        {OBElement::kTransition, 396, 513, 1, OBFontStyle::AllCaps, "Scene Heading", OBElement::kTransition, "6"},
        {OBElement::kShot, 108, 540, 1, OBFontStyle::AllCaps, "Action", OBElement::kSceneHeading, "7"},
        {OBElement::kCastList, 108, 540, 0, OBFontStyle::AllCaps, "Action", OBElement::kAction, "8"},
    };
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const Row& row = rows[index];
        const OBElement& element = elements[index + 1];
        SCOPED_TRACE(element.GetName());
        EXPECT_EQ(OBElement::GetTypeCode(&element), row.type);
        EXPECT_EQ(element.GetParagraphSpec().GetLeftIndent(), row.left);
        EXPECT_EQ(element.GetParagraphSpec().GetRightIndent(), row.right);
        EXPECT_EQ(element.GetParagraphSpec().GetSpaceBefore(), row.spaceBefore);
        EXPECT_EQ(element.GetFontSpec().GetStyle(), row.style);
        EXPECT_EQ(element.GetFontSpec().GetName(), "Courier Ombrel");
        EXPECT_EQ(element.GetFontSpec().GetSize(), 12);
        EXPECT_EQ(element.GetReturnKey(), row.returnKey);
        EXPECT_EQ(element.GetPaginateAsTypeCode(), row.paginateAs);
        EXPECT_EQ(element.GetShortcut(), row.shortcut);
    }
}

TEST_F(OBElementDefaultsTest, ShortcutsAreFunctionKeyNamesWhenThePreferenceAsks)
{
    // Set before either list is built, so that both are made with function keys on.
    OBAppPrefs::Instance().SetElementShortcuts(true);
    OBElementList script;
    OBScript::MakeDefaultElements(script);
    EXPECT_EQ(script.GetSceneHeading()->GetShortcut(), OBKey(OBKey::kF1).GetName());
    EXPECT_EQ(script.GetGeneral()->GetShortcut(), OBKey(0x20014).GetName());

    const OBElementList imported = Build(OBImportDefaultElements());
    // The import set's Dialogue gets the key six after F1, while the same element has the digit 5
    // when the preference is off. Digit and function key therefore do not share a number in that
    // set, as they do for the scene heading of a new script.
    EXPECT_EQ(const_cast<OBElementList&>(imported).GetDialogue()->GetShortcut(), OBKey(OBKey::kF1 + 6).GetName());
}

TEST_F(OBElementDefaultsTest, TheImportSetHasItsOwnIndentsStylesAndSpacing)
{
    OBElementList imported = Build(OBImportDefaultElements());
    ASSERT_EQ(imported.GetElements().size(), 10u);
    // The same element has a right indent of 540 in a new script, so the two sets cannot stand in
    // for each other.
    EXPECT_EQ(imported.GetAction()->GetParagraphSpec().GetRightIndent(), 360);
    EXPECT_EQ(imported.GetSceneHeading()->GetFontSpec().GetStyle(), 0x8004u);
    const OBElement& dialogue = *imported.GetDialogue();
    EXPECT_EQ(dialogue.GetParagraphSpec().GetSpacing(), 0x20000);
    EXPECT_EQ(dialogue.GetShortcut(), "5");
    EXPECT_EQ(imported.GetTransition()->GetParagraphSpec().GetAlignment(), OBAlignment::Right);
    const OBElement& act = *imported.FindByType(OBElement::kAct);
    EXPECT_TRUE(act.GetParagraphSpec().GetNewPage());
    EXPECT_EQ(act.GetParagraphSpec().GetAlignment(), OBAlignment::Center);
    const OBElement& scene = *imported.FindByName("Scene");
    // "Scene" is not a built-in name, so the element is user defined and has to be looked up by
    // name, whereas Act can be found by type.
    EXPECT_EQ(OBElement::GetTypeCode(&scene), OBElement::kUserDefined);
    EXPECT_FALSE(scene.GetParagraphSpec().GetNewPage());
    EXPECT_EQ(scene.GetReturnKey(), "Scene Heading");
}

TEST_F(OBElementDefaultsTest, AListLackingCommonTypesIsCompletedFromTheDefaultsWithStylesOfTheirOwn)
{
    OBElement heading;
    heading.SetName("Scene Heading");
    heading.GetParagraphSpec().SetLeftIndent(7);
    OBElement note;
    note.SetName("Note");
    // The list has one of the seven common types and one custom element. Completing it adds the
    // six missing types, 2 + 6 = 8, and leaves out Shot and Cast List.
    mScript->SetElements({heading, note});
    for (OBElement& element : mScript->GetElements().GetElements())
        mScript->PrepareElement(&element);

    mScript->CompleteElements();
    OBElementList& list = mScript->GetElements();
    ASSERT_EQ(list.GetElements().size(), 8u);
    // The odd indent of 7 marks the heading as the one supplied here. A heading replaced by the
    // default would show 108.
    EXPECT_EQ(list.GetSceneHeading()->GetParagraphSpec().GetLeftIndent(), 7) << "the file's own is kept";
    std::set<std::int32_t> styles;
    for (OBElement* element : {list.GetGeneral(), list.GetSceneHeading(), list.GetAction(), list.GetCharacter(),
                               list.GetParenthetical(), list.GetDialogue(), list.GetTransition()}) {
        ASSERT_NE(element, nullptr);
        // The sign is dropped because a paragraph style number and its negative stand for the same
        // style. The set merges equal numbers, so a size of 7 proves that no two of these elements
        // share a style.
        styles.insert(std::abs(element->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID()));
    }
    EXPECT_EQ(styles.size(), 7u) << "every added element has a paragraph style of its own";

    // The list is a reference into the script, so it also shows the effect of this second call,
    // which must add nothing.
    mScript->CompleteElements();
    EXPECT_EQ(list.GetElements().size(), 8u) << "a complete list stays as it is";
}

} // namespace
