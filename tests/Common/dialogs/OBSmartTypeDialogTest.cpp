#include "Common/dialogs/OBSmartTypeDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(OBSmartTypeDialogTest, RowsReachTheEditedListsOwnEntries)
{
    OBSPTextData::Stored lists;
    lists.mSmartTypeCharacters = {OBCharacter("ANNA"), OBCharacter("BOB")};
    lists.mSmartTypeLocations = {OBNameObject("KITCHEN")};
    OBSmartTypeDialog dialog(lists);

    ASSERT_NE(dialog.GetListItem(0), nullptr);
    EXPECT_NE(dynamic_cast<OBCharacter*>(dialog.GetListItem(0)), nullptr);
    EXPECT_EQ(dialog.GetListItem(1)->GetName(), "BOB");
    EXPECT_EQ(dialog.GetListItem(2), nullptr);
    EXPECT_EQ(dialog.GetListItem(-1), nullptr);

    dialog.GetListItem(0)->SetName("ANNE");
    EXPECT_EQ(lists.mSmartTypeCharacters[0].GetName(), "ANNE");

    dialog.SetCurrentList(OBSmartTypeDialog::List::Locations);
    EXPECT_EQ(dialog.GetListItem(0)->GetName(), "KITCHEN");
    EXPECT_EQ(dialog.GetListItem(1), nullptr);
}

} // namespace
