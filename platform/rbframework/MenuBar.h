// The companion programs' menu bar: its menus, and the enabling pass that runs before a menu opens, before
// a key equivalent acts and on request. Windows show it; it outlives them.
#pragma once

#include "platform/rbframework/MenuItem.h"
#include "platform/rbframework/RBEvent.h"

#include <memory>
#include <string_view>

class QWidget;

class MenuBar {
public:
    MenuBar();
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    MenuItem& Append(std::unique_ptr<MenuItem> menu) { return mRoot.Append(std::move(menu)); }
    // The menu or item with the name, or null.
    MenuItem* Find(std::string_view name) { return mRoot.Find(name); }

    // Gives every item its AutoEnable state, then raises EnableMenuItems.
    void RunEnableMenuItems();
    // Runs the enabling pass, then the enabled item whose key this is; true when one took it.
    bool KeyEquivalent(int keyCombination);

    // A bar widget for a window's frame, drawn from the menus each time one opens.
    QWidget* MakeBarWidget(QWidget* frame);

    RBEvent<void()> EnableMenuItems;

private:
    MenuItem mRoot{"", ""};
};
