// Small routines on menus that the format menus, the formatting pop-ups, the dialogs and the text pane's commands
// share. Items are numbered from 1.
#pragma once

#include "platform/toolbox/Menus.h"

#include <cstdint>
#include <string>

// The text read as a decimal number when it is not empty and holds the digits 0-9 only; 0 otherwise ("Other…",
// "10.5").
std::int32_t MenuItemTextNumber(const std::string& text);
// The item's text read so; 0 for an item outside the menu.
std::int32_t MenuItemNumber(MenuRef menu, MenuItemIndex item);
// Adds the system's font families after what the menu holds.
void CreateFontMenu(MenuRef menu);
// The first item whose text equals the text without regard to case and diacritical marks; 0 when none or no menu.
MenuItemIndex FindMenuItemByText(MenuRef menu, const std::string& text);
// Off removes the item's mark; on gives it the check mark for a mark style above 11, else the bullet.
void SetMenuItemMark(MenuRef menu, std::int16_t markStyle, MenuItemIndex item, bool on);
// Moves the check mark to the first item whose text is the text (case-sensitive); a marked item of that text keeps
// its mark and nothing changes.
void MarkMenuItemByText(const std::string& text, MenuRef menu);
// The text-style bit that a style command sets; 0 for any other command.
std::uint32_t StyleBitOfCommand(std::int32_t command);
// The line-spacing menu's four items, 1 to 4: single (0), 1.5, 2 and 3 in 16.16 fixed point. -1 for another
// spacing; 0 (single) for an item outside 1 … 4.
std::int16_t LineSpacingItem(std::int32_t spacing);
std::int32_t LineSpacingOfItem(std::int16_t item);
// The scaling menu's five factors in thousandths; 1000 for an item outside 1 … 5.
std::int32_t ScalingFactorOfItem(std::int16_t item);
// The fixed table the dialogs' text fields read by index 0 … 3; throws std::out_of_range beyond.
std::int16_t SmallIntTable(std::size_t index);
