/*
 * Gets its implementation from the installed factory once, at construction, and passes each pop-up
 * to it. Lists of strings become items whose commands lead back to the string chosen.
 */
#include "Core/Common/base/OBContextMenu.h"

OBContextMenu::OBContextMenu()
{
    OBContextMenuFactory* factory = OBContextMenuFactory::Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBContextMenu");
    mImp = factory->CreateContextMenu(0);
}

OBContextMenuItem OBContextMenu::PopUp(const std::vector<OBContextMenuItem>& items, const OBGenericPoint<int>& where)
{
    return mImp->PopUpItems(where, items);
}

std::vector<OBContextMenuItem> OBContextMenu::ItemsFromStrings(const std::vector<std::string>& strings,
                                                               const boost::dynamic_bitset<>& checked)
{
    // Equal sizes keep marks[index] in range below.
    const boost::dynamic_bitset<> marks = checked.size() == strings.size() ? checked : boost::dynamic_bitset<>(strings.size());
    std::vector<OBContextMenuItem> items;
    // The third string, index 2, gets command -4, so the index is -2 minus the command; 0 stays
    // free for nothing chosen.
    for (std::size_t index = 0; index < strings.size(); ++index)
        items.emplace_back(strings[index], -2 - static_cast<int>(index), true, marks[index]);
    return items;
}
