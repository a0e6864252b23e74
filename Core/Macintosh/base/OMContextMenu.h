// Context menus over the platform's pop-up menus, and the factory that makes them.
#pragma once

#include "Core/Common/base/OBContextMenu.h"
#include "platform/toolbox/Menus.h"

class OMContextMenuImp : public OBContextMenuImp {
public:
    int PopUpNibMenu(int menuNumber, const OBGenericPoint<int>& where) override;
    // Commands not in the menu bar are left out; the found ones show in reverse order.
    int PopUpCommands(const std::vector<int>& commands, const OBGenericPoint<int>& where) override;
    OBContextMenuItem PopUpItemsInNibMenu(int menuNumber, const OBGenericPoint<int>& where,
                                          const std::vector<OBContextMenuItem>& items) override;
    OBContextMenuItem PopUpItems(const OBGenericPoint<int>& where, const std::vector<OBContextMenuItem>& items) override;

    // The colour icon of an item's text: lower case, trimmed, with the icon set's own names.
    static std::string IconNameOf(const std::string& text);

private:
    static int PopUp(MenuRef menu, const OBGenericPoint<int>& where);
    static OBContextMenuItem PopUpFilled(MenuRef menu, const OBGenericPoint<int>& where, const std::vector<OBContextMenuItem>& items);
};

class OMContextMenuFactory : public OBContextMenuFactory {
public:
    std::unique_ptr<OBContextMenuImp> CreateContextMenu(int kind) override;
};
