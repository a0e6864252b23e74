// Fills the application's Font menu with the installed font families at start-up.
#pragma once

#include "platform/toolbox/Menus.h"

// The application's Font menu.
constexpr MenuID kOMFontMenuID = 158;

// Every item carries this command, so that choosing a font reaches the commanders with the menu
// and item it came from.
constexpr MenuCommand kOMFontMenuCommand = kMenuItemSyntheticCommand;

class OMFontMenuMgr {
public:
    // The families are added after what the menu holds, each drawn in its own face when asked.
    OMFontMenuMgr(MenuRef fontMenu, bool setItemFonts);
};
