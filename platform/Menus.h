// Menus in place of the toolbox's: each is a Qt menu whose items carry command numbers. Before a
// menu opens, every item's status is asked along the command chain (UpdateCommandStatus).
#pragma once

#include "platform/CarbonEvents.h"
#include "platform/CoreFoundation.h"

class QMenu;

using MenuID = SInt16;
using MenuAttributes = UInt32;
using MenuItemAttributes = UInt32;

OSStatus CreateNewMenu(MenuID id, MenuAttributes attributes, MenuRef* outMenu);
void RetainMenu(MenuRef menu);
void ReleaseMenu(MenuRef menu);
// The Qt menu to place in a menu bar or pop up.
QMenu* GetMenuQMenu(MenuRef menu);

UInt16 CountMenuItems(MenuRef menu);
// Items are numbered from 1; `after` 0 inserts at the top.
OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex after, MenuItemAttributes attributes,
                                        MenuCommand command);
OSStatus DeleteMenuItems(MenuRef menu, MenuItemIndex first, UInt32 count);
// Item operations answer paramErr for an index outside the menu.
OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex index, MenuCommand* outCommand);
OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex index, CFStringRef* outText);
OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex index, CFStringRef text);
void EnableMenuItem(MenuRef menu, MenuItemIndex index);
void DisableMenuItem(MenuRef menu, MenuItemIndex index);
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex index);
void CheckMenuItem(MenuRef menu, MenuItemIndex index, bool checked);
bool IsMenuItemChecked(MenuRef menu, MenuItemIndex index);
// The image file (PNG or JPEG) shown beside the item.
OSStatus SetMenuItemImageFile(MenuRef menu, MenuItemIndex index, const char* path);
// Shown beside the item, in the form "Ctrl+S"; typing it is handled by the menu bar, not by Qt.
void SetMenuItemShortcutText(MenuRef menu, MenuItemIndex index, const char* portableText);

// Chooses the item as the user would: its command goes to the command chain.
OSStatus ChooseMenuItem(MenuRef menu, MenuItemIndex index);
// Asks every item's status, as happens just before the menu opens.
void UpdateMenuItemStatus(MenuRef menu);
