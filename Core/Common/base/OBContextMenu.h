// Context menus popped up at the mouse, from items given by the caller, from a layout's menu, or
// from commands of the menu bar; the platform layer supplies the implementation.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/values/OBGenericPoint.h"

#include <boost/dynamic_bitset.hpp>

#include <memory>
#include <string>
#include <vector>

struct OBContextMenuItem {
    OBContextMenuItem(std::string itemText, int itemCommand, bool isEnabled, bool isChecked, int itemIcon = -1)
        : text(std::move(itemText)), command(itemCommand), icon(itemIcon), enabled(isEnabled), checked(isChecked)
    {
    }

    // Empty text or command 0 makes a separator line.
    std::string text;
    int command;
    // -1 for none; any other value asks for the colour icon named after the text.
    int icon;
    bool enabled;
    bool checked;
};

class OBContextMenuImp {
public:
    virtual ~OBContextMenuImp() = default;
    // `where` is the mouse in global coordinates. The commands answer 0 when nothing was chosen.
    virtual int PopUpNibMenu(int menuNumber, const OBGenericPoint<int>& where) = 0;
    virtual int PopUpCommands(const std::vector<int>& commands, const OBGenericPoint<int>& where) = 0;
    // The chosen item; nothing chosen gives an item of no text and command 0.
    virtual OBContextMenuItem PopUpItemsInNibMenu(int menuNumber, const OBGenericPoint<int>& where,
                                                  const std::vector<OBContextMenuItem>& items) = 0;
    virtual OBContextMenuItem PopUpItems(const OBGenericPoint<int>& where, const std::vector<OBContextMenuItem>& items) = 0;
};

class OBContextMenuFactory : public OBAbstractSingleton<OBContextMenuFactory> {
public:
    ~OBContextMenuFactory() noexcept(false) override = default;
    virtual std::unique_ptr<OBContextMenuImp> CreateContextMenu(int kind) = 0;
};

class OBContextMenu {
public:
    OBContextMenu();

    OBContextMenuItem PopUp(const std::vector<OBContextMenuItem>& items, const OBGenericPoint<int>& where);
    OBContextMenuImp& GetImp() const { return *mImp; }

    // One enabled item per string with the commands -2, -3, …; checked by the bits, all clear when
    // the bit set's size differs from the number of strings.
    static std::vector<OBContextMenuItem> ItemsFromStrings(const std::vector<std::string>& strings,
                                                           const boost::dynamic_bitset<>& checked);

private:
    std::unique_ptr<OBContextMenuImp> mImp;
};
