#include "platform/LMenuBar.h"

#include "platform/Bundles.h"
#include "platform/QtStrings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// Narrower than this, a bar of few menus looks like a stray fragment of a window.
constexpr int kNarrowestBar = 360;

// The window that holds the bar; closing it is the Quit command, which may be refused.
class MenuBarWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        const HICommand quit{0, static_cast<MenuCommand>(cmd_Quit), {}};
        ProcessHICommand(&quit);
    }
};

QString ProgramName()
{
    const CFTypeRef name = CFBundleGetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleName"));
    if (!name || CFGetTypeID(name) != CFStringGetTypeID())
        return {};
    return QStringFromCFString(static_cast<CFStringRef>(name));
}

} // namespace

LMenuBar::LMenuBar() = default;

LMenuBar::~LMenuBar()
{
    // The bar lets go of the menus before they go.
    mWindow.reset();
    for (MenuRef menu : mMenus)
        ReleaseMenu(menu);
}

void LMenuBar::InstallMenu(MenuRef menu)
{
    RetainMenu(menu);
    mMenus.push_back(menu);
    if (mBar)
        mBar->addMenu(GetMenuQMenu(menu));
}

void LMenuBar::Show()
{
    if (!mWindow)
        MakeWindow();
    mWindow->show();
}

void LMenuBar::MakeWindow()
{
    mWindow = std::make_unique<MenuBarWindow>();
    mWindow->setWindowTitle(ProgramName());
    mBar = new QMenuBar(mWindow.get());
    mBar->setNativeMenuBar(false);
    auto* layout = new QVBoxLayout(mWindow.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(mBar);
    for (MenuRef menu : mMenus)
        mBar->addMenu(GetMenuQMenu(menu));
    mWindow->resize(std::max(kNarrowestBar, mBar->sizeHint().width()), mBar->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mWindow->move(screen->availableGeometry().topLeft());
}

bool LMenuBar::FindKeyItem(const EventRecord& keyEvent, MenuRef& outMenu, MenuItemIndex& outIndex) const
{
    for (MenuRef menu : mMenus)
        if (IsMenuKeyEvent(menu, keyEvent, &outIndex)) {
            outMenu = menu;
            return true;
        }
    return false;
}

CommandT LMenuBar::FindKeyCommand(const EventRecord& keyEvent) const
{
    MenuRef menu = nullptr;
    MenuItemIndex index = 0;
    MenuCommand command = cmd_Nothing;
    if (FindKeyItem(keyEvent, menu, index))
        GetMenuItemCommandID(menu, index, &command);
    return static_cast<CommandT>(command);
}
