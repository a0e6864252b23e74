// Layout descriptions in place of nib files: "resources/layouts/<name>.json" of a bundle describes
// windows with their controls, and menus, by name (the format is described in platform/README.md).
#pragma once

#include "platform/toolbox/Bundles.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/Menus.h"

#include "platform/framework/LPane.h"

#include <vector>

class LStream;
class LView;
class QJsonObject;
struct OpaqueIBNibRef;
using IBNibRef = OpaqueIBNibRef*;

constexpr OSStatus kIBCarbonRuntimeCantFindNibFile = -10960;
constexpr OSStatus kIBCarbonRuntimeObjectNotOfRequestedType = -10961;
constexpr OSStatus kIBCarbonRuntimeCantFindObject = -10962;

// kIBCarbonRuntimeCantFindNibFile when the bundle has no such layout or it is no valid description.
OSStatus CreateNibReferenceWithCFBundle(CFBundleRef bundle, CFStringRef name, IBNibRef* outNib);
void DisposeNibReference(IBNibRef nib);
// Whether the layout describes a window or a menu; one may hold views and their links alone.
bool NibHoldsWindowsOrMenus(IBNibRef nib);
// A new hidden window owned by the caller; kIBCarbonRuntimeCantFindObject when the layout has
// no window of that name.
OSStatus CreateWindowFromNib(IBNibRef nib, CFStringRef name, WindowRef* outWindow);
// A new menu owned by the caller (ReleaseMenu).
OSStatus CreateMenuFromNib(IBNibRef nib, CFStringRef name, MenuRef* outMenu);
// The same for the menu whose "id" is that number; kIBCarbonRuntimeCantFindObject when the layout has none.
OSStatus CreateMenuFromNibWithID(IBNibRef nib, MenuID id, MenuRef* outMenu);
// The window's "panes" made through the class registry into the view, usually the framework window
// over that window; kIBCarbonRuntimeCantFindObject when the layout has no window of that name.
// An unknown class or a malformed pane throws OBException.
OSStatus CreatePanesFromNib(IBNibRef nib, CFStringRef windowName, LView& view);

// Numbered view resources ("views", keyed by the number) and the listener links that go with them
// ("links": the number, then the identifiers of the panes whose messages the listener hears).
// A window's description made into a new hidden window; throws OBException when it is malformed.
WindowRef CreateWindowFromStream(const LStream& stream);
// False when the layout has no view of that number.
bool FindViewDescription(IBNibRef nib, SInt16 viewID, QJsonObject& outDescription);
// Numbered text traits ("traits": "font", "size", "bold", "italic"); false when there are none.
bool FindTextTraits(IBNibRef nib, SInt16 traitsID, QJsonObject& outTraits);
// Empty when the layout has no links of that number.
std::vector<PaneIDT> GetListenerLinks(IBNibRef nib, SInt16 linksID);
