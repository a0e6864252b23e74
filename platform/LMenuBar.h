// The application's menus in menu-bar order; typed key equivalents are looked up here. Shown, the
// bar is a window of its own, as the menu bar belongs to the application rather than to any one
// window: it stays while documents come and go, and closing it asks the application to quit.
#pragma once

#include "platform/LCommander.h"
#include "platform/Menus.h"

#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

class LMenuBar {
public:
    LMenuBar();
    ~LMenuBar();
    LMenuBar(const LMenuBar&) = delete;
    LMenuBar& operator=(const LMenuBar&) = delete;

    // The menu bar keeps a count of the menu.
    void InstallMenu(MenuRef menu);
    const std::vector<MenuRef>& GetMenus() const { return mMenus; }
    // Shows the bar, titled with the program's name, at the top of the screen; menus installed
    // later join it.
    void Show();
    // The bar's window once it has been shown, or null.
    QWidget* GetWindow() const { return mWindow.get(); }

    // The item whose key equivalent the key event is; false when none.
    bool FindKeyItem(const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex) const;
    // The command of that item, or cmd_Nothing.
    CommandT FindKeyCommand(const EventRecord& keyEvent) const;

private:
    void MakeWindow();

    std::vector<MenuRef> mMenus;
    std::unique_ptr<QWidget> mWindow;
    QMenuBar* mBar = nullptr; // owned by mWindow
};
