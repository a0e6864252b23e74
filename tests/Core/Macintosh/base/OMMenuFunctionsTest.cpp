/*
 * Checks the free functions that read numbers from menu items, turn style, spacing and scaling
 * choices into values, and find or mark items. The first groups are plain lookups, tested by rows
 * of input and result, including input outside the tables. The others work on a small menu built
 * by MenuOf and are judged by the marks left on its items.
 */
#include "Core/Macintosh/base/OMMenuFunctions.h"

#include "carbon-wrappers/OMCMenu.h"
#include "platform/framework/LCommander.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Each text is inserted after the current last item, so the first text is item 1.
OMCMenu MenuOf(std::initializer_list<const char*> texts)
{
    OMCMenu menu(200, 0);
    for (const char* text : texts)
        menu.InsertItemText(text, menu.CountItems(), 0, 0);
    return menu;
}

TEST(OMMenuFunctionsTest, AnItemNumberIsATextOfDigitsOnly)
{
    // One character that is not a digit makes the result 0, even a sign or a point. Leading zeros
    // do no harm, and a number too large for 32 bits becomes 2147483647.
    const struct {
        const char* text;
        std::int32_t number;
    } cases[] = {{"12", 12}, {"007", 7}, {"", 0}, {"Other\xC9", 0}, {"10.5", 0}, {"-3", 0}, {"99999999999", 2147483647}};
    for (const auto& row : cases)
        EXPECT_EQ(MenuItemTextNumber(row.text), row.number) << row.text;
    const OMCMenu menu = MenuOf({"9", "Other"});
    EXPECT_EQ(MenuItemNumber(menu.GetMenuRef(), 1), 9);
    // Item 3 is past the end of the menu and reads as 0.
    EXPECT_EQ(MenuItemNumber(menu.GetMenuRef(), 3), 0);
}

TEST(OMMenuFunctionsTest, StyleCommandsGiveTheirBitsAndOtherCommandsNone)
{
    // The bits do not simply double with the command: 1900 gives 128, but 1903 gives 2048 and not
    // 1024. Commands just past either group give 0, as 401 does.
    const struct {
        std::int32_t command;
        std::uint32_t bit;
    } cases[] = {{401, 0}, {402, 1}, {403, 2}, {404, 4}, {1900, 128}, {1903, 2048}, {1906, 0x8000}, {1908, 0x20000},
                 {1909, 0}, {405, 0}};
    for (const auto& row : cases)
        EXPECT_EQ(StyleBitOfCommand(row.command), row.bit) << row.command;
}

TEST(OMMenuFunctionsTest, SpacingAndScalingItemsFollowTheirTables)
{
    EXPECT_EQ(LineSpacingItem(0), 1);
    EXPECT_EQ(LineSpacingItem(0x18000), 2);
    EXPECT_EQ(LineSpacingItem(0x30000), 4);
    // A spacing that is not in the table has no item and gives -1. The other way round, the
    // unknown item 5 gives 0, which is also the value of item 1.
    EXPECT_EQ(LineSpacingItem(0x10000), -1);
    EXPECT_EQ(LineSpacingOfItem(3), 0x20000);
    EXPECT_EQ(LineSpacingOfItem(5), 0);
    EXPECT_EQ(ScalingFactorOfItem(1), 715);
    EXPECT_EQ(ScalingFactorOfItem(5), 1571);
    EXPECT_EQ(ScalingFactorOfItem(0), 1000);
    EXPECT_EQ(SmallIntTable(1), 1);
    EXPECT_EQ(SmallIntTable(3), -2);
    // Unlike the lookups above, this one throws when the index is past its table.
    EXPECT_THROW(SmallIntTable(4), std::out_of_range);
}

TEST(OMMenuFunctionsTest, FindingAnItemIgnoresCaseAndAccentsButMarkingByTextDoesNot)
{
    // The byte 8E is an accented e in Mac Roman, so "CAFE" finds item 2.
    const OMCMenu menu = MenuOf({"Courier", "Caf\x8E", "Times"});
    EXPECT_EQ(FindMenuItemByText(menu.GetMenuRef(), "courier"), 1);
    EXPECT_EQ(FindMenuItemByText(menu.GetMenuRef(), "CAFE"), 2);
    EXPECT_EQ(FindMenuItemByText(menu.GetMenuRef(), "Helvetica"), 0);
    EXPECT_EQ(FindMenuItemByText(nullptr, "Courier"), 0);

    MarkMenuItemByText("Times", menu.GetMenuRef());
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 3), checkMark);
    // The text must match exactly to be marked, but the old mark is cleared even when no item
    // matches, so Times loses its check.
    MarkMenuItemByText("courier", menu.GetMenuRef());
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 3), noMark);
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 1), noMark);
    MarkMenuItemByText("Courier", menu.GetMenuRef());
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 1), checkMark);
}

TEST(OMMenuFunctionsTest, AnItemMarkIsTheCheckAboveStyleElevenElseTheBullet)
{
    const OMCMenu menu = MenuOf({"One", "Two"});
    SetMenuItemMark(menu.GetMenuRef(), 12, 1, true);
    SetMenuItemMark(menu.GetMenuRef(), 11, 2, true);
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 1), checkMark);
    // 165 is the bullet in Mac Roman.
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 2), 165);
    // Clearing works whatever style is passed: the mark was set with 11 and goes with 12.
    SetMenuItemMark(menu.GetMenuRef(), 12, 2, false);
    EXPECT_EQ(GetItemMark(menu.GetMenuRef(), 2), noMark);
}

} // namespace
