/*
 * Helpers that read numbers from menu items, find and mark items by text, and translate between
 * menu positions or commands and the values they stand for. The translations are lookups in
 * constant tables. Menu items count from 1 and the tables from 0, so the lookups by item shift by
 * one.
 */
#include "Core/Macintosh/base/OMMenuFunctions.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Macintosh/base/OMFontMenuMgr.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/framework/LCommander.h"
#include "platform/toolbox/TextUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <utility>

namespace {

constexpr std::int16_t kCheckMarkStyles = 11;
constexpr UInt16 kBulletMark = 165;

// The bits have gaps, such as 512 to 2048, so they are looked up and cannot be computed from the
// command's offset.
constexpr std::array<std::pair<std::int32_t, std::uint32_t>, 12> kStyleBits{{
    {kCmdBold, 1},
    {kCmdItalic, 2},
    {kCmdUnderline, 4},
    {kCmdFirstStyle, 128},
    {kCmdFirstStyle + 1, 256},
    {kCmdFirstStyle + 2, 512},
    {kCmdFirstStyle + 3, 2048},
    {kCmdFirstStyle + 4, 4096},
    {kCmdFirstStyle + 5, 8192},
    {kCmdFirstStyle + 6, 0x8000},
    {kCmdFirstStyle + 7, 0x10000},
    {kCmdLastStyle, 0x20000},
}};

constexpr std::array<std::int32_t, 4> kLineSpacings{0, 0x18000, 0x20000, 0x30000};
constexpr std::array<std::int32_t, 5> kScalingFactors{715, 856, 1000, 1285, 1571};
constexpr std::int32_t kUnscaled = 1000;
constexpr std::array<std::int16_t, 4> kSmallInts{-2, 1, -1, -2};

std::string ItemText(MenuRef menu, MenuItemIndex item)
{
    return OMCMenuItem(menu, item).GetText();
}

} // namespace

std::int32_t MenuItemTextNumber(const std::string& text)
{
    // Any character other than a digit makes the whole text 0: "12" gives 12, but "12 pt" and "-3"
    // give 0.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return 0;
    // Past the largest number the text reads as the largest.
    std::int64_t number = 0;
    // Capping at every step, not once at the end, keeps the 64-bit product from overflowing
    // however long the text is.
    for (const char digit : text)
        number = std::min<std::int64_t>(number * 10 + (digit - '0'), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(number);
}

std::int32_t MenuItemNumber(MenuRef menu, MenuItemIndex item)
{
    return item >= 1 && item <= CountMenuItems(menu) ? MenuItemTextNumber(ItemText(menu, item)) : 0;
}

void CreateFontMenu(MenuRef menu)
{
    // The temporary does its work in its constructor; false leaves the items in the menu's usual
    // font.
    OMFontMenuMgr(menu, false);
}

MenuItemIndex FindMenuItemByText(MenuRef menu, const std::string& text)
{
    // The two false arguments make the comparison ignore case and diacritical marks, so "geneva"
    // finds "Geneva"; 0 means not found.
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item)
        if (EqualString(ItemText(menu, item), text, false, false))
            return item;
    return 0;
}

void SetMenuItemMark(MenuRef menu, std::int16_t markStyle, MenuItemIndex item, bool on)
{
    if (!on)
        SetItemMark(menu, item, noMark);
    else
        SetItemMark(menu, item, markStyle > kCheckMarkStyles ? checkMark : kBulletMark);
}

// Moves the check mark to the item with exactly this text. It relies on at most one item being
// marked, since only the first mark found is looked at. If no item matches, the old mark is still
// removed and the menu ends without it.
void MarkMenuItemByText(const std::string& text, MenuRef menu)
{
    const UInt16 count = CountMenuItems(menu);
    for (MenuItemIndex item = 1; item <= count; ++item) {
        if (GetItemMark(menu, item) == noMark)
            continue;
        // Already on the right item, whose mark is left as it is.
        if (ItemText(menu, item) == text)
            return;
        SetItemMark(menu, item, noMark);
        break;
    }
    for (MenuItemIndex item = 1; item <= count; ++item) {
        if (ItemText(menu, item) == text) {
            SetItemMark(menu, item, checkMark);
            return;
        }
    }
}

std::uint32_t StyleBitOfCommand(std::int32_t command)
{
    const auto found = std::find_if(kStyleBits.begin(), kStyleBits.end(), [command](const auto& entry) { return entry.first == command; });
    return found == kStyleBits.end() ? 0 : found->second;
}

std::int16_t LineSpacingItem(std::int32_t spacing)
{
    const auto found = std::find(kLineSpacings.begin(), kLineSpacings.end(), spacing);
    // 0x20000 is at index 2 and gives item 3; a spacing outside the table gives -1.
    return found == kLineSpacings.end() ? -1 : static_cast<std::int16_t>(found - kLineSpacings.begin() + 1);
}

std::int32_t LineSpacingOfItem(std::int16_t item)
{
    // An item out of range gives 0, the same answer as item 1.
    return item >= 1 && item <= static_cast<std::int16_t>(kLineSpacings.size()) ? kLineSpacings[static_cast<std::size_t>(item - 1)] : 0;
}

std::int32_t ScalingFactorOfItem(std::int16_t item)
{
    // Items out of range read as 1000, the same as item 3.
    return item >= 1 && item <= static_cast<std::int16_t>(kScalingFactors.size()) ? kScalingFactors[static_cast<std::size_t>(item - 1)]
                                                                                  : kUnscaled;
}

std::int16_t SmallIntTable(std::size_t index)
{
    // An index above 3 throws std::out_of_range.
    return kSmallInts.at(index);
}
