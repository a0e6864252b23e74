/*
 * Runs a Qt tool button as a control pane whose value is a menu item or a toggle state. A click
 * from the widget or from code goes through Click, which either pops up the menu or ends in
 * HotSpotResult, where a subclass can add its own action. The value is the shared state:
 * ValueChanged copies it to the widget and to the menu's check marks. The icon number and title
 * are kept apart from the widget and shown again by DescriptorChanged.
 */
#include "platform/framework/LBevelButton.h"

#include "platform/toolbox/Bundles.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <QIcon>
#include <QPoint>
#include <QToolButton>

#include <string>

namespace {

// Empty when the application's resources hold no such image.
QString IconPath(ResIDT iconID)
{
    // The number becomes the file name as decimal text, so 128 looks for "128". Results of Create
    // and Copy calls belong to this function, hence the releases.
    const CFStringRef name = CFStringCreateWithCString(nullptr, std::to_string(iconID).c_str(), kCFStringEncodingMacRoman);
    const CFURLRef url = CFBundleCopyResourceURL(CFBundleGetMainBundle(), name, CFSTR("xpm"), CFSTR("icons"));
    CFRelease(name);
    if (!url)
        return {};
    const CFStringRef path = CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle);
    const QString result = QStringFromCFString(path);
    CFRelease(path);
    CFRelease(url);
    return result;
}

} // namespace

LBevelButton::LBevelButton(LStream& stream)
    : LControlPane(stream),
      mToggles(stream.ReadString("behavior") == "toggle"),
      mIconID(static_cast<ResIDT>(stream.ReadCode("icon")))
{
    const auto menuID = static_cast<MenuID>(stream.ReadCode("menu"));
    // Number 0 leaves mMenu null, which is how Click knows a button without a menu.
    if (menuID == 0)
        return;
    mMenu = UReanimator::CreateMenu(menuID);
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
    // With a menu, HotSpotResult is not called; PopUpMenu broadcasts by itself, and only if
    // something was chosen.
    if (mMenu) {
        PopUpMenu();
        return;
    }
    // Any value other than 0 turns to 0. This comes before HotSpotResult, so that whoever hears
    // the click reads the new value.
    if (mToggles)
        TakeValue(GetValue() == 0 ? 1 : 0);
    HotSpotResult();
}

void LBevelButton::SetIconID(ResIDT iconID)
{
    if (iconID == mIconID)
        return;
    mIconID = iconID;
    ShowIcon();
}

void LBevelButton::ShowIcon()
{
    // Without a widget there is nothing to draw on yet; mIconID keeps the number for a later call.
    auto* button = static_cast<QToolButton*>(GetWidget());
    if (!button)
        return;
    const QString path = mIconID != 0 ? IconPath(mIconID) : QString();
    // A missing image falls back to the title instead of leaving a blank button.
    button->setIcon(path.isEmpty() ? QIcon() : QIcon(path));
    button->setToolButtonStyle(path.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

void LBevelButton::PopUpMenu()
{
    QWidget* widget = GetWidget();
    // The widget's bottom left corner on the screen. Point takes the vertical coordinate first: a
    // button at (100, 50) that is 20 high gives Point{70, 100}.
    const QPoint below = widget ? widget->mapToGlobal(QPoint(0, widget->height())) : QPoint();
    const MenuItemIndex chosen = ContextualMenuSelect(mMenu, Point{static_cast<SInt16>(below.y()), static_cast<SInt16>(below.x())});
    // 0 means the menu was dismissed: the value stays and nothing is broadcast.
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
    button->setCheckable(mToggles);
    // Qt emits clicked for the user's clicks but not for setChecked, so ValueChanged can set the
    // state without causing another click.
    QObject::connect(button.get(), &QToolButton::clicked, [this] { Click(); });
    return button;
}

void LBevelButton::ValueChanged()
{
    if (auto* button = static_cast<QToolButton*>(GetWidget()); button && mToggles)
        button->setChecked(GetValue() != 0);
    // Visits all items so that the old check goes as the new one comes: with value 3, item 3 is
    // checked and the others are cleared.
    for (MenuItemIndex item = 1; item <= CountMenuItems(mMenu); ++item)
        CheckMenuItem(mMenu, item, item == GetValue());
}

void LBevelButton::DescriptorChanged()
{
    if (auto* button = static_cast<QToolButton*>(GetWidget()))
        button->setText(FromRoman(GetDescriptor()));
    ShowIcon();
}

LCmdBevelButton::LCmdBevelButton(LStream& stream) : LBevelButton(stream), mCommand(stream.ReadCode("command")) {}

void LCmdBevelButton::HotSpotResult()
{
    // Listeners hear the click first; the target is looked up afterwards, so a target they switch
    // to gets the command.
    LBevelButton::HotSpotResult();
    if (LCommander* target = LCommander::GetTarget(); target && mCommand != cmd_Nothing)
        target->ProcessCommand(mCommand);
}
