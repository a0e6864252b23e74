/*
 * Builds toolbox menus on top of QMenu: a menu is a counted OpaqueMenuRef that owns one QMenu, and
 * its items are that QMenu's actions, numbered from 1, with index 0 standing for the title in some
 * calls. What Qt has no place for (mark, style, key equivalent, literal text) is kept as dynamic
 * properties on the action, and the command as its data. Opening a menu runs its focus action,
 * rebuilds any window list, runs the opening action and then refreshes item status. A click goes
 * through ChooseMenuItem to ProcessHICommand, while typed keys are matched separately by
 * IsMenuKeyEvent.
 */
#include "platform/toolbox/Menus.h"

#include "platform/framework/LCommander.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/QtStrings.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QObject>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct OpaqueMenuRef {
    OpaqueMenuRef()
    {
        // The order matters: focus is set before anything asks for status, and the status pass
        // comes last so that it also covers items the opening action has just added or changed.
        QObject::connect(menu.get(), &QMenu::aboutToShow, [this] {
            Focus();
            if (listsWindows)
                ListWindows(this);
            if (opening)
                opening();
            UpdateMenuItemStatus(this);
        });
        QObject::connect(menu.get(), &QMenu::triggered, [this](QAction* action) {
            // Qt reports a submenu's items here too; they belong to the submenu.
            if (!menu->actions().contains(action))
                return;
            // The check mark belongs to the command's status, not to Qt's toggling on a click.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            // Window items carry their window as a property and have no command, so they end here
            // and never reach ChooseMenuItem.
            if (const QVariant window = action->property(kWindowProperty); window.isValid())
                return BringForward(static_cast<WindowRef>(window.value<void*>()));
            Focus();
            // Qt counts actions from 0 and the toolbox from 1, so the first action is chosen as
            // item 1.
            ChooseMenuItem(this, static_cast<MenuItemIndex>(menu->actions().indexOf(action) + 1));
        });
    }

    ~OpaqueMenuRef()
    {
        // The items go before the submenus they open.
        menu.reset();
        // Gives back the reference that SetMenuItemHierarchicalMenu took for each submenu; one
        // still retained elsewhere lives on.
        for (MenuRef submenu : submenus)
            ReleaseMenu(submenu);
    }
    OpaqueMenuRef(const OpaqueMenuRef&) = delete;
    OpaqueMenuRef& operator=(const OpaqueMenuRef&) = delete;

    // Runs the nearest focus action: the menu's own, else that of the closest ancestor that has
    // one. Nothing happens if none of them has.
    void Focus() const
    {
        if (focus)
            focus();
        else if (parent)
            parent->Focus();
    }

    // A new menu starts with one reference, which belongs to whoever called CreateNewMenu.
    int retainCount = 1;
    MenuID id = 0;
    // Not retained: the parent already holds a reference to the submenu, and counting both ways
    // would keep both alive for good.
    const OpaqueMenuRef* parent = nullptr;
    // One reference is held for each entry until this menu is destroyed.
    std::vector<MenuRef> submenus;
    std::function<void()> focus;
    std::function<void()> opening;
    // The open windows follow the menu's own items.
    bool listsWindows = false;
    std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();

private:
    static constexpr const char* kWindowProperty = "window";

    // A hidden window is left out unless it is collapsed, so that a minimised window can still be
    // brought back from the menu.
    static bool IsListed(WindowRef window)
    {
        // Starts at 0 so that a window whose attributes are not filled in counts as not listed.
        WindowAttributes attributes = 0;
        GetWindowAttributes(window, &attributes);
        return (attributes & kWindowInWindowMenuAttribute) && (IsWindowVisible(window) || IsWindowCollapsed(window));
    }

    // The items of the windows, front first, the front one checked, in place of those of the last opening.
    static void ListWindows(OpaqueMenuRef* self)
    {
        // actions() returns a list by value, so removing items from the menu does not disturb the
        // loop.
        for (QAction* action : self->menu->actions())
            if (action->property(kWindowProperty).isValid()) {
                self->menu->removeAction(action);
                // removeAction only detaches the action, so it has to be deleted as well.
                delete action;
            }
        bool front = true;
        for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window)) {
            if (!IsListed(window))
                continue;
            CFStringRef title = nullptr;
            CopyWindowTitleAsCFString(window, &title);
            auto* action = new QAction(QStringFromCFString(title), self->menu.get());
            // The title is a copy owned by the caller; the action has its own QString by now.
            CFRelease(title);
            action->setProperty(kWindowProperty, QVariant::fromValue<void*>(window));
            action->setCheckable(true);
            // Only the first listed window gets the check. With an unlisted palette in front of
            // two listed documents, the front document is the one checked.
            action->setChecked(std::exchange(front, false));
            self->menu->addAction(action);
        }
    }

    // Nothing for a window that went while the menu was open.
    static void BringForward(WindowRef chosen)
    {
        // The chosen pointer is only compared, never used, until it is found among the windows
        // that still exist.
        for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window))
            if (window == chosen) {
                CollapseWindow(window, false);
                SelectWindow(window);
                return;
            }
    }
};

namespace {

constexpr const char* kMarkProperty = "ombrelMark";
// Remembers whether the text was escaped on the way in, so that reading or replacing it later
// treats "&" the same way.
constexpr const char* kLiteralProperty = "ombrelLiteral";

// Qt reads "&" as the mark of a shortcut letter; a literal text doubles it.
QString ShownText(QString text, bool literal)
{
    return literal ? text.replace('&', "&&") : text;
}

// The item at a 1-based index: in a menu of three, 1 gives actions[0], while 0 and 4 give null.
// Callers rely on null for both a null menu and an index out of range.
QAction* ItemAt(MenuRef menu, MenuItemIndex index)
{
    if (!menu || index < 1)
        return nullptr;
    const auto actions = menu->menu->actions();
    return index <= actions.size() ? actions[index - 1] : nullptr;
}

// Index 0 means the menu itself, whose title is the QMenu's own menuAction; this lets a whole menu
// be enabled or disabled like an item.
QAction* ItemOrTitleAt(MenuRef menu, MenuItemIndex index)
{
    if (menu && index == 0)
        return menu->menu->menuAction();
    return ItemAt(menu, index);
}

} // namespace

OSStatus CreateNewMenu(MenuID id, MenuAttributes, MenuRef* outMenu)
{
    if (!outMenu)
        return paramErr;
    *outMenu = new OpaqueMenuRef;
    (*outMenu)->id = id;
    return noErr;
}

MenuID GetMenuID(MenuRef menu)
{
    return menu ? menu->id : 0;
}

void RetainMenu(MenuRef menu)
{
    if (menu)
        ++menu->retainCount;
}

// The last release deletes the menu, which in turn releases its submenus.
void ReleaseMenu(MenuRef menu)
{
    if (menu && --menu->retainCount == 0)
        delete menu;
}

QMenu* GetMenuQMenu(MenuRef menu)
{
    return menu ? menu->menu.get() : nullptr;
}

void SetMenuListsWindows(MenuRef menu)
{
    if (menu)
        menu->listsWindows = true;
}

void SetMenuFocusAction(MenuRef menu, std::function<void()> action)
{
    if (menu)
        menu->focus = std::move(action);
}

void SetMenuOpeningAction(MenuRef menu, std::function<void()> action)
{
    if (menu)
        menu->opening = std::move(action);
}

OSStatus SetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex index, MenuRef submenu)
{
    QAction* action = ItemAt(menu, index);
    // A menu may not be its own submenu: it would retain itself and never go, and FindMenuWithID
    // would recurse without end.
    if (!action || !submenu || submenu == menu)
        return paramErr;
    // The menu takes its own reference, so the caller may release the submenu afterwards.
    // QAction::setMenu takes no ownership.
    RetainMenu(submenu);
    menu->submenus.push_back(submenu);
    submenu->parent = menu;
    action->setMenu(submenu->menu.get());
    return noErr;
}

MenuRef GetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex index)
{
    QAction* action = ItemAt(menu, index);
    if (!action || !action->menu())
        return nullptr;
    // Qt knows only the QMenu, so the MenuRef is found by comparing it with those of the retained
    // submenus.
    for (MenuRef submenu : menu->submenus)
        if (submenu->menu.get() == action->menu())
            return submenu;
    return nullptr;
}

// Searches depth first, starting with the menu itself, so the first match in that order wins when
// IDs repeat. A null menu answers null.
MenuRef FindMenuWithID(MenuRef menu, MenuID id)
{
    if (!menu || menu->id == id)
        return menu;
    for (MenuRef submenu : menu->submenus)
        if (MenuRef found = FindMenuWithID(submenu, id))
            return found;
    return nullptr;
}

OSStatus SetMenuTitleWithCFString(MenuRef menu, CFStringRef title)
{
    if (!menu || !title)
        return paramErr;
    menu->menu->setTitle(QStringFromCFString(title));
    return noErr;
}

UInt16 CountMenuItems(MenuRef menu)
{
    return menu ? static_cast<UInt16>(menu->menu->actions().size()) : 0;
}

OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex after, MenuItemAttributes attributes,
                                        MenuCommand command)
{
    if (!menu || !text)
        return paramErr;
    // A separator keeps no title: styles draw a separator's title beside its line.
    const bool separator = (attributes & kMenuItemAttrSeparator) != 0;
    const bool literal = (attributes & kMenuItemAttrIgnoreMeta) != 0;
    auto* action = new QAction(separator ? QString() : ShownText(QStringFromCFString(text), literal), menu->menu.get());
    action->setProperty(kLiteralProperty, literal);
    action->setData(QVariant::fromValue<uint>(command));
    action->setSeparator(separator);
    // The new item goes before the one that follows "after". In a menu of three, after 0 inserts
    // before item 1, after 1 before item 2, and after 3 finds no item 4, so the null makes Qt
    // append.
    QAction* before = ItemAt(menu, static_cast<MenuItemIndex>(after + 1));
    menu->menu->insertAction(before, action);
    return noErr;
}

OSStatus DeleteMenuItems(MenuRef menu, MenuItemIndex first, UInt32 count)
{
    if (!menu)
        return paramErr;
    for (UInt32 i = 0; i < count; ++i) {
        // The same index is used each time because later items move up. Deleting 3 from item 2 of
        // a three-item menu removes items 2 and 3, then answers paramErr with those two already
        // gone.
        QAction* action = ItemAt(menu, first);
        if (!action)
            return paramErr;
        menu->menu->removeAction(action);
        delete action;
    }
    return noErr;
}

// An item without data, such as one for a window, answers command 0 with noErr.
OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex index, MenuCommand* outCommand)
{
    QAction* action = ItemAt(menu, index);
    if (!action || !outCommand)
        return paramErr;
    *outCommand = action->data().toUInt();
    return noErr;
}

OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex index, CFStringRef* outText)
{
    QAction* action = ItemAt(menu, index);
    if (!action || !outText)
        return paramErr;
    QString shown = action->text();
    // Undoes the doubling of ShownText, so a literal "A && B" comes back as "A & B". Other texts
    // keep their shortcut marks.
    if (action->property(kLiteralProperty).toBool())
        shown.replace("&&", "&");
    *outText = CFStringCreateWithQString(shown);
    return noErr;
}

OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex index, CFStringRef text)
{
    QAction* action = ItemAt(menu, index);
    if (!action || !text)
        return paramErr;
    action->setText(ShownText(QStringFromCFString(text), action->property(kLiteralProperty).toBool()));
    return noErr;
}

void EnableMenuItem(MenuRef menu, MenuItemIndex index)
{
    if (QAction* action = ItemOrTitleAt(menu, index))
        action->setEnabled(true);
}

void DisableMenuItem(MenuRef menu, MenuItemIndex index)
{
    if (QAction* action = ItemOrTitleAt(menu, index))
        action->setEnabled(false);
}

bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex index)
{
    QAction* action = ItemOrTitleAt(menu, index);
    return action && action->isEnabled();
}

void CheckMenuItem(MenuRef menu, MenuItemIndex index, bool checked)
{
    SetItemMark(menu, index, checked ? checkMark : noMark);
}

void SetItemMark(MenuRef menu, MenuItemIndex index, UInt16 mark)
{
    // A mark or nothing, as the system's menus show: an unchecked item shows no empty box.
    if (QAction* action = ItemAt(menu, index)) {
        action->setCheckable(mark != noMark);
        action->setChecked(mark != noMark);
        action->setProperty(kMarkProperty, mark);
    }
}

UInt16 GetItemMark(MenuRef menu, MenuItemIndex index)
{
    QAction* action = ItemAt(menu, index);
    if (!action || !action->isChecked())
        return noMark;
    // Qt may check a checkable item on its own; that is the check mark.
    const QVariant mark = action->property(kMarkProperty);
    // An item that is checked but has no mark recorded, or has noMark, answers checkMark; any
    // other recorded mark is returned as it was set.
    return mark.isValid() && mark.toUInt() != noMark ? static_cast<UInt16>(mark.toUInt()) : checkMark;
}

bool IsMenuItemChecked(MenuRef menu, MenuItemIndex index)
{
    QAction* action = ItemAt(menu, index);
    return action && action->isChecked();
}

namespace {

const char* const kItemStyleProperty = "macItemStyle";

} // namespace

// The style is only recorded for GetItemStyle; the action's font is left alone here.
OSStatus SetItemStyle(MenuRef menu, MenuItemIndex index, UInt8 style)
{
    QAction* action = ItemAt(menu, index);
    if (!action)
        return paramErr;
    action->setProperty(kItemStyleProperty, QVariant::fromValue<uint>(style));
    return noErr;
}

UInt8 GetItemStyle(MenuRef menu, MenuItemIndex index)
{
    const QAction* action = ItemAt(menu, index);
    // An item whose style was never set has no property, which reads as 0.
    return action ? static_cast<UInt8>(action->property(kItemStyleProperty).toUInt()) : kMenuItemStylePlain;
}

OSStatus SetMenuItemImage(MenuRef menu, MenuItemIndex index, CGImageRef image)
{
    QAction* action = ItemAt(menu, index);
    if (!action)
        return paramErr;
    // A null image clears the icon.
    action->setIcon(image ? QIcon(QPixmap::fromImage(CGImageGetQImage(image))) : QIcon());
    return noErr;
}

namespace {

// The key an item answers to: a Mac key code when virtualKey is set, a character otherwise. Key 0
// means no equivalent in either case.
struct KeyEquivalent {
    bool virtualKey = false;
    UInt16 key = 0;
    UInt8 modifiers = kMenuNoModifiers;
};

const char* const kKeyEquivalentProperty = "macKeyEquivalent";

KeyEquivalent KeyEquivalentOf(const QAction& action)
{
    // An item without the property yields a default KeyEquivalent, whose key 0 matches nothing.
    return action.property(kKeyEquivalentProperty).value<KeyEquivalent>();
}

// Command is implied unless the menu modifiers rule it out: kMenuShiftModifier alone becomes
// cmdKey and shiftKey together.
EventModifiers EventModifiersOf(UInt8 menuModifiers)
{
    EventModifiers modifiers = (menuModifiers & kMenuNoCommandModifier) ? 0 : cmdKey;
    if (menuModifiers & kMenuShiftModifier)
        modifiers |= shiftKey;
    if (menuModifiers & kMenuOptionModifier)
        modifiers |= optionKey;
    if (menuModifiers & kMenuControlModifier)
        modifiers |= controlKey;
    return modifiers;
}

// Shown beside the item only: typed keys reach the menus through IsMenuKeyEvent, not Qt's shortcuts.
void ShowKeyEquivalent(QAction& action, const KeyEquivalent& equivalent)
{
    // Qt's codes for letters are the capitals, hence the upper case: "s" with no extra modifiers
    // becomes Qt::Key_S with Qt::CTRL.
    const std::optional<int> qtKey = equivalent.virtualKey ? QtKeyForMacKeyCode(equivalent.key)
                                                           : std::optional<int>(QChar::toUpper(char32_t(equivalent.key)));
    // A key code with no Qt counterpart shows nothing beside the item, yet Matches still compares
    // it with typed keys.
    if (!qtKey || equivalent.key == 0) {
        action.setShortcut({});
        return;
    }
    const EventModifiers modifiers = EventModifiersOf(equivalent.modifiers);
    int combination = *qtKey;
    if (modifiers & cmdKey)
        combination |= Qt::CTRL;
    if (modifiers & shiftKey)
        combination |= Qt::SHIFT;
    if (modifiers & optionKey)
        combination |= Qt::ALT;
    // Command has taken Qt::CTRL, so the Control key is shown as Qt::META.
    if (modifiers & controlKey)
        combination |= Qt::META;
    action.setShortcut(QKeySequence(combination));
    action.setShortcutContext(Qt::WidgetShortcut);
}

// Reads the stored equivalent, lets the caller change part of it, then stores and shows the
// result. Key and modifiers can thus be set in either order without one wiping out the other.
OSStatus ChangeKeyEquivalent(MenuRef menu, MenuItemIndex index, const std::function<void(KeyEquivalent&)>& change)
{
    QAction* action = ItemAt(menu, index);
    if (!action)
        return paramErr;
    KeyEquivalent equivalent = KeyEquivalentOf(*action);
    change(equivalent);
    action->setProperty(kKeyEquivalentProperty, QVariant::fromValue(equivalent));
    ShowKeyEquivalent(*action, equivalent);
    return noErr;
}

bool Matches(const KeyEquivalent& equivalent, const EventRecord& event)
{
    constexpr EventModifiers kRelevant = cmdKey | shiftKey | optionKey | controlKey;
    // The four modifiers must match exactly, so Command-Shift-S does not choose an item set to
    // Command-S; other modifier bits, such as caps lock, are ignored.
    if (equivalent.key == 0 || (event.modifiers & kRelevant) != EventModifiersOf(equivalent.modifiers))
        return false;
    if (equivalent.virtualKey)
        return GetEventKeyCode(event) == equivalent.key;
    // Case is ignored because Shift is already settled by the modifiers: "S" typed with Shift
    // still matches a key given as "s".
    return std::tolower(GetEventCharacter(event)) == std::tolower(equivalent.key);
}

} // namespace

OSStatus SetMenuItemCommandKey(MenuRef menu, MenuItemIndex index, bool virtualKey, UInt16 key)
{
    return ChangeKeyEquivalent(menu, index, [&](KeyEquivalent& equivalent) {
        equivalent.virtualKey = virtualKey;
        equivalent.key = key;
    });
}

OSStatus SetMenuItemModifiers(MenuRef menu, MenuItemIndex index, UInt8 modifiers)
{
    return ChangeKeyEquivalent(menu, index, [&](KeyEquivalent& equivalent) { equivalent.modifiers = modifiers; });
}

OSStatus GetMenuItemCommandKey(MenuRef menu, MenuItemIndex index, bool* outVirtualKey, UInt16* outKey)
{
    const QAction* action = ItemAt(menu, index);
    if (!action || !outVirtualKey || !outKey)
        return paramErr;
    const KeyEquivalent equivalent = KeyEquivalentOf(*action);
    *outVirtualKey = equivalent.virtualKey;
    *outKey = equivalent.key;
    return noErr;
}

OSStatus GetMenuItemModifiers(MenuRef menu, MenuItemIndex index, UInt8* outModifiers)
{
    const QAction* action = ItemAt(menu, index);
    if (!action || !outModifiers)
        return paramErr;
    *outModifiers = KeyEquivalentOf(*action).modifiers;
    return noErr;
}

// Looks through this menu's own items, not its submenus, and takes the first match whether or not
// the item is enabled. Repeats of a held key count too. outIndex may be null and is left untouched
// when nothing matches.
bool IsMenuKeyEvent(MenuRef menu, const EventRecord& event, MenuItemIndex* outIndex)
{
    if (event.what != keyDown && event.what != autoKey)
        return false;
    for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index)
        if (Matches(KeyEquivalentOf(*ItemAt(menu, index)), event)) {
            if (outIndex)
                *outIndex = index;
            return true;
        }
    return false;
}

// Sends the item's command together with its menu and index, so a handler can tell which item it
// came from. The result is that of ProcessHICommand, or paramErr when there is no such item.
OSStatus ChooseMenuItem(MenuRef menu, MenuItemIndex index)
{
    MenuCommand command = 0;
    if (GetMenuItemCommandID(menu, index, &command) != noErr)
        return paramErr;
    const HICommand hiCommand{kHICommandFromMenu, command, {menu, index}};
    return ProcessHICommand(&hiCommand);
}

void UpdateMenuItemStatus(MenuRef menu)
{
    for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index) {
        MenuCommand command = 0;
        // Items with command 0, the window items among them, have no status to ask for and keep
        // their state.
        if (GetMenuItemCommandID(menu, index, &command) == noErr && command != 0)
            UpdateCommandStatus(menu, index, command);
    }
}

void UpdateMenuTitleStatus(MenuRef menu)
{
    // Index 0 addresses the title, as in ItemOrTitleAt. A null menu has ID 0 and is skipped here.
    if (GetMenuID(menu) > 0)
        UpdateCommandStatus(menu, 0, kMenuItemSyntheticCommand);
}

OSStatus SetMenuItemFontFamily(MenuRef menu, MenuItemIndex index, const char* family)
{
    QAction* action = ItemAt(menu, index);
    if (!action || !family)
        return paramErr;
    // Starts from the item's current font so that only the family changes, not its size or weight.
    QFont font = action->font();
    font.setFamily(QString::fromUtf8(family));
    action->setFont(font);
    return noErr;
}
