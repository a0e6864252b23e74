/*
 * A button that either pops up a menu or acts as a plain push button, depending on the menu number
 * in its stream. With a menu, the control's value is the number of the chosen item, and a choice
 * is stored and then broadcast. Without one, a click goes to HotSpotResult, which the command
 * variant extends to send its command to the current target.
 */
#include "platform/LBevelButton.h"

#include "platform/ContextualMenus.h"
#include "platform/QtStrings.h"
#include "platform/UReanimator.h"
#include "platform/URegistrar.h"

#include <QPoint>
#include <QToolButton>

LBevelButton::LBevelButton(LStream& stream) : LControlPane(stream)
{
    const auto menuID = static_cast<MenuID>(stream.ReadCode("menu"));
    if (menuID == 0)
        return;
    mMenu = UReanimator::CreateMenu(menuID);
    // When no stored menu can be made for this number, the button still gets a menu of its own
    // with that number, to be filled later.
    if (!mMenu)
        CreateNewMenu(menuID, 0, &mMenu);
    SetCurrentMenuItem(GetValue());
}

LBevelButton::~LBevelButton()
{
    ReleaseMenu(mMenu);
}

void LBevelButton::SetCurrentMenuItem(SInt32 item)
{
    ShowValue(item);
}

void LBevelButton::Click()
{
    if (mMenu)
        PopUpMenu();
    else
        HotSpotResult();
}

void LBevelButton::PopUpMenu()
{
    QWidget* widget = GetWidget();
    const QPoint below = widget ? widget->mapToGlobal(QPoint(0, widget->height())) : QPoint();
    // Point takes the vertical coordinate first: a button 20 high whose top left corner is at x
    // 200, y 100 on screen gives {120, 200}, its lower left corner. Zero means no choice, so value
    // and listeners are left alone.
    const MenuItemIndex chosen = ContextualMenuSelect(mMenu, Point{static_cast<SInt16>(below.y()), static_cast<SInt16>(below.x())});
    if (chosen == 0)
        return;
    SetCurrentMenuItem(chosen);
    BroadcastValueMessage();
}

std::unique_ptr<QWidget> LBevelButton::MakeWidget()
{
    auto button = std::make_unique<QToolButton>();
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The lambda holds this pane's plain address, so the widget must not deliver clicks after the
    // pane is gone.
    QObject::connect(button.get(), &QToolButton::clicked, [this] { Click(); });
    return button;
}

void LBevelButton::ValueChanged()
{
    // Items count from 1, so a value of 2 in a menu of three checks the second and unchecks the
    // others, and 0 leaves none checked.
    for (MenuItemIndex item = 1; item <= CountMenuItems(mMenu); ++item)
        CheckMenuItem(mMenu, item, item == GetValue());
}

void LBevelButton::DescriptorChanged()
{
    if (auto* button = static_cast<QToolButton*>(GetWidget()))
        button->setText(FromRoman(GetDescriptor()));
}

LCmdBevelButton::LCmdBevelButton(LStream& stream) : LBevelButton(stream), mCommand(stream.ReadCode("command")) {}

void LCmdBevelButton::HotSpotResult()
{
    LBevelButton::HotSpotResult();
    if (LCommander* target = LCommander::GetTarget(); target && mCommand != cmd_Nothing)
        target->ProcessCommand(mCommand);
}
