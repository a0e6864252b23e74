/*
 * Holds counted references to the installed menus and searches them in order for typed key
 * equivalents. A menu source is a function that makes a new set of menus on every call, and the
 * caller of MakeMenus has to release them.
 */
#include "platform/LMenuBar.h"

LMenuBar::~LMenuBar()
{
    for (MenuRef menu : mMenus)
        ReleaseMenu(menu);
}

void LMenuBar::SetMenuSource(MenuSource source)
{
    mSource = std::move(source);
    for (MenuRef menu : MakeMenus()) {
        InstallMenu(menu);
        // InstallMenu took its own count, so the one that came with the new menu is given back
        // here.
        ReleaseMenu(menu);
    }
}

std::vector<MenuRef> LMenuBar::MakeMenus() const
{
    return mSource ? mSource() : std::vector<MenuRef>{};
}

void LMenuBar::InstallMenu(MenuRef menu)
{
    RetainMenu(menu);
    mMenus.push_back(menu);
}

bool LMenuBar::FindKeyItem(const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex) const
{
    for (MenuRef menu : mMenus)
        if (IsMenuKeyEvent(menu, keyEvent, &outIndex)) {
            outMenu = menu;
            return true;
        }
    return false;
}

CommandT LMenuBar::FindKeyCommand(const EventRecord& keyEvent) const
{
    MenuRef menu = nullptr;
    MenuItemIndex index = 0;
    MenuCommand command = cmd_Nothing;
    // Without a match the command stays cmd_Nothing.
    if (FindKeyItem(keyEvent, menu, index))
        GetMenuItemCommandID(menu, index, &command);
    return static_cast<CommandT>(command);
}
