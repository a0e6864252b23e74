// Menus popped up at the mouse: a contextual menu answers the user's choice without sending its
// command, and its items keep the enabled and checked states they were given.
#pragma once

#include "platform/toolbox/Events.h"
#include "platform/toolbox/Menus.h"

#include <functional>

// The chosen item, 0 when the menu was dismissed. `globalWhere` is in global coordinates.
MenuItemIndex ContextualMenuSelect(MenuRef menu, Point globalWhere);

// A pop-up menu whose top-left is at `globalWhere`: the chosen item's command goes to the command
// chain as a menu choice does. Answers the chosen item, 0 when the menu was dismissed.
MenuItemIndex PopUpMenuSelect(MenuRef menu, Point globalWhere);

// Tests choose for the user: while a chooser is set, it answers in place of a shown menu.
using ContextualMenuChooser = std::function<MenuItemIndex(MenuRef)>;
void SetContextualMenuChooser(ContextualMenuChooser chooser);
