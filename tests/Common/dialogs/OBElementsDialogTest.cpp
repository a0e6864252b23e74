// The elements dialog's copy of a script's elements: the names and shortcuts new elements get, what counts as taken,
// and the rows kept at the end.
#include "Common/dialogs/OBElementsDialog.h"

#include "Common/script-text/OBScript.h"
#include "Core/Common/strings/OBStringResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the dialog's element list to the tests. It starts with the default elements, and Add
// appends straight to the list without asking whether a name or shortcut is taken, so a test can
// plant whichever it needs.
class ElementsCopy : public OBElementsDialog {
public:
    ElementsCopy() { OBScript::MakeDefaultElements(mElements); }
    OBElement& Add(const std::string& name, const std::string& shortcut)
    {
        OBElement element;
        element.SetName(name);
        element.SetShortcut(shortcut);
        mElements.GetElements().push_back(element);
        return mElements.GetElements().back();
    }
};

std::string Prefix()
{
    // Read from the resource, so the expected names hold whatever the prefix says.
    return OBStringResource(OBElementsDialog::kNewNamePrefixString).GetString();
}

TEST(OBElementsDialogTest, ANewNameFollowsTheHighestNumberInUse)
{
    ElementsCopy copy;
    EXPECT_EQ(copy.NewElementName(), Prefix() + "1");
    copy.Add(Prefix() + "7", "");
    copy.Add(Prefix() + "2", "");
    copy.Add(Prefix() + "none", "");
    // The highest number plus one, 7 + 1, and not the gap at 1 or 3; the suffix "none" is no
    // number and does not count.
    EXPECT_EQ(copy.NewElementName(), Prefix() + "8");
}

TEST(OBElementsDialogTest, TheFirstFreeShortcutIsTakenAndNoneWhenEveryOneIs)
{
    ElementsCopy copy;
    // The default elements may hold shortcuts of their own; once these are cleared, 0 and A are
    // the only ones taken and 1 is the first free.
    for (OBElement& element : copy.GetElements().GetElements())
        element.SetShortcut("");
    copy.Add("Upper", "0");
    copy.Add("Lower", "A");
    EXPECT_EQ(copy.NewShortcut(), "1");
    EXPECT_FALSE(copy.IsShortcutUnique("a"));
    // Uses up the codes 49 to 255. The counter is an int because a signed char could never reach
    // 0xFF.
    for (int code = '1'; code <= 0xFF; ++code)
        copy.Add("Key" + std::to_string(code), std::string(1, static_cast<char>(code)));
    EXPECT_EQ(copy.NewShortcut(), "");
}

TEST(OBElementsDialogTest, NamesAreUniqueIgnoringCaseAndNeverEmpty)
{
    ElementsCopy copy;
    EXPECT_FALSE(copy.IsNameUnique("ACTION"));
    EXPECT_FALSE(copy.IsNameUnique(""));
    EXPECT_TRUE(copy.IsNameUnique("Insert"));
}

TEST(OBElementsDialogTest, ANewElementIsAnUnstyledCopyOfAction)
{
    ElementsCopy copy;
    // An indent set only here shows that the new element is copied from this list's Action as it
    // is at the call.
    copy.GetElements().GetAction()->GetParagraphSpec().SetLeftIndent(77);
    const std::int32_t index = copy.AddNewElement();
    const OBElement& added = *copy.GetElements().At(index);
    EXPECT_EQ(added.GetParagraphSpec().GetLeftIndent(), 77);
    EXPECT_TRUE(added.GetParagraphSpec().GetStyleSheetID().IsNull());
    EXPECT_EQ(added.GetName(), Prefix() + "1");
}

TEST(OBElementsDialogTest, KeepingRowsDropsTheOthersAndKeepsTheTypesFound)
{
    ElementsCopy copy;
    const std::size_t count = copy.GetElements().GetElements().size();
    std::vector<std::int32_t> kept;
    // Keeps all but the last two rows: of 8 elements, 0 to 5.
    for (std::int32_t index = 0; index + 2 < static_cast<std::int32_t>(count); ++index)
        kept.push_back(index);
    copy.KeepOnly(kept);
    EXPECT_EQ(copy.GetElements().GetElements().size(), count - 2);
    ASSERT_NE(copy.GetElements().GetTransition(), nullptr);
    EXPECT_EQ(copy.GetElements().GetTransition()->GetName(), "Transition");
}

} // namespace
