/*
 * Appends an item for each installed font family, all within the constructor; the object keeps
 * nothing afterwards.
 */
#include "Core/Macintosh/base/OMFontMenuMgr.h"

#include "carbon-wrappers/OMCRef.h"
#include "platform/drawing/DrawingFont.h"

OMFontMenuMgr::OMFontMenuMgr(MenuRef fontMenu, bool setItemFonts)
{
    if (!fontMenu)
        return;
    for (const std::string& family : Drawing::Font::InstalledFamilies()) {
        const OMCRef<CFStringRef> text(CFStringCreateWithCString(nullptr, family.c_str(), kCFStringEncodingUTF8), true);
        // The count is the position to insert after, so the new item's index is one more: a menu
        // of 3 gains item 4.
        const auto index = static_cast<MenuItemIndex>(CountMenuItems(fontMenu));
        if (InsertMenuItemTextWithCFString(fontMenu, text.Get(), index, 0, kOMFontMenuCommand) != noErr)
            continue;
        if (setItemFonts)
            SetMenuItemFontFamily(fontMenu, static_cast<MenuItemIndex>(index + 1), family.c_str());
    }
}
