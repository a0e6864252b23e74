/*
 * Rebuilds a menu from a list of elements, marking the current one by comparing names, not
 * addresses.
 */
#include "Macintosh/script-window/OMElementMenu.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "carbon-wrappers/OMCMenu.h"

void FillElementMenu(MenuRef menu, const OBElement* current, const OBElementList& elements, ElementItems kind)
{
    const MenuCommand command = kind == ElementItems::Commands ? kMenuItemSyntheticCommand : 0;
    if (!menu)
        return;
    OMCMenu items(menu, false);
    items.DeleteItems(1, items.CountItems());
    if (elements.GetElements().empty()) {
        items.InsertItemText("None", 0, 0, 0);
        DisableMenuItem(menu, 1);
        return;
    }
    MenuItemIndex index = 0;
    for (const OBElement& element : elements.GetElements()) {
        // The item goes in after position index, while CheckMenuItem counts from 1. The first
        // element is inserted after 0, then checked as item 1.
        items.InsertItemText(element.GetDisplayName(), index, 0, command);
        ++index;
        CheckMenuItem(menu, index, current != nullptr && current->GetName() == element.GetName());
    }
}
