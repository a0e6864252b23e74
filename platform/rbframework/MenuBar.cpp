/*
 * Shows a tree of menu items as a Qt menu bar and routes clicks and keys back to the items'
 * Action. Opening a menu and pressing a key both run the enabling pass first, so that the enabled
 * states are current when items are shown or looked up.
 */
#include "platform/rbframework/MenuBar.h"

#include "platform/toolbox/QtStrings.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

void FillMenu(QMenu& menu, const MenuItem& from)
{
    // Clearing deletes the old actions with their connections, so refilling never makes one click
    // act twice.
    menu.clear();
    for (const std::unique_ptr<MenuItem>& item : from.Items()) {
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QString caption = FromRoman(item->Text());
        // The key is shown, never taken by Qt: key equivalents act through the enabling pass.
        if (item->KeyCombination() != 0)
            caption += '\t' + QKeySequence(item->KeyCombination()).toString(QKeySequence::NativeText);
        QAction* action = menu.addAction(caption);
        action->setEnabled(item->Enabled());
        // The action keeps this bare pointer, so the item must outlive it.
        MenuItem* chosen = item.get();
        QObject::connect(action, &QAction::triggered, [chosen] { chosen->Action(); });
    }
}

} // namespace

MenuBar::MenuBar() = default;

MenuBar::~MenuBar() = default;

void MenuBar::RunEnableMenuItems()
{
    // The reset comes first, so that what the handlers set stands.
    mRoot.ResetToAutoEnable();
    EnableMenuItems();
}

bool MenuBar::KeyEquivalent(int keyCombination)
{
    RunEnableMenuItems();
    MenuItem* item = mRoot.FindKey(keyCombination);
    if (item)
        item->Action();
    return item != nullptr;
}

QWidget* MenuBar::MakeBarWidget(QWidget* frame)
{
    auto* bar = new QMenuBar(frame);
    bar->setNativeMenuBar(false);
    for (const std::unique_ptr<MenuItem>& menuItem : mRoot.Items()) {
        QMenu* menu = bar->addMenu(FromRoman(menuItem->Text()));
        const MenuItem* from = menuItem.get();
        QObject::connect(menu, &QMenu::aboutToShow, [this, menu, from] {
            RunEnableMenuItems();
            FillMenu(*menu, *from);
        });
        FillMenu(*menu, *from);
    }
    return bar;
}
