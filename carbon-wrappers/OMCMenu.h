// Holders of menus and menu items. Copies of a menu holder share the menu, which an owning holder
// releases when its last copy goes.
#pragma once

#include "platform/toolbox/Menus.h"

#include <memory>
#include <string>

class OMCMenu {
public:
    OMCMenu(MenuRef menu, bool owned);
    // A new menu, owned.
    OMCMenu(MenuID id, MenuAttributes attributes);
    virtual ~OMCMenu() = default;

    MenuRef GetMenuRef() const { return mMenu.get(); }
    UInt16 CountItems() const { return CountMenuItems(GetMenuRef()); }
    void InsertItem(CFStringRef text, MenuItemIndex after, MenuItemAttributes attributes, MenuCommand command);
    void InsertItemText(const std::string& text, MenuItemIndex after, MenuItemAttributes attributes, MenuCommand command);
    void DeleteItems(MenuItemIndex first, UInt32 count);

private:
    std::shared_ptr<OpaqueMenuRef> mMenu;
};

class OMCMenuItem {
public:
    // Borrows the holder, which must outlive the item.
    OMCMenuItem(OMCMenu& menu, MenuItemIndex index);
    // Makes a holder of its own that never releases the menu.
    OMCMenuItem(MenuRef menu, MenuItemIndex index);
    virtual ~OMCMenuItem() = default;
    OMCMenuItem(const OMCMenuItem&) = delete;
    OMCMenuItem& operator=(const OMCMenuItem&) = delete;

    OMCMenu& GetMenu() const { return *mMenu; }
    MenuItemIndex GetIndex() const { return mIndex; }

    // Owned by the caller; null when the text cannot be had.
    CFStringRef CopyText() const;
    std::string GetText() const;
    void SetText(CFStringRef text);
    void SetText(const std::string& text);
    // 0 when the item has none.
    MenuCommand GetCommandID() const;
    void SetEnabled(bool enabled);
    void SetChecked(bool checked);
    // The menu keeps its own copy of the image.
    void SetImage(CGImageRef image);
    // The PNG or JPEG resource of the main bundle; throws std::logic_error when there is none.
    // Only the types "png", "jpg" and "jpeg", written so, set an image.
    void SetImageFromBundle(const std::string& name, const std::string& type);

    // The first item carrying the command, or an item of no menu with index 0.
    static OMCMenuItem FindByCommand(OMCMenu& menu, MenuCommand command);

private:
    std::unique_ptr<OMCMenu> mOwnMenu;
    OMCMenu* mMenu;
    MenuItemIndex mIndex;
};
