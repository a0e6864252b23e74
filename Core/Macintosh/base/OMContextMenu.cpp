/*
 * Builds pop-up menus from a nib, from command numbers or from a list of items, shows them and
 * reports the choice. Every route ends in PopUp, which turns the chosen position into a command
 * number, 0 meaning no choice. The item routes pass through PopUpFilled, which maps that number
 * back to the caller's item.
 */
#include "Core/Macintosh/base/OMContextMenu.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "carbon-wrappers/OMCMenu.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/framework/LApplication.h"

#include <boost/algorithm/string/trim.hpp>

namespace {

[[maybe_unused]] const auto* sInstalledContextMenu = new OMContextMenuFactory;

constexpr MenuID kContextMenuID = 255;

// The item of the menu bar carrying the command: its text, or nothing.
std::optional<std::string> MenuBarTextOf(MenuCommand command)
{
    LApplication* application = LApplication::GetCurrent();
    if (!application)
        return std::nullopt;
    for (MenuRef menu : application->GetMenuBar().GetMenus()) {
        // The wrapper only borrows the menu, which stays the menu bar's.
        OMCMenu holder(menu, false);
        OMCMenuItem item = OMCMenuItem::FindByCommand(holder, command);
        if (item.GetIndex() != 0)
            return item.GetText();
    }
    return std::nullopt;
}

// Position 0 puts the new item first and pushes the others down, so it can be addressed as item 1
// straight afterwards. Callers that want their list's order must insert it backwards.
void InsertItemAtTop(OMCMenu& menu, const OBContextMenuItem& item)
{
    // Command 0 also means that nothing was chosen, so an item carrying it becomes a separator.
    if (item.text.empty() || item.command == 0) {
        menu.InsertItemText("-", 0, kMenuItemAttrSeparator, 0);
        return;
    }
    menu.InsertItemText(item.text, 0, 0, static_cast<MenuCommand>(item.command));
    OMCMenuItem added(menu, 1);
    // The number only says whether there is an icon; the image is found by the item's text.
    if (item.icon != -1)
        added.SetImageFromBundle(OMContextMenuImp::IconNameOf(item.text), "png");
    added.SetEnabled(item.enabled);
    added.SetChecked(item.checked);
}

} // namespace

std::string OMContextMenuImp::IconNameOf(const std::string& text)
{
    // Only spaces are trimmed. " Green " becomes "green" and then "lightgreen", while "Blue" has
    // no name of its own in the icon set and stays "blue".
    std::string name = boost::algorithm::trim_copy_if(text, [](char c) { return c == ' '; });
    OBStringUtil::ToLower(name);
    if (name == "purple")
        return "violet";
    if (name == "grey")
        return "granite";
    if (name == "green")
        return "lightgreen";
    return name;
}

int OMContextMenuImp::PopUp(MenuRef menu, const OBGenericPoint<int>& where)
{
    // A toolbox point takes the vertical coordinate first.
    const MenuItemIndex chosen = ContextualMenuSelect(menu, {static_cast<SInt16>(where.mY), static_cast<SInt16>(where.mX)});
    MenuCommand command = 0;
    if (chosen == 0 || GetMenuItemCommandID(menu, chosen, &command) != noErr)
        return 0;
    return static_cast<int>(command);
}

int OMContextMenuImp::PopUpNibMenu(int menuNumber, const OBGenericPoint<int>& where)
{
    MenuRef menu = OMCNibManager::Instance().CreateMenuByName(std::to_string(menuNumber));
    if (!menu)
        return 0;
    // Owns the nib's menu, and must stay in scope until the pop-up has returned.
    const OMCMenu holder(menu, true);
    return PopUp(menu, where);
}

int OMContextMenuImp::PopUpCommands(const std::vector<int>& commands, const OBGenericPoint<int>& where)
{
    OMCMenu menu(kContextMenuID, 0);
    // Each found command goes in above the earlier ones: 5 and 9 show as 9, 5.
    for (int command : commands)
        if (const auto text = MenuBarTextOf(static_cast<MenuCommand>(command)))
            menu.InsertItemText(*text, 0, 0, static_cast<MenuCommand>(command));
    return PopUp(menu.GetMenuRef(), where);
}

OBContextMenuItem OMContextMenuImp::PopUpFilled(MenuRef menu, const OBGenericPoint<int>& where,
                                               const std::vector<OBContextMenuItem>& items)
{
    OMCMenu holder(menu, false);
    // Walking backwards keeps the order: A, B, C show as A, B, C, above anything the menu already
    // held.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        InsertItemAtTop(holder, *item);
    const int command = PopUp(menu, where);
    if (command != 0)
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->command == command)
                return *item;
    // Reached when nothing was chosen, or when the choice was one of the menu's own entries; its
    // command is then passed on without text.
    return {std::string(), command, true, false};
}

OBContextMenuItem OMContextMenuImp::PopUpItemsInNibMenu(int menuNumber, const OBGenericPoint<int>& where,
                                                       const std::vector<OBContextMenuItem>& items)
{
    MenuRef menu = OMCNibManager::Instance().CreateMenuByName(std::to_string(menuNumber));
    if (!menu)
        return {std::string(), 0, true, false};
    const OMCMenu holder(menu, true);
    return PopUpFilled(menu, where, items);
}

OBContextMenuItem OMContextMenuImp::PopUpItems(const OBGenericPoint<int>& where, const std::vector<OBContextMenuItem>& items)
{
    const OMCMenu menu(kContextMenuID, 0);
    return PopUpFilled(menu.GetMenuRef(), where, items);
}

std::unique_ptr<OBContextMenuImp> OMContextMenuFactory::CreateContextMenu(int)
{
    return std::make_unique<OMContextMenuImp>();
}
