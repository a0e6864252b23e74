/*
 * Pops up a Qt menu at a global point and turns the chosen action into an item number counted from
 * 1, unless a chooser is set, which then answers without any menu being shown.
 */
#include "platform/toolbox/ContextualMenus.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QSignalBlocker>

namespace {

ContextualMenuChooser& Chooser()
{
    static ContextualMenuChooser chooser;
    return chooser;
}

} // namespace

MenuItemIndex ContextualMenuSelect(MenuRef menu, Point globalWhere)
{
    if (!menu)
        return 0;
    if (Chooser())
        return Chooser()(menu);
    QMenu* qtMenu = GetMenuQMenu(menu);
    // Neither the status query before opening nor the command of a chosen item belongs here.
    const QSignalBlocker blocker(qtMenu);
    QAction* chosen = qtMenu->exec(QPoint(globalWhere.h, globalWhere.v));
    // The third action has index 2 and answers 3; a dismissed menu has -1 and answers 0.
    const auto index = chosen ? qtMenu->actions().indexOf(chosen) : -1;
    return static_cast<MenuItemIndex>(index + 1);
}

MenuItemIndex PopUpMenuSelect(MenuRef menu, Point globalWhere)
{
    if (!menu)
        return 0;
    if (Chooser()) {
        // No action is triggered when the chooser answers, so the item's command has to be sent
        // explicitly.
        const MenuItemIndex chosen = Chooser()(menu);
        if (chosen != 0)
            ChooseMenuItem(menu, chosen);
        return chosen;
    }
    QMenu* qtMenu = GetMenuQMenu(menu);
    QAction* chosen = qtMenu->exec(QPoint(globalWhere.h, globalWhere.v));
    return static_cast<MenuItemIndex>(chosen ? qtMenu->actions().indexOf(chosen) + 1 : 0);
}

void SetContextualMenuChooser(ContextualMenuChooser chooser)
{
    Chooser() = std::move(chooser);
}
