/*
 * Holds one count of each installed menu, released with the bar, and resolves key events by a
 * depth-first search through those menus in bar order, so the first match wins.
 */
#include "platform/framework/LMenuBar.h"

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
        // The source's set arrives with a count on each menu and InstallMenu takes another, so
        // this release leaves just the bar's own.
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

namespace {

// As deep as submenus are searched, so that a menu that holds itself ends the search.
constexpr int kDeepestSubmenu = 8;

bool FindKeyItemIn(MenuRef menu, const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex, int depth)
{
    if (IsMenuKeyEvent(menu, keyEvent, &outIndex)) {
        outMenu = menu;
        return true;
    }
    // Installed menus are depth 0, so nine levels are tested; this menu's own items were already
    // tried above.
    if (depth >= kDeepestSubmenu)
        return false;
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        MenuRef submenu = GetMenuItemHierarchicalMenu(menu, item);
        if (submenu != nullptr && FindKeyItemIn(submenu, keyEvent, outMenu, outIndex, depth + 1))
            return true;
    }
    return false;
}

} // namespace

bool LMenuBar::FindKeyItem(const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex) const
{
    for (MenuRef menu : mMenus)
        if (FindKeyItemIn(menu, keyEvent, outMenu, outIndex, 0))
            return true;
    return false;
}

CommandT LMenuBar::FindKeyCommand(const EventRecord& keyEvent) const
{
    MenuRef menu = nullptr;
    MenuItemIndex index = 0;
    // Stays cmd_Nothing when no item matches, because the lookup below is then skipped.
    MenuCommand command = cmd_Nothing;
    if (FindKeyItem(keyEvent, menu, index))
        GetMenuItemCommandID(menu, index, &command);
    return static_cast<CommandT>(command);
}
