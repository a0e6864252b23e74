/*
 * Offers toolbars and their items in the toolbox's manner on top of a QToolBar. Given a list of
 * identifiers, a toolbar asks its event target for each item and falls back on the system's own.
 * Its item list is what counts: ShowItems brings the QToolBar, once there is one, into line with
 * it, and ShowItem copies an item's label, help text, image and enabled state to its action. A
 * click returns through HIToolbarItemPerformAction, first to the item's handlers, then to its
 * command. A toolbar owns the items on it and destroys them when they leave.
 */
#include "platform/toolbox/Toolbars.h"

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/Bundles.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/QtStrings.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSizePolicy>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>

#include <algorithm>
#include <memory>
#include <vector>

// Holds a count of its texts, image and menu, given back in the destructor. The toolbar pointer is
// set when the item is put on a toolbar, and from then on HIToolbarItemRelease leaves the item
// alone.
struct OpaqueHIToolbarItem {
    CFStringRef identifier;
    EventTargetRef target = CreateEventTarget(nullptr);
    HIToolbarRef toolbar = nullptr;
    CFStringRef label = nullptr;
    CFStringRef helpText = nullptr;
    CGImageRef image = nullptr;
    MenuCommand command = 0;
    OptionBits attributes = 0;
    MenuRef menu = nullptr;
    ControlRef view = nullptr;
    // Set once the handlers were asked for a view, so that an item without one is not asked again.
    bool viewAsked = false;
    // The system's separator and spaces show as a line or a gap rather than a button.
    enum class Look { Button, Separator, Space, FlexibleSpace } look = Look::Button;
    // The action is a child of the QToolBar and can go with it; the pointer then turns null.
    QPointer<QAction> action{};

    ~OpaqueHIToolbarItem()
    {
        for (CFTypeRef text : {CFTypeRef(identifier), CFTypeRef(label), CFTypeRef(helpText)})
            if (text)
                CFRelease(text);
        CGImageRelease(image);
        if (menu)
            ReleaseMenu(menu);
        DisposeEventTarget(target);
    }
};

// Counted, starting with the creator's own reference. The QToolBar stays null until
// HIToolbarGetQToolBar first asks for it, and the toolbar can be filled and changed before that.
struct OpaqueHIToolbar {
    CFStringRef identifier;
    OptionBits attributes;
    EventTargetRef target = CreateEventTarget(nullptr);
    std::vector<HIToolbarItemRef> items{};
    HIToolbarDisplaySize displaySize = kHIToolbarDisplaySizeNormal;
    int count = 1;
    std::unique_ptr<QToolBar> toolBar{};
};

namespace {

constexpr int kSpaceWidth = 16;

// The caller releases the event, either itself or through SendAndRelease.
EventRef NewEvent(OSType eventClass, UInt32 kind)
{
    EventRef event = nullptr;
    CreateEvent(nullptr, eventClass, kind, 0, 0, &event);
    return event;
}

// Sends the event and releases it; answers the handlers' status.
OSStatus SendAndRelease(EventRef event, EventTargetRef target)
{
    const OSStatus status = SendEventToEventTarget(event, target);
    ReleaseEvent(event);
    return status;
}

// The toolbar's handlers hear of the item, not the item's own; the item must still be alive while
// they run.
void AnnounceItem(HIToolbarRef toolbar, UInt32 kind, HIToolbarItemRef item)
{
    EventRef event = NewEvent(kEventClassToolbar, kind);
    SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof item, &item);
    SendAndRelease(event, toolbar->target);
}

// The item is told it goes before it does, so that what made its view disposes of it first.
void DestroyItem(HIToolbarItemRef item)
{
    SendAndRelease(NewEvent(kEventClassHIObject, kEventHIObjectDestruct), item->target);
    // A QWidgetAction owns its default widget, so an item's view or gap goes with the action. The
    // action must go before the item, because its click handler holds a plain pointer to the item.
    delete item->action;
    delete item;
}

void ShowItem(HIToolbarItemRef item)
{
    // Before the item has an action there is nothing to update. The setters just store their
    // values then, and ShowItems calls here once the action is made.
    QAction* action = item->action;
    if (!action || item->look != OpaqueHIToolbarItem::Look::Button)
        return;
    action->setText(item->label ? QStringFromCFString(item->label) : QString());
    // Without a help text the label serves as the tool tip.
    action->setToolTip(item->helpText ? QStringFromCFString(item->helpText) : action->text());
    action->setIcon(item->image ? QIcon(QPixmap::fromImage(CGImageGetQImage(item->image))) : QIcon());
    action->setEnabled(!(item->attributes & kHIToolbarItemDisabled));
}

// The view takes the size its handlers ask for.
void SizeView(ControlRef view)
{
    EventRef event = NewEvent(kEventClassControl, kEventControlGetSizeConstraints);
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof view, &view);
    HISize minimum{0, 0};
    // The minimum becomes a fixed size, with fractions cut off: 120.5 by 32 gives 120 by 32. When
    // no handler answers, the view keeps the size it has.
    if (SendEventToEventTarget(event, GetControlEventTarget(view)) == noErr &&
        GetEventParameter(event, kEventParamMinimumSize, typeHISize, nullptr, sizeof minimum, nullptr, &minimum) == noErr)
        view->setFixedSize(static_cast<int>(minimum.width), static_cast<int>(minimum.height));
    ReleaseEvent(event);
}

// The handlers adapt the view to the display size first; only then is it asked for its
// measurements, which may have changed with it.
void ConfigureViewForSize(ControlRef view, HIToolbarDisplaySize size)
{
    EventRef event = NewEvent(kEventClassToolbarItemView, kEventToolbarItemViewConfigForSize);
    SetEventParameter(event, kEventParamToolbarDisplaySize, typeToolbarDisplaySize, sizeof size, &size);
    SendAndRelease(event, GetControlEventTarget(view));
    SizeView(view);
}

QAction* MakeGap(QToolBar& toolBar, bool flexible)
{
    auto* gap = new QWidget;
    // A flexible gap takes up whatever width is left over, pushing later items to the far end; the
    // plain one keeps its fixed width.
    if (flexible)
        gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        gap->setFixedWidth(kSpaceWidth);
    auto* action = new QWidgetAction(&toolBar);
    action->setDefaultWidget(gap);
    return action;
}

// The look decides first, then a view supplied by the item's handlers; what remains becomes an
// ordinary button. Each action is a child of the QToolBar.
QAction* MakeAction(HIToolbarItemRef item, QToolBar& toolBar)
{
    using Look = OpaqueHIToolbarItem::Look;
    if (item->look == Look::Separator) {
        auto* action = new QAction(&toolBar);
        action->setSeparator(true);
        return action;
    }
    if (item->look == Look::Space || item->look == Look::FlexibleSpace)
        return MakeGap(toolBar, item->look == Look::FlexibleSpace);
    if (ControlRef view = HIToolbarItemGetView(item)) {
        auto* action = new QWidgetAction(&toolBar);
        action->setDefaultWidget(view);
        return action;
    }
    auto* action = new QAction(&toolBar);
    // Customizing replaces the toolbar's items, this one's action among them, so it waits until the click is over.
    const Qt::ConnectionType connection = item->command == kHICommandCustomizeToolbar ? Qt::QueuedConnection : Qt::AutoConnection;
    // The action is the connection's context too, so a queued click is dropped if the action is
    // deleted before its turn comes.
    QObject::connect(action, &QAction::triggered, action, [item] { HIToolbarItemPerformAction(item); }, connection);
    return action;
}

// Can be called at any time to match the QToolBar to the item list: actions that belong to no item
// are deleted, missing ones are made, and all are put in the list's order.
void ShowItems(HIToolbarRef toolbar)
{
    QToolBar* toolBar = toolbar->toolBar.get();
    if (!toolBar)
        return;
    // actions() answers a copy of the list, so deleting an action inside the loop does not disturb
    // it.
    for (QAction* action : toolBar->actions())
        if (std::none_of(toolbar->items.begin(), toolbar->items.end(), [action](HIToolbarItemRef item) { return item->action == action; }))
            delete action;
    for (HIToolbarItemRef item : toolbar->items) {
        if (!item->action)
            item->action = MakeAction(item, *toolBar);
        toolBar->addAction(item->action); // re-adding keeps the toolbar's order
        // As the toolbox's toolbars, buttons never take the keys from the window's content.
        if (QWidget* button = toolBar->widgetForAction(item->action)) {
            button->setFocusPolicy(Qt::NoFocus);
            // A custom view can be built of several widgets, and each of them could take the focus
            // by itself.
            for (QWidget* part : button->findChildren<QWidget*>())
                part->setFocusPolicy(Qt::NoFocus);
        }
        ShowItem(item);
    }
}

// Looks for a PNG of that name among the main bundle's resources. The caller owns the image; null
// means that it was not found or could not be read.
CGImageRef BundleImage(const char* name)
{
    CFStringRef base = CFStringCreateWithCString(nullptr, name, kCFStringEncodingUTF8);
    CFURLRef url = CFBundleCopyResourceURL(CFBundleGetMainBundle(), base, CFSTR("png"), nullptr);
    CFRelease(base);
    if (!url)
        return nullptr;
    CGDataProviderRef provider = CGDataProviderCreateWithURL(url);
    CFRelease(url);
    CGImageRef image = provider ? CGImageCreateWithPNGDataProvider(provider, nullptr, false, 0) : nullptr;
    CGDataProviderRelease(provider);
    return image;
}

// Null for an identifier that is none of the system's.
HIToolbarItemRef CreateSystemItem(CFStringRef identifier)
{
    using Look = OpaqueHIToolbarItem::Look;
    struct SystemItem {
        const char* identifier;
        Look look;
        const char* label;
        MenuCommand command;
        const char* image;
    };
    static const SystemItem kSystemItems[] = {
        {kHIToolbarSeparatorIdentifier, Look::Separator, "Separator", 0, nullptr},
        {kHIToolbarSpaceIdentifier, Look::Space, "Space", 0, nullptr},
        {kHIToolbarFlexibleSpaceIdentifier, Look::FlexibleSpace, "Flexible Space", 0, nullptr},
        {kHIToolbarPrintItemIdentifier, Look::Button, "Print", kHIToolbarPrintCommand, "print"},
        {kHIToolbarCustomizeIdentifier, Look::Button, "Customize", kHICommandCustomizeToolbar, "customize"},
    };
    const QString name = QStringFromCFString(identifier);
    for (const SystemItem& system : kSystemItems) {
        if (name != QLatin1String(system.identifier))
            continue;
        HIToolbarItemRef item = nullptr;
        HIToolbarItemCreate(identifier, 0, &item);
        item->look = system.look;
        item->command = system.command;
        // The new string already carries the count that the item's destructor gives back, so it is
        // not retained again.
        item->label = CFStringCreateWithCString(nullptr, system.label, kCFStringEncodingUTF8);
        if (system.image)
            item->image = BundleImage(system.image);
        return item;
    }
    return nullptr;
}

// The item leaves the list first, so handlers that look at the toolbar no longer find it, yet it
// stays alive until they have been told.
void RemoveItemAt(HIToolbarRef toolbar, std::size_t index)
{
    HIToolbarItemRef item = toolbar->items[index];
    toolbar->items.erase(toolbar->items.begin() + static_cast<std::ptrdiff_t>(index));
    AnnounceItem(toolbar, kEventToolbarItemRemoved, item);
    DestroyItem(item);
}

} // namespace

// The new toolbar has a count of 1, which the caller gives back with HIToolbarRelease.
OSStatus HIToolbarCreate(CFStringRef identifier, OptionBits attributes, HIToolbarRef* outToolbar)
{
    if (!identifier)
        return paramErr;
    *outToolbar = new OpaqueHIToolbar{static_cast<CFStringRef>(CFRetain(identifier)), attributes};
    return noErr;
}

void HIToolbarRetain(HIToolbarRef toolbar)
{
    if (toolbar)
        ++toolbar->count;
}

void HIToolbarRelease(HIToolbarRef toolbar)
{
    if (!toolbar || --toolbar->count > 0)
        return;
    // Items leave from the back, each announced as removed. This comes before the event target is
    // disposed of, because the announcements go through it.
    while (!toolbar->items.empty())
        RemoveItemAt(toolbar, toolbar->items.size() - 1);
    CFRelease(toolbar->identifier);
    DisposeEventTarget(toolbar->target);
    delete toolbar;
}

EventTargetRef HIToolbarGetEventTarget(HIToolbarRef toolbar)
{
    return toolbar ? toolbar->target : nullptr;
}

CFStringRef HIToolbarCopyIdentifier(HIToolbarRef toolbar)
{
    return toolbar ? static_cast<CFStringRef>(CFRetain(toolbar->identifier)) : nullptr;
}

OSStatus HIToolbarSetItemsWithIdentifiers(HIToolbarRef toolbar, CFArrayRef identifiers)
{
    if (!toolbar || !identifiers)
        return paramErr;
    // The old items are all removed and announced, even those whose identifiers come again in the
    // new list; their successors are new items.
    while (!toolbar->items.empty())
        RemoveItemAt(toolbar, toolbar->items.size() - 1);
    for (CFIndex index = 0; index < CFArrayGetCount(identifiers); ++index) {
        auto identifier = static_cast<CFStringRef>(CFArrayGetValueAtIndex(identifiers, index));
        EventRef event = NewEvent(kEventClassToolbar, kEventToolbarCreateItemWithIdentifier);
        SetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, sizeof identifier, &identifier);
        // The status is not looked at: what counts is whether a handler left an item in the event,
        // so the event is released only after that was read.
        SendEventToEventTarget(event, toolbar->target);
        HIToolbarItemRef item = nullptr;
        const OSStatus found = GetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, nullptr, sizeof item, nullptr, &item);
        ReleaseEvent(event);
        // The toolbar's handlers come first and can thus replace a system item by one of their
        // own. An identifier that neither they nor the system know is skipped.
        if (found != noErr || !item)
            item = CreateSystemItem(identifier);
        if (!item)
            continue;
        // From here on the item belongs to the toolbar.
        item->toolbar = toolbar;
        toolbar->items.push_back(item);
        // An item's view exists from its insertion on, so that the delegate finds it.
        HIToolbarItemGetView(item);
        AnnounceItem(toolbar, kEventToolbarItemAdded, item);
    }
    // Once for the whole list, after every item has its view and was announced.
    ShowItems(toolbar);
    return noErr;
}

OSStatus HIToolbarCopyItems(HIToolbarRef toolbar, CFArrayRef* outItems)
{
    if (!toolbar)
        return paramErr;
    // Made without callbacks, the array neither retains nor releases the items: they are good only
    // while they stay on the toolbar. The caller releases the array.
    CFMutableArrayRef items = CFArrayCreateMutable(nullptr, static_cast<CFIndex>(toolbar->items.size()), nullptr);
    for (HIToolbarItemRef item : toolbar->items)
        CFArrayAppendValue(items, item);
    *outItems = items;
    return noErr;
}

// Counts from 0: with three items, 0 to 2 are taken and 3 answers paramErr.
OSStatus HIToolbarRemoveItemAtIndex(HIToolbarRef toolbar, CFIndex index)
{
    if (!toolbar || index < 0 || static_cast<std::size_t>(index) >= toolbar->items.size())
        return paramErr;
    RemoveItemAt(toolbar, static_cast<std::size_t>(index));
    ShowItems(toolbar);
    return noErr;
}

HIToolbarDisplaySize HIToolbarGetDisplaySize(HIToolbarRef toolbar)
{
    return toolbar ? toolbar->displaySize : kHIToolbarDisplaySizeNormal;
}

void HIToolbarSetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize size)
{
    if (!toolbar)
        return;
    toolbar->displaySize = size;
    // Only views that exist already are configured; nothing here makes an item ask for one.
    for (HIToolbarItemRef item : toolbar->items)
        if (item->view)
            ConfigureViewForSize(item->view, size);
    if (toolbar->toolBar)
        toolbar->toolBar->setIconSize(size == kHIToolbarDisplaySizeSmall ? QSize(24, 24) : QSize(32, 32));
}

// Built at the first call and the same one afterwards; changes to the toolbar reach it through
// ShowItems.
QToolBar* HIToolbarGetQToolBar(HIToolbarRef toolbar)
{
    if (!toolbar)
        return nullptr;
    if (!toolbar->toolBar) {
        toolbar->toolBar = std::make_unique<QToolBar>(QStringFromCFString(toolbar->identifier));
        toolbar->toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolbar->toolBar->setFocusPolicy(Qt::NoFocus);
        if (toolbar->attributes & kHIToolbarIsConfigurable) {
            QToolBar* shown = toolbar->toolBar.get();
            shown->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(shown, &QWidget::customContextMenuRequested, shown, [shown](const QPoint& where) {
                QMenu menu;
                QObject::connect(menu.addAction(QObject::tr("Customize Toolbar…")), &QAction::triggered, [] {
                    const HICommand command{0, kHICommandCustomizeToolbar, {nullptr, 0}};
                    ProcessHICommand(&command);
                });
                // The menu lives on the stack, which is enough because exec returns only after it
                // has closed.
                menu.exec(shown->mapToGlobal(where));
            });
        }
        // The display size may have been set before there was a QToolBar, so it is applied now,
        // and then the items already in the list are given their actions.
        HIToolbarSetDisplaySize(toolbar, toolbar->displaySize);
        ShowItems(toolbar);
    }
    return toolbar->toolBar.get();
}

// A null toolbar hands the window a null widget.
OSStatus SetWindowToolbar(WindowRef window, HIToolbarRef toolbar)
{
    return SetWindowToolBarWidget(window, HIToolbarGetQToolBar(toolbar));
}

// The item starts on no toolbar and belongs to the caller until one takes it. The options are not
// used.
OSStatus HIToolbarItemCreate(CFStringRef identifier, OptionBits, HIToolbarItemRef* outItem)
{
    if (!identifier)
        return paramErr;
    *outItem = new OpaqueHIToolbarItem{static_cast<CFStringRef>(CFRetain(identifier))};
    return noErr;
}

// Destroys only an item that is on no toolbar; one that is goes when its toolbar removes it.
void HIToolbarItemRelease(HIToolbarItemRef item)
{
    if (item && !item->toolbar)
        DestroyItem(item);
}

EventTargetRef HIToolbarItemGetEventTarget(HIToolbarItemRef item)
{
    return item ? item->target : nullptr;
}

HIToolbarRef HIToolbarItemGetToolbar(HIToolbarItemRef item)
{
    return item ? item->toolbar : nullptr;
}

CFStringRef HIToolbarItemCopyIdentifier(HIToolbarItemRef item)
{
    return item ? static_cast<CFStringRef>(CFRetain(item->identifier)) : nullptr;
}

namespace {

// The new text is retained before the old one is released: if both are the same string, the other
// order could free it in between. Null empties the field.
void Replace(CFStringRef& field, CFStringRef text)
{
    if (text)
        CFRetain(text);
    if (field)
        CFRelease(field);
    field = text;
}

} // namespace

OSStatus HIToolbarItemSetLabel(HIToolbarItemRef item, CFStringRef label)
{
    if (!item)
        return paramErr;
    Replace(item->label, label);
    ShowItem(item);
    return noErr;
}

CFStringRef HIToolbarItemCopyLabel(HIToolbarItemRef item)
{
    return item && item->label ? static_cast<CFStringRef>(CFRetain(item->label)) : nullptr;
}

// Only the short text is kept.
OSStatus HIToolbarItemSetHelpText(HIToolbarItemRef item, CFStringRef shortText, CFStringRef)
{
    if (!item)
        return paramErr;
    Replace(item->helpText, shortText);
    ShowItem(item);
    return noErr;
}

OSStatus HIToolbarItemSetImage(HIToolbarItemRef item, CGImageRef image)
{
    if (!item)
        return paramErr;
    // Retained first for the same reason as in Replace: the image may be the one already held.
    CGImageRetain(image);
    CGImageRelease(item->image);
    item->image = image;
    ShowItem(item);
    return noErr;
}

// Borrowed: the caller gets no count of its own and must retain the image to keep it.
CGImageRef HIToolbarItemGetImage(HIToolbarItemRef item)
{
    return item ? item->image : nullptr;
}

OSStatus HIToolbarItemSetCommandID(HIToolbarItemRef item, MenuCommand command)
{
    if (!item)
        return paramErr;
    // A click reads the command afresh, but MakeAction chooses the kind of connection only once.
    // kHICommandCustomizeToolbar must therefore be set before the action is made, or its click
    // will not wait.
    item->command = command;
    return noErr;
}

OSStatus HIToolbarItemGetCommandID(HIToolbarItemRef item, MenuCommand* outCommand)
{
    if (!item)
        return paramErr;
    *outCommand = item->command;
    return noErr;
}

OSStatus HIToolbarItemChangeAttributesInWindow(HIToolbarItemRef item, WindowRef, OptionBits setThese, OptionBits clearThese)
{
    if (!item)
        return paramErr;
    // Clearing comes last and wins: with attributes 1, setting 2 and clearing 1 gives 2, and a bit
    // named in both ends up clear.
    item->attributes = (item->attributes | setThese) & ~clearThese;
    ShowItem(item);
    return noErr;
}

OptionBits HIToolbarItemGetAttributes(HIToolbarItemRef item)
{
    return item ? item->attributes : 0;
}

OSStatus HIToolbarItemSetMenu(HIToolbarItemRef item, MenuRef menu)
{
    if (!item)
        return paramErr;
    // The item takes a count of the new menu before giving up the old one, so setting the same
    // menu again is harmless.
    if (menu)
        RetainMenu(menu);
    if (item->menu)
        ReleaseMenu(item->menu);
    item->menu = menu;
    return noErr;
}

// The caller gets a count of its own and releases the menu when done.
MenuRef HIToolbarItemCopyMenu(HIToolbarItemRef item)
{
    if (!item || !item->menu)
        return nullptr;
    RetainMenu(item->menu);
    return item->menu;
}

ControlRef HIToolbarItemGetView(HIToolbarItemRef item)
{
    if (!item)
        return nullptr;
    if (!item->viewAsked) {
        // Noted before the event is sent, so that a handler asking for the view meanwhile gets
        // null instead of starting a second round.
        item->viewAsked = true;
        EventRef event = NewEvent(kEventClassToolbarItem, kEventToolbarItemCreateCustomView);
        SendEventToEventTarget(event, item->target);
        GetEventParameter(event, kEventParamControlRef, typeControlRef, nullptr, sizeof item->view, nullptr, &item->view);
        ReleaseEvent(event);
        if (item->view)
            SizeView(item->view);
    }
    return item->view;
}

OSStatus HIToolbarItemPerformAction(HIToolbarItemRef item)
{
    if (!item)
        return paramErr;
    const OSStatus status = SendAndRelease(NewEvent(kEventClassToolbarItem, kEventToolbarItemPerformAction), item->target);
    // Any other status, an error among them, means that a handler dealt with the click, and the
    // command is not sent.
    if (status != eventNotHandledErr)
        return status;
    const HICommand command{0, item->command, {nullptr, 0}};
    return ProcessHICommand(&command);
}
