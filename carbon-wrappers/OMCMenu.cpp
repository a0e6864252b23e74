/*
 * Wraps menus and their items. A menu holder keeps its menu in a shared pointer whose deleter
 * either releases it or does nothing, so owning and borrowing holders copy alike. An item is just
 * a menu holder and a 1-based index, looked up again at each toolbox call; inserting or deleting
 * items ahead of it makes the index name another item.
 */
#include "carbon-wrappers/OMCMenu.h"

#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/MacMemory.h"

#include <stdexcept>

namespace {

// Deleter for borrowed menus; it lets both kinds of holder share one pointer type.
void KeepMenu(MenuRef) {}

MenuRef NewMenu(MenuID id, MenuAttributes attributes)
{
    MenuRef menu = nullptr;
    CreateNewMenu(id, attributes, &menu);
    return menu;
}

} // namespace

OMCMenu::OMCMenu(MenuRef menu, bool owned)
    : mMenu(menu, owned ? &ReleaseMenu : &KeepMenu)
{
}

OMCMenu::OMCMenu(MenuID id, MenuAttributes attributes) : OMCMenu(NewMenu(id, attributes), true) {}

void OMCMenu::InsertItem(CFStringRef text, MenuItemIndex after, MenuItemAttributes attributes, MenuCommand command)
{
    InsertMenuItemTextWithCFString(GetMenuRef(), text, after, attributes, command);
}

void OMCMenu::InsertItemText(const std::string& text, MenuItemIndex after, MenuItemAttributes attributes, MenuCommand command)
{
    const OMCString string(text);
    InsertItem(string.Get(), after, attributes, command);
}

void OMCMenu::DeleteItems(MenuItemIndex first, UInt32 count)
{
    DeleteMenuItems(GetMenuRef(), first, count);
}

OMCMenuItem::OMCMenuItem(OMCMenu& menu, MenuItemIndex index) : mMenu(&menu), mIndex(index) {}

// mOwnMenu is declared before mMenu and so is built first, which mMenu's initialiser relies on.
// The holder lives on the heap, so its address stays fixed.
OMCMenuItem::OMCMenuItem(MenuRef menu, MenuItemIndex index)
    : mOwnMenu(std::make_unique<OMCMenu>(menu, false)), mMenu(mOwnMenu.get()), mIndex(index)
{
}

CFStringRef OMCMenuItem::CopyText() const
{
    CFStringRef text = nullptr;
    if (CopyMenuItemTextAsCFString(mMenu->GetMenuRef(), mIndex, &text) != noErr) {
        DebugStr(" could not copy menu item title as CFStringRef");
        return nullptr;
    }
    return text;
}

std::string OMCMenuItem::GetText() const
{
    const OMCString text(CopyText(), true);
    return text.ToStdString();
}

void OMCMenuItem::SetText(CFStringRef text)
{
    if (SetMenuItemTextWithCFString(mMenu->GetMenuRef(), mIndex, text) != noErr)
        DebugStr(" could not menu item title with CFStringRef");
}

void OMCMenuItem::SetText(const std::string& text)
{
    const OMCString string(text);
    SetText(string.Get());
}

MenuCommand OMCMenuItem::GetCommandID() const
{
    MenuCommand command = 0;
    if (GetMenuItemCommandID(mMenu->GetMenuRef(), mIndex, &command) != noErr)
        return 0;
    return command;
}

void OMCMenuItem::SetEnabled(bool enabled)
{
    enabled ? EnableMenuItem(mMenu->GetMenuRef(), mIndex) : DisableMenuItem(mMenu->GetMenuRef(), mIndex);
}

void OMCMenuItem::SetChecked(bool checked)
{
    CheckMenuItem(mMenu->GetMenuRef(), mIndex, checked);
}

void OMCMenuItem::SetImageFromBundle(const std::string& name, const std::string& type)
{
    const OMCBundle bundle;
    const OMCRef<CFURLRef> url(bundle.CopyResourceURL(name, type, ""), true);
    // The lookup comes first, so a missing "gif" throws while one that is found returns quietly
    // below.
    if (!url.Get())
        throw std::logic_error("image not found");
    if (type != "png" && type != "jpg" && type != "jpeg")
        return;
    const OMCImageDataProvider provider(url.Get());
    const int kind = type == "png" ? OMCImageDataProvider::kPNG : OMCImageDataProvider::kJPEG;
    // A resource that fails to decode leaves the item's present image in place.
    if (CGImageRef image = provider.CreateImage(kind, nullptr, true, 0)) {
        SetImage(image);
        CGImageRelease(image);
    }
}

void OMCMenuItem::SetImage(CGImageRef image)
{
    SetMenuItemImage(mMenu->GetMenuRef(), mIndex, image);
}

OMCMenuItem OMCMenuItem::FindByCommand(OMCMenu& menu, MenuCommand command)
{
    // Item indexes start at 1. A failed query skips the item, and a command of 0 matches the first
    // item whose ID reads as 0.
    for (MenuItemIndex index = 1; index <= menu.CountItems(); ++index) {
        MenuCommand itemCommand = 0;
        if (GetMenuItemCommandID(menu.GetMenuRef(), index, &itemCommand) == noErr && itemCommand == command)
            return OMCMenuItem(menu, index);
    }
    // Callers can tell a miss by index 0. The result is built in place, as items cannot be copied.
    return OMCMenuItem(static_cast<MenuRef>(nullptr), 0);
}
