/*
 * Turns a Control-click into a pop-up menu built afresh for that click. ExecuteSelf has the
 * subclass fill the menu, lets the user choose and passes the command to DoCommand, while
 * AddCommand and AddItem are the helpers for filling it.
 */
#include "platform/framework/LCMAttachment.h"

#include "platform/toolbox/ContextualMenus.h"
#include "platform/toolbox/CoreFoundation.h"

#include <memory>

namespace {

// Releases the menu on every way out of ExecuteSelf.
struct MenuReleaser {
    void operator()(OpaqueMenuRef* menu) const { ReleaseMenu(menu); }
};

} // namespace

void LCMAttachment::ExecuteSelf(MessageT /*message*/, void* parameter)
{
    // The cast holds because the constructor listens to msg_Click alone.
    const auto& click = *static_cast<const SMouseDownEvent*>(parameter);
    const bool contextual = (click.macEvent.modifiers & controlKey) != 0;
    // Set anew for each click, as the flag outlives the call: after a Control-click it would
    // otherwise go on blocking plain ones.
    SetExecuteHost(!contextual);
    if (!contextual)
        return;
    MenuRef made = nullptr;
    CreateNewMenu(0, 0, &made);
    const std::unique_ptr<OpaqueMenuRef, MenuReleaser> menu(made);
    PrepareMenu(menu.get(), click);
    if (CountMenuItems(menu.get()) == 0)
        return;
    const MenuItemIndex chosen = ContextualMenuSelect(menu.get(), click.macEvent.where);
    MenuCommand command = 0;
    if (chosen != 0 && GetMenuItemCommandID(menu.get(), chosen, &command) == noErr && command != 0)
        DoCommand(static_cast<CommandT>(command));
}

void LCMAttachment::AddCommand(MenuRef menu, const std::string& text, CommandT command)
{
    // Stays false without a target, which disables the item. The mark and name answers are
    // dropped.
    bool enabled = false;
    if (LCommander* target = LCommander::GetTarget(); target && command != 0) {
        bool usesMark = false;
        UInt16 mark = noMark;
        std::string name;
        target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    }
    AddItem(menu, text, command, enabled || command == 0);
}

void LCMAttachment::AddItem(MenuRef menu, const std::string& text, CommandT command, bool enabled)
{
    const MenuItemAttributes attributes = command == 0 ? kMenuItemAttrSeparator : 0;
    const CFStringRef title = CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(), kCFStringEncodingMacRoman);
    // The count is the position to insert after: with 3 items the new one becomes item 4, and the
    // count then names it for DisableMenuItem.
    InsertMenuItemTextWithCFString(menu, title, CountMenuItems(menu), attributes, static_cast<MenuCommand>(command));
    CFRelease(title);
    if (!enabled)
        DisableMenuItem(menu, CountMenuItems(menu));
}

void LCMAttachment::DoCommand(CommandT command)
{
    if (LCommander* target = LCommander::GetTarget())
        target->ProcessCommand(command, nullptr);
}
