// The application's menus in menu-bar order; typed key equivalents are looked up here.
#pragma once

#include "platform/LCommander.h"
#include "platform/Menus.h"

#include <vector>

class LMenuBar {
public:
    LMenuBar() = default;
    ~LMenuBar();
    LMenuBar(const LMenuBar&) = delete;
    LMenuBar& operator=(const LMenuBar&) = delete;

    // The menu bar keeps a count of the menu.
    void InstallMenu(MenuRef menu);
    const std::vector<MenuRef>& GetMenus() const { return mMenus; }

    // The item whose key equivalent the key event is; false when none.
    bool FindKeyItem(const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex) const;
    // The command of that item, or cmd_Nothing.
    CommandT FindKeyCommand(const EventRecord& keyEvent) const;

private:
    std::vector<MenuRef> mMenus;
};
