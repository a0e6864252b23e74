/*
 * Fills one Carbon menu from a two-element list, then refills it from an empty one, and reads the
 * items back through the toolbox. Using the same menu twice also shows that a fill replaces the
 * earlier items instead of adding to them. ItemText turns a failed title lookup into an empty
 * string.
 */
#include "Macintosh/script-window/OMElementMenu.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "carbon-wrappers/OMCUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ItemText(MenuRef menu, MenuItemIndex item)
{
    CFStringRef title = nullptr;
    if (CopyMenuItemTextAsCFString(menu, item, &title) != noErr)
        return {};
    std::string text = OMCUtil::ToStdString(title);
    // The Copy call passes ownership of the title to this function.
    CFRelease(title);
    return text;
}

TEST(OMElementMenuTest, ElementsFillTheMenuAndAnEmptyListLeavesADisabledNone)
{
    MenuRef menu = nullptr;
    CreateNewMenu(143, 0, &menu);
    OBElementList elements;
    for (const char* name : {"Action", "Character"}) {
        elements.GetElements().emplace_back();
        elements.GetElements().back().SetName(name);
    }
    FillElementMenu(menu, &elements.GetElements()[1], elements, ElementItems::Commands);
    ASSERT_EQ(CountMenuItems(menu), 2U);
    // Menu items count from 1 and the list from 0, so the element chosen at index 1 is checked as
    // item 2.
    EXPECT_EQ(ItemText(menu, 1), elements.GetElements()[0].GetDisplayName());
    EXPECT_FALSE(IsMenuItemChecked(menu, 1));
    EXPECT_TRUE(IsMenuItemChecked(menu, 2));
    MenuCommand command = 0;
    GetMenuItemCommandID(menu, 2, &command);
    EXPECT_EQ(command, kMenuItemSyntheticCommand);

    FillElementMenu(menu, nullptr, OBElementList());
    ASSERT_EQ(CountMenuItems(menu), 1U);
    EXPECT_EQ(ItemText(menu, 1), "None");
    EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
    ReleaseMenu(menu);
}

} // namespace
