/*
 * Loads a JSON layout file into sections and builds windows, menus and panes from their entries,
 * found by name or number. CreateNibReferenceWithCFBundle reads the file once; later calls take
 * the reference it returned and decode just the entries they look up, until DisposeNibReference
 * deletes it. Windows grow through AddControls, which calls itself for nested controls, and menus
 * through MakeMenu and AddMenuItem, which call each other for submenus. Both recursions carry a
 * depth, so a layout that nests without end cannot exhaust the stack.
 */
#include "platform/toolbox/Layouts.h"

#include "Core/Common/base/OBException.h"
#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/Controls.h"
#include "platform/framework/LayoutPanes.h"
#include "platform/toolbox/LayoutSection.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/framework/URegistrar.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <optional>

struct OpaqueIBNibRef {
    LayoutSection windows;
    LayoutSection menus;
    LayoutSection views;
    LayoutSection links;
    LayoutSection traits;
};

namespace {

// 1,048,576 bytes, checked before the file is read into memory.
constexpr qint64 kLargestLayout = 1 << 20;
// Deeper nesting than this is a broken description, not a window.
constexpr int kDeepestNesting = 16;

// "ok  " or 1234; 0 (no code) for anything else.
UInt32 CodeOf(const QJsonValue& value)
{
    // Numbers pass through as they are. Text must have exactly four characters, padding included:
    // "ok  " gives a code, "ok" gives 0.
    if (value.isDouble())
        return static_cast<UInt32>(value.toInteger());
    const QByteArray text = value.toString().toLatin1();
    if (text.size() != 4)
        return 0;
    return FourCC({text[0], text[1], text[2], text[3], '\0'});
}

// [left, top, width, height]; nothing for a frame that is not four numbers or is negative in size.
std::optional<Rect> FrameOf(const QJsonValue& value)
{
    // Anything but an array converts to an empty one, so the size check rejects it as well.
    const QJsonArray frame = value.toArray();
    if (frame.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        // Conversion would quietly turn text into 0, so the type is checked first.
        if (!frame[i].isDouble())
            return std::nullopt;
        numbers[i] = frame[i].toInt();
    }
    const auto [left, top, width, height] = numbers;
    if (width < 0 || height < 0)
        return std::nullopt;
    // The size becomes far edges, in the order top, left, bottom, right: [10, 20, 100, 50] gives
    // 20, 10, 70, 110.
    return Rect{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(top + height),
                static_cast<std::int16_t>(left + width)};
}

MenuRef MakeMenu(const OpaqueIBNibRef& nib, const QString& name, int depth);

// {"text": …, "command": …, "key": "N"}: the key, one character, is typed with Command (and Shift with "shift": true).
// {"separator": true} is a line; {"text": …, "submenu": "Name"} opens the layout's menu of that name.
void AddMenuItem(const OpaqueIBNibRef& nib, MenuRef menu, const QJsonObject& item, int depth)
{
    const CFStringRef text = CFStringCreateWithQString(item["text"].toString());
    const MenuItemAttributes attributes = item["separator"].toBool() ? kMenuItemAttrSeparator : 0;
    // Inserting after the last item appends, so from here on the item count is also the new item's
    // index: with three items present it goes after the third, and the calls below address item 4.
    InsertMenuItemTextWithCFString(menu, text, CountMenuItems(menu), attributes, CodeOf(item["command"]));
    CFRelease(text);
    const QString key = item["key"].toString();
    // A key that is longer than one character or outside ASCII is ignored, and the item simply has
    // no shortcut.
    if (key.size() == 1 && key[0].unicode() < 0x80) {
        SetMenuItemCommandKey(menu, CountMenuItems(menu), false, key[0].unicode());
        if (item["shift"].toBool())
            SetMenuItemModifiers(menu, CountMenuItems(menu), kMenuShiftModifier);
    }
    // An item naming a menu that the layout lacks, or one nested too deep, gets null here and
    // stays a plain item; the rest of the menu is still built.
    if (MenuRef submenu = MakeMenu(nib, item["submenu"].toString(), depth + 1)) {
        SetMenuItemHierarchicalMenu(menu, CountMenuItems(menu), submenu);
        // This function's own reference is given up only after the submenu is attached, since
        // releasing it earlier could free the menu.
        ReleaseMenu(submenu);
    }
}

WindowAttributes AttributesOf(const QJsonArray& names)
{
    // Each window starts with its place in the window menu; names not known here are ignored.
    WindowAttributes attributes = kWindowInWindowMenuAttribute;
    for (const QJsonValue& name : names) {
        if (name.toString() == "closeBox")
            attributes |= kWindowCloseBoxAttribute;
        else if (name.toString() == "resizable")
            attributes |= kWindowResizableAttribute;
        else if (name.toString() == "floating")
            attributes |= kWindowFloatingAttribute;
        else if (name.toString() == "noActivation")
            attributes |= kWindowNoActivationAttribute;
    }
    return attributes;
}

// Builds controls depth first, each parent before its children, because a child needs its parent's
// widget. It stops at the first malformed one and leaves those already made in place, so the
// caller has to dispose of the whole window on false.
bool AddControls(ControlRef parent, const QJsonArray& controls, int depth)
{
    // Each control recurses even when it has no children, and the depth is checked before the list
    // is looked at. Controls can therefore sit at depths 0 to 15, sixteen levels; one at depth 16
    // makes the whole window fail.
    if (depth > kDeepestNesting)
        return false;
    for (const QJsonValue& value : controls) {
        const QJsonObject control = value.toObject();
        const auto frame = FrameOf(control["frame"]);
        const OSType kind = CodeOf(control["kind"]);
        if (!frame || kind == 0)
            return false;
        const ControlID id{FourCC("OBOB"), control["id"].toInt()};
        const CFStringRef title = CFStringCreateWithQString(control["title"].toString());
        ControlRef made = CreateControl(parent, kind, *frame, id, title, CodeOf(control["command"]));
        CFRelease(title);
        // Set only when the description gives a value, so that a control without one keeps what
        // CreateControl gave it.
        if (control.contains("value"))
            SetControl32BitValue(made, control["value"].toInt());
        if (control["disabled"].toBool())
            DisableControl(made);
        if (!AddControls(made, control["controls"].toArray(), depth + 1))
            return false;
    }
    return true;
}

// Null when the bounds or a control are malformed.
WindowRef MakeWindow(const QJsonObject& description)
{
    const auto bounds = FrameOf(description["bounds"]);
    if (!bounds)
        return nullptr;
    WindowRef window = nullptr;
    CreateNewWindow(AttributesOf(description["attributes"].toArray()), *bounds, &window);
    const CFStringRef title = CFStringCreateWithQString(description["title"].toString());
    SetWindowTitleWithCFString(window, title);
    CFRelease(title);
    ControlRef root = nullptr;
    GetRootControl(window, &root);
    // The root's own controls are at depth 0. On failure the half-built window is disposed of, so
    // callers get a complete window or null.
    if (!AddControls(root, description["controls"].toArray(), 0)) {
        DisposeWindow(window);
        return nullptr;
    }
    return window;
}

// {"id": 158, "title": …, "items": […], "fill": 5020}; null when the layout has no such menu or its submenus nest too
// deep (a menu that opens itself).
MenuRef MakeMenu(const OpaqueIBNibRef& nib, const QString& name, int depth)
{
    const QJsonValue value = nib.menus[name];
    // A menu that opens itself is built at depths 0 to 16, seventeen copies in all; the innermost
    // one's item then gets no submenu.
    if (!value.isObject() || depth > kDeepestNesting)
        return nullptr;
    const QJsonObject description = value.toObject();
    MenuRef menu = nullptr;
    CreateNewMenu(static_cast<MenuID>(description["id"].toInt()), 0, &menu);
    // The menu's name in the layout serves as its title when the description has none.
    const CFStringRef title = CFStringCreateWithQString(description["title"].toString(name));
    SetMenuTitleWithCFString(menu, title);
    CFRelease(title);
    for (const QJsonValue& item : description["items"].toArray())
        AddMenuItem(nib, menu, item.toObject(), depth);
    if (description["windows"].toBool())
        SetMenuListsWindows(menu);
    // The items are made anew each time the menu opens, by whoever answers that command's status.
    if (const MenuCommand fill = CodeOf(description["fill"]); fill != 0)
        SetMenuOpeningAction(menu, [menu, fill] { UpdateCommandStatus(menu, 0, fill); });
    return menu;
}

// Numbered entries are keyed by their decimal text, so 128 is looked up as "128". The output is
// left untouched when nothing is found.
bool FindNumbered(const LayoutSection& section, SInt16 number, QJsonObject& outDescription)
{
    const QJsonValue value = section[QString::number(number)];
    if (!value.isObject())
        return false;
    outDescription = value.toObject();
    return true;
}

} // namespace

OSStatus CreateNibReferenceWithCFBundle(CFBundleRef bundle, CFStringRef name, IBNibRef* outNib)
{
    if (!outNib || !name)
        return paramErr;
    *outNib = nullptr;
    const CFURLRef url = CFBundleCopyResourceURL(bundle, name, CFSTR("json"), CFSTR("layouts"));
    if (!url)
        return kIBCarbonRuntimeCantFindNibFile;
    QFile file(QString::fromStdString(CFURLGetFileSystemPath(url)));
    CFRelease(url);
    // A file that cannot be opened or is too large is reported with the same status as a missing
    // one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestLayout)
        return kIBCarbonRuntimeCantFindNibFile;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Text that does not parse gives a document that is no object, so this check covers syntax
    // errors too. A section missing from a valid layout merely ends up empty.
    if (!document.isObject())
        return kIBCarbonRuntimeCantFindNibFile;
    *outNib = new OpaqueIBNibRef{LayoutSection(document["windows"].toObject()),
                                 LayoutSection(document["menus"].toObject()), LayoutSection(document["views"].toObject()),
                                 LayoutSection(document["links"].toObject()),
                                 LayoutSection(document["traits"].toObject())};
    return noErr;
}

void DisposeNibReference(IBNibRef nib)
{
    delete nib;
}

bool NibHoldsWindowsOrMenus(IBNibRef nib)
{
    return nib && (!nib->windows.IsEmpty() || !nib->menus.IsEmpty());
}

OSStatus CreateWindowFromNib(IBNibRef nib, CFStringRef name, WindowRef* outWindow)
{
    if (!nib || !outWindow)
        return paramErr;
    *outWindow = nullptr;
    const QJsonValue value = nib->windows[QStringFromCFString(name)];
    // The two failures differ: a name without an entry cannot be found, while an entry with a bad
    // frame or control is reported below as not of the requested type.
    if (!value.isObject())
        return kIBCarbonRuntimeCantFindObject;
    *outWindow = MakeWindow(value.toObject());
    return *outWindow ? noErr : kIBCarbonRuntimeObjectNotOfRequestedType;
}

OSStatus CreateMenuFromNib(IBNibRef nib, CFStringRef name, MenuRef* outMenu)
{
    if (!nib || !outMenu)
        return paramErr;
    *outMenu = MakeMenu(*nib, QStringFromCFString(name), 0);
    return *outMenu ? noErr : kIBCarbonRuntimeCantFindObject;
}

OSStatus CreateMenuFromNibWithID(IBNibRef nib, MenuID id, MenuRef* outMenu)
{
    if (!nib || !outMenu)
        return paramErr;
    *outMenu = nullptr;
    // Goes through the menus in the order of their names, so the first name wins when two share an
    // id. The null test comes first and stops further decoding once a menu is made. A menu without
    // an id counts as 0.
    for (const QString& name : nib->menus.Names())
        if (!*outMenu && nib->menus[name].toObject()["id"].toInt() == id)
            *outMenu = MakeMenu(*nib, name, 0);
    return *outMenu ? noErr : kIBCarbonRuntimeCantFindObject;
}

OSStatus CreatePanesFromNib(IBNibRef nib, CFStringRef windowName, LView& view)
{
    if (!nib)
        return paramErr;
    const QJsonValue value = nib->windows[QStringFromCFString(windowName)];
    if (!value.isObject())
        return kIBCarbonRuntimeCantFindObject;
    // Takes the "panes" of a window's entry without making the window: they are built into the
    // view the caller passes. An entry without panes adds none.
    ReanimatePanes(value.toObject()["panes"].toArray(), view);
    return noErr;
}

// Unlike CreateWindowFromNib, this never returns null: a malformed description ends in an
// exception.
WindowRef CreateWindowFromStream(const LStream& stream)
{
    WindowRef window = MakeWindow(stream.GetDescription());
    if (!window)
        throw OBException("A window's bounds or controls are malformed", -1);
    return window;
}

bool FindViewDescription(IBNibRef nib, SInt16 viewID, QJsonObject& outDescription)
{
    return nib && FindNumbered(nib->views, viewID, outDescription);
}

bool FindTextTraits(IBNibRef nib, SInt16 traitsID, QJsonObject& outTraits)
{
    return nib && FindNumbered(nib->traits, traitsID, outTraits);
}

std::vector<PaneIDT> GetListenerLinks(IBNibRef nib, SInt16 linksID)
{
    std::vector<PaneIDT> links;
    if (!nib)
        return links;
    for (const QJsonValue& value : nib->links[QString::number(linksID)].toArray()) {
        // Each link is wrapped as the "id" of a small description, so that LStream reads it by the
        // same rule as a pane's own ID. A missing entry converts to an empty array and gives no
        // links.
        const QJsonObject entry{{"id", value}};
        links.push_back(LStream(entry).ReadPaneID());
    }
    return links;
}
