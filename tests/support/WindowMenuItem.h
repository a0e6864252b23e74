// The item of a window's own menu bar, its menu's status asked as when the menu opens.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>

// Null when the window, its menu bar, the menu or the item is missing.
inline QAction* WindowMenuItem(QWidget* window, const QString& menuTitle, const QString& itemText)
{
    const auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar)
        return nullptr;
    for (QAction* menuAction : bar->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu || menu->title() != menuTitle)
            continue;
        emit menu->aboutToShow();
        for (QAction* item : menu->actions())
            if (item->text() == itemText)
                return item;
    }
    return nullptr;
}
