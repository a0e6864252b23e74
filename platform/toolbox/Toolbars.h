// Window toolbars in place of the toolbox's: a toolbar asks its delegate (handlers on its event
// target) for its items by identifier and announces additions, removals and layout changes; an item
// carries a label, an image, a command, a menu and an enabled state, or a view of its own, which it
// asks its own handlers for. Shown in a window, a toolbar is a Qt tool bar whose buttons send their
// commands to the user focus.
#pragma once

#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/toolbox/Images.h"

class QToolBar;
struct OpaqueHIToolbar;
struct OpaqueHIToolbarItem;
using HIToolbarRef = OpaqueHIToolbar*;
using HIToolbarItemRef = OpaqueHIToolbarItem*;
using HIToolbarDisplaySize = UInt32;

constexpr OptionBits kHIToolbarAutoSavesConfig = 1 << 0;
constexpr OptionBits kHIToolbarIsConfigurable = 1 << 1;
constexpr HIToolbarDisplaySize kHIToolbarDisplaySizeNormal = 1;
constexpr HIToolbarDisplaySize kHIToolbarDisplaySizeSmall = 2;
constexpr OptionBits kHIToolbarItemDisabled = 1 << 6;

// The system's own items, which a toolbar makes itself when its delegate makes none for them.
constexpr const char* kHIToolbarSeparatorIdentifier = "com.apple.hitoolbox.toolbar.separator";
constexpr const char* kHIToolbarSpaceIdentifier = "com.apple.hitoolbox.toolbar.space";
constexpr const char* kHIToolbarFlexibleSpaceIdentifier = "com.apple.hitoolbox.toolbar.flexiblespace";
constexpr const char* kHIToolbarPrintItemIdentifier = "com.apple.hitoolbox.toolbar.print";
constexpr const char* kHIToolbarCustomizeIdentifier = "com.apple.hitoolbox.toolbar.customize";
// The print item's command; the customize item's, which a configurable toolbar's context menu also sends.
constexpr MenuCommand kHIToolbarPrintCommand = 9;
constexpr MenuCommand kHICommandCustomizeToolbar = FourCC("tcfg");

constexpr OSType kEventClassToolbar = FourCC("tbar");
constexpr UInt32 kEventToolbarGetDefaultIdentifiers = 1;
constexpr UInt32 kEventToolbarGetAllowedIdentifiers = 2;
constexpr UInt32 kEventToolbarCreateItemWithIdentifier = 3;
constexpr UInt32 kEventToolbarItemAdded = 5;
constexpr UInt32 kEventToolbarItemRemoved = 6;
constexpr UInt32 kEventToolbarLayoutChanged = 9;
constexpr OSType kEventClassToolbarItem = FourCC("tbit");
constexpr UInt32 kEventToolbarItemCreateCustomView = 6;
constexpr UInt32 kEventToolbarItemPerformAction = 8;
constexpr OSType kEventClassToolbarItemView = FourCC("tbiv");
constexpr UInt32 kEventToolbarItemViewConfigForSize = 4;
constexpr OSType kEventClassHIObject = FourCC("hiob");
constexpr UInt32 kEventHIObjectDestruct = 3;

constexpr EventParamName kEventParamMutableArray = FourCC("marr");
constexpr EventParamName kEventParamToolbarItemIdentifier = FourCC("tbii");
constexpr EventParamName kEventParamToolbarItem = FourCC("tbit");
constexpr EventParamName kEventParamControlRef = FourCC("ctrl");
constexpr EventParamName kEventParamToolbarDisplaySize = FourCC("tbds");
constexpr EventParamType typeToolbarDisplaySize = FourCC("tbds");
constexpr EventParamType typeCFMutableArrayRef = FourCC("cfma");
constexpr EventParamType typeCFStringRef = FourCC("cfst");
constexpr EventParamType typeHIToolbarItemRef = FourCC("tbit");
constexpr EventParamType typeControlRef = FourCC("ctrl");

// Owned by the caller (HIToolbarRelease).
OSStatus HIToolbarCreate(CFStringRef identifier, OptionBits attributes, HIToolbarRef* outToolbar);
void HIToolbarRetain(HIToolbarRef toolbar);
// The last release removes every item, as if one by one.
void HIToolbarRelease(HIToolbarRef toolbar);
EventTargetRef HIToolbarGetEventTarget(HIToolbarRef toolbar);
// Owned by the caller.
CFStringRef HIToolbarCopyIdentifier(HIToolbarRef toolbar);
// Replaces the items: each identifier is asked of the delegate, and each new item announced.
OSStatus HIToolbarSetItemsWithIdentifiers(HIToolbarRef toolbar, CFArrayRef identifiers);
// A new array, owned by the caller, that lends the toolbar's items in order.
OSStatus HIToolbarCopyItems(HIToolbarRef toolbar, CFArrayRef* outItems);
// As when the user drags the item out of the toolbar.
OSStatus HIToolbarRemoveItemAtIndex(HIToolbarRef toolbar, CFIndex index);
HIToolbarDisplaySize HIToolbarGetDisplaySize(HIToolbarRef toolbar);
// Items' views are told the new size and sized again.
void HIToolbarSetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize size);
// The tool bar that shows the toolbar, made on first use and kept up to date; the window that
// shows it places it.
QToolBar* HIToolbarGetQToolBar(HIToolbarRef toolbar);
// The window shows the toolbar below its menu bar, its content moved down rather than covered.
OSStatus SetWindowToolbar(WindowRef window, HIToolbarRef toolbar);

// Owned by the caller until a toolbar adopts it.
OSStatus HIToolbarItemCreate(CFStringRef identifier, OptionBits options, HIToolbarItemRef* outItem);
void HIToolbarItemRelease(HIToolbarItemRef item);
EventTargetRef HIToolbarItemGetEventTarget(HIToolbarItemRef item);
// Null while no toolbar holds the item.
HIToolbarRef HIToolbarItemGetToolbar(HIToolbarItemRef item);
CFStringRef HIToolbarItemCopyIdentifier(HIToolbarItemRef item);
OSStatus HIToolbarItemSetLabel(HIToolbarItemRef item, CFStringRef label);
CFStringRef HIToolbarItemCopyLabel(HIToolbarItemRef item);
OSStatus HIToolbarItemSetHelpText(HIToolbarItemRef item, CFStringRef shortText, CFStringRef longText);
// The item holds a count of the image.
OSStatus HIToolbarItemSetImage(HIToolbarItemRef item, CGImageRef image);
// Borrowed; null when the item has none.
CGImageRef HIToolbarItemGetImage(HIToolbarItemRef item);
OSStatus HIToolbarItemSetCommandID(HIToolbarItemRef item, MenuCommand command);
OSStatus HIToolbarItemGetCommandID(HIToolbarItemRef item, MenuCommand* outCommand);
// One toolbar per window here, so the window only names where the change is seen.
OSStatus HIToolbarItemChangeAttributesInWindow(HIToolbarItemRef item, WindowRef window, OptionBits setThese, OptionBits clearThese);
OptionBits HIToolbarItemGetAttributes(HIToolbarItemRef item);
// The item holds a count of the menu.
OSStatus HIToolbarItemSetMenu(HIToolbarItemRef item, MenuRef menu);
// Owned by the caller; null when the item has none.
MenuRef HIToolbarItemCopyMenu(HIToolbarItemRef item);
// The item's own view, asked of its handlers once and sized by the view's size constraints; null
// when they make none.
ControlRef HIToolbarItemGetView(HIToolbarItemRef item);
// Sends the item's perform-action event; without a handler, its command goes to the user focus.
OSStatus HIToolbarItemPerformAction(HIToolbarItemRef item);
