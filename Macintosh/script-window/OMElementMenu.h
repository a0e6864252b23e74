// The menus that list a script's elements: the menu bar's element menu and the element pop-up of a script panel.
#pragma once

#include "platform/toolbox/Menus.h"

class OBElement;
class OBElementList;

// The menu bar's items are commands of their menu and place; a pop-up's items only choose its value.
enum class ElementItems : bool { Values, Commands };

// Replaces the menu's items by the elements' display names in list order, checking the current one (none for
// null); an empty list leaves the one disabled item "None". Nothing for a null menu.
void FillElementMenu(MenuRef menu, const OBElement* current, const OBElementList& elements,
                     ElementItems items = ElementItems::Values);
