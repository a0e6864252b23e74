/*
 * Runs find and replace commands by number and checks what reaches the find dialog. The commands
 * are built from a number alone and are never handed a dialog, so the mere existence of a
 * ShownPages object decides whether they have something to act on. That object logs each call in
 * one list, which the test compares with the order in which the commands ran.
 */
#include "Common/script-pane/OBFindReplaceCommand.h"

#include "Common/script-pane/OBFindDialog.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "tests/support/EnabledStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ShownPages : public OBFindDialog {
public:
    void Show(int page) override { mPages.push_back(page); }
    void FindAgain() override { mPages.push_back(-1); }
    void UseSelectionForFind() override { mPages.push_back(-2); }
    std::string GetFindText() override { return {}; }

    std::vector<int> mPages;
};

TEST(OBFindReplaceCommandTest, EachCommandBringsUpItsPageOrActsAndOtherNumbersGoOn)
{
    // The checks without a panel have to come before ShownPages is constructed, since from then on
    // the commands find it.
    bool enabled = false;
    OBCommandUIObject status(std::make_unique<EnabledStatus>(enabled));
    // Without a panel the command goes on along the chain.
    EXPECT_FALSE(OBFindReplaceCommand(kCmdFind).Execute());
    EXPECT_FALSE(OBFindReplaceCommand(kCmdFind).UpdateStatus(status));
    ShownPages panel;
    for (const std::int32_t command : {kCmdFind, kCmdGoTo, kCmdGoToPage, kCmdGoToScene, kCmdGoToParagraph,
                                       kCmdFindAgain, kCmdUseSelectionForFind})
        EXPECT_TRUE(OBFindReplaceCommand(command).Execute());
    EXPECT_FALSE(OBFindReplaceCommand(kCmdCopy).Execute());
    // kCmdCopy has already run here, so the exact match of seven entries also shows that it
    // reached no page.
    EXPECT_EQ(panel.mPages, (std::vector<int>{OBFindDialog::kFind, OBFindDialog::kGoTo, OBFindDialog::kGoToPage,
                                              OBFindDialog::kGoToScene, OBFindDialog::kGoToParagraph, -1, -2}));
    EXPECT_TRUE(OBFindReplaceCommand(kCmdGoTo).UpdateStatus(status));
    EXPECT_TRUE(enabled);
}

TEST(OBFindReplaceCommandTest, ASelectionLosesTheTabsReturnsAndSpacesThatEndItOnly)
{
    EXPECT_EQ(OBFindDialog::FindTextOfSelection("bob \t\r"), "bob");
    EXPECT_EQ(OBFindDialog::FindTextOfSelection("big\t bob"), "big\t bob");
    EXPECT_EQ(OBFindDialog::FindTextOfSelection(" \t\r"), "");
    EXPECT_EQ(OBFindDialog::FindTextOfSelection(""), "");
}

} // namespace
