// The application's menus in menu-bar order, made from one source: typed key equivalents are
// looked up in the application's own set, and every window that shows a menu bar gets a set of
// its own from the same source.
#pragma once

#include "platform/framework/LCommander.h"
#include "platform/toolbox/Menus.h"

#include <functional>
#include <vector>

class LMenuBar {
public:
    // Each call makes a new set of the application's menus; the caller keeps a count of each.
    using MenuSource = std::function<std::vector<MenuRef>()>;

    LMenuBar() = default;
    ~LMenuBar();
    LMenuBar(const LMenuBar&) = delete;
    LMenuBar& operator=(const LMenuBar&) = delete;

    // Installs a set made by the source, which later makes the windows' sets.
    void SetMenuSource(MenuSource source);
    // A new set for a window's own bar; empty without a source.
    std::vector<MenuRef> MakeMenus() const;

    // The menu bar keeps a count of the menu.
    void InstallMenu(MenuRef menu);
    const std::vector<MenuRef>& GetMenus() const { return mMenus; }

    // The item whose key equivalent the key event is; false when none.
    bool FindKeyItem(const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex) const;
    // The command of that item, or cmd_Nothing.
    CommandT FindKeyCommand(const EventRecord& keyEvent) const;

private:
    MenuSource mSource;
    std::vector<MenuRef> mMenus;
};
