/*
 * Builds a Help menu for a menu bar and opens the user guide when its command is processed.
 * InstallHelpItems makes a fresh menu at each call and copies the items of the program's own help
 * menu into it one by one, needing no object. The command handler is separate from the menus: it
 * sits on the application's event target for as long as an attachment object lives.
 */
#include "Macintosh/app/OMHelpMenuAttachment.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBHelpCommand.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"

namespace {

constexpr UInt16 kF1KeyCode = 122;

void CopyItem(MenuRef from, MenuItemIndex index, MenuRef to)
{
    MenuCommand command = 0;
    GetMenuItemCommandID(from, index, &command);
    CFStringRef text = nullptr;
    CopyMenuItemTextAsCFString(from, index, &text);
    // A separator's line comes with the text's item.
    const CFStringRef shown = text ? text : CFSTR("");
    // An item with neither text nor command is taken for a separator.
    const MenuItemAttributes attributes = CFStringGetLength(shown) == 0 && command == 0 ? kMenuItemAttrSeparator : 0;
    InsertMenuItemTextWithCFString(to, shown, CountMenuItems(to), attributes, command);
    if (text)
        CFRelease(text);
    // Item numbers start at one, so after appending, the count is the new item's own index: behind
    // the guide, the first copied item is number 2.
    const MenuItemIndex copied = CountMenuItems(to);
    SetItemMark(to, copied, GetItemMark(from, index));
    SetItemStyle(to, copied, GetItemStyle(from, index));
    bool virtualKey = false;
    UInt16 key = 0;
    UInt8 modifiers = 0;
    // A key of zero means the item has no shortcut, and its modifiers are then not copied either.
    if (GetMenuItemCommandKey(from, index, &virtualKey, &key) == noErr && key != 0) {
        SetMenuItemCommandKey(to, copied, virtualKey, key);
        GetMenuItemModifiers(from, index, &modifiers);
        SetMenuItemModifiers(to, copied, modifiers);
    }
}

} // namespace

OMHelpMenuAttachment::OMHelpMenuAttachment()
{
    static const EventTypeSpec kCommand = {kEventClassCommand, kEventCommandProcess};
    InstallEventHandler(GetApplicationEventTarget(), &HandleHelpCommand, 1, &kCommand, nullptr, &mHandler);
}

OMHelpMenuAttachment::~OMHelpMenuAttachment()
{
    if (mHandler)
        RemoveEventHandler(mHandler);
}

void OMHelpMenuAttachment::InstallHelpItems(std::vector<MenuRef>& menus)
{
    MenuRef help = nullptr;
    CreateNewMenu(kHelpMenuID, 0, &help);
    SetMenuTitleWithCFString(help, CFSTR("Help"));
    InsertMenuItemTextWithCFString(help, CFSTR("Ombrel User Guide"), 0, 0, static_cast<MenuCommand>(kCmdUserGuide));
    SetMenuItemCommandKey(help, 1, true, kF1KeyCode);
    // A menu shortcut implies the Command key unless this modifier is set, which leaves plain F1.
    SetMenuItemModifiers(help, 1, kMenuNoCommandModifier);
    if (MenuRef items = OMCNibManager::Instance().CreateMenuByName(kHelpItemsMenuName)) {
        for (MenuItemIndex index = 1; index <= CountMenuItems(items); ++index)
            CopyItem(items, index, help);
        // The items were copied, so their source menu is no longer needed; the new menu goes to
        // the caller through the list.
        ReleaseMenu(items);
    }
    menus.push_back(help);
}

OSStatus OMHelpMenuAttachment::HandleHelpCommand(EventHandlerCallRef, EventRef event, void*)
{
    HICommandExtended command{};
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) != noErr ||
        command.commandID != static_cast<MenuCommand>(kCmdUserGuide))
        return eventNotHandledErr;
    OBHelpCommand().Execute();
    return noErr;
}
