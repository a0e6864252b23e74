// Menus in place of the toolbox's: each is a Qt menu whose items carry command numbers. Before a
// menu opens, every item's status is asked along the command chain (UpdateCommandStatus).
#pragma once

#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Images.h"

#include <functional>

class QMenu;

using MenuID = SInt16;
using MenuAttributes = UInt32;
using MenuItemAttributes = UInt32;

constexpr MenuItemAttributes kMenuItemAttrSeparator = 1 << 6;
// The text is shown as it stands: no character of it makes a keyboard shortcut.
constexpr MenuItemAttributes kMenuItemAttrIgnoreMeta = 1 << 9;

// An item carrying this command has no command number of its own: choosing it, or asking its status,
// reaches the commanders as its menu's ID and its item number (LCommander::IsSyntheticCommand).
constexpr MenuCommand kMenuItemSyntheticCommand = 0xFFFFFFFF;

// Item styles, as text faces are numbered.
constexpr UInt8 kMenuItemStylePlain = 0;
constexpr UInt8 kMenuItemStyleOutline = 8;

OSStatus CreateNewMenu(MenuID id, MenuAttributes attributes, MenuRef* outMenu);
// 0 for a null menu.
MenuID GetMenuID(MenuRef menu);
void RetainMenu(MenuRef menu);
void ReleaseMenu(MenuRef menu);
// The Qt menu to place in a menu bar or pop up.
QMenu* GetMenuQMenu(MenuRef menu);

// Each time the menu opens, the windows listed in the Window menu (shown or minimised) follow its own items, front
// first and the front one checked; choosing one brings it forward, minimised or not.
void SetMenuListsWindows(MenuRef menu);

// Runs before the menu opens and before a click on one of its items is carried out, so that the
// part of the command chain the menu belongs to is the one asked; nothing runs for key equivalents.
// A submenu without an action of its own runs its parent's.
void SetMenuFocusAction(MenuRef menu, std::function<void()> action);

// Runs each time the menu opens, after the focus action and before its items' status is asked, so
// that the menu can be filled anew.
void SetMenuOpeningAction(MenuRef menu, std::function<void()> action);

// The item opens the submenu, which it keeps a count of until the item's menu goes.
OSStatus SetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex index, MenuRef submenu);
// Null when the item has none or there is no such item.
MenuRef GetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex index);
// The menu or one of its submenus, at any depth, that has the ID; null when none.
MenuRef FindMenuWithID(MenuRef menu, MenuID id);

// The title the menu shows in a menu bar.
OSStatus SetMenuTitleWithCFString(MenuRef menu, CFStringRef title);

UInt16 CountMenuItems(MenuRef menu);
// Items are numbered from 1; `after` 0 inserts at the top.
OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex after, MenuItemAttributes attributes,
                                        MenuCommand command);
OSStatus DeleteMenuItems(MenuRef menu, MenuItemIndex first, UInt32 count);
// Item operations answer paramErr for an index outside the menu.
OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex index, MenuCommand* outCommand);
OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex index, CFStringRef* outText);
OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex index, CFStringRef text);
// Item 0 is the menu's title: a disabled title does not open its menu.
void EnableMenuItem(MenuRef menu, MenuItemIndex index);
void DisableMenuItem(MenuRef menu, MenuItemIndex index);
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex index);
void CheckMenuItem(MenuRef menu, MenuItemIndex index, bool checked);
bool IsMenuItemChecked(MenuRef menu, MenuItemIndex index);
// The item's mark character: 0 none, 18 the check mark, another character such as the bullet (165). Qt shows every
// mark as its check mark. No mark for an index outside the menu.
void SetItemMark(MenuRef menu, MenuItemIndex index, UInt16 mark);
UInt16 GetItemMark(MenuRef menu, MenuItemIndex index);
// The item's text style. Qt draws no outline face, so an outline item keeps its style without looking different.
OSStatus SetItemStyle(MenuRef menu, MenuItemIndex index, UInt8 style);
// Plain for an index outside the menu.
UInt8 GetItemStyle(MenuRef menu, MenuItemIndex index);
// The image shown beside the item; null removes it. The item keeps its own copy.
OSStatus SetMenuItemImage(MenuRef menu, MenuItemIndex index, CGImageRef image);
// The item's text drawn in that font family (UTF-8).
OSStatus SetMenuItemFontFamily(MenuRef menu, MenuItemIndex index, const char* family);
// Key equivalents: a character (compared without regard to case) or, with `virtualKey`, a Mac key
// code; Command (Ctrl) is implied unless kMenuNoCommandModifier is among the modifiers.
constexpr UInt8 kMenuNoModifiers = 0;
constexpr UInt8 kMenuShiftModifier = 1 << 0;
constexpr UInt8 kMenuOptionModifier = 1 << 1;
constexpr UInt8 kMenuControlModifier = 1 << 2;
constexpr UInt8 kMenuNoCommandModifier = 1 << 3;
OSStatus SetMenuItemCommandKey(MenuRef menu, MenuItemIndex index, bool virtualKey, UInt16 key);
OSStatus SetMenuItemModifiers(MenuRef menu, MenuItemIndex index, UInt8 modifiers);
OSStatus GetMenuItemCommandKey(MenuRef menu, MenuItemIndex index, bool* outVirtualKey, UInt16* outKey);
OSStatus GetMenuItemModifiers(MenuRef menu, MenuItemIndex index, UInt8* outModifiers);
// Whether the key event is the key equivalent of an item of the menu, and which.
bool IsMenuKeyEvent(MenuRef menu, const EventRecord& event, MenuItemIndex* outIndex);

// Chooses the item as the user would: its command goes to the command chain.
OSStatus ChooseMenuItem(MenuRef menu, MenuItemIndex index);
// Asks every item's status, as happens just before the menu opens.
void UpdateMenuItemStatus(MenuRef menu);
// Asks the status of the title of a menu with an ID, as item 0 of its synthetic commands.
void UpdateMenuTitleStatus(MenuRef menu);
