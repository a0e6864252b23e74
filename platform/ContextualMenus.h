// Menus popped up at the mouse: the user's choice is answered, not sent as a command, and the
// items keep the enabled and checked states they were given.
#pragma once

#include "platform/Events.h"
#include "platform/Menus.h"

#include <functional>

// The chosen item, 0 when the menu was dismissed. `globalWhere` is in global coordinates.
MenuItemIndex ContextualMenuSelect(MenuRef menu, Point globalWhere);

// Tests choose for the user: while a chooser is set, it answers in place of a shown menu.
using ContextualMenuChooser = std::function<MenuItemIndex(MenuRef)>;
void SetContextualMenuChooser(ContextualMenuChooser chooser);
