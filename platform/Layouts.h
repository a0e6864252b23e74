// Layout descriptions in place of nib files: "resources/layouts/<name>.json" of a bundle describes
// windows with their controls, and menus, by name (the format is described in platform/README.md).
#pragma once

#include "platform/Bundles.h"
#include "platform/MacWindows.h"

class LView;
struct OpaqueIBNibRef;
using IBNibRef = OpaqueIBNibRef*;

constexpr OSStatus kIBCarbonRuntimeCantFindNibFile = -10960;
constexpr OSStatus kIBCarbonRuntimeObjectNotOfRequestedType = -10961;
constexpr OSStatus kIBCarbonRuntimeCantFindObject = -10962;

// kIBCarbonRuntimeCantFindNibFile when the bundle has no such layout or it is no valid description.
OSStatus CreateNibReferenceWithCFBundle(CFBundleRef bundle, CFStringRef name, IBNibRef* outNib);
void DisposeNibReference(IBNibRef nib);
// A new hidden window owned by the caller; kIBCarbonRuntimeCantFindObject when the layout has
// no window of that name.
OSStatus CreateWindowFromNib(IBNibRef nib, CFStringRef name, WindowRef* outWindow);
// A new menu owned by the caller (ReleaseMenu).
OSStatus CreateMenuFromNib(IBNibRef nib, CFStringRef name, MenuRef* outMenu);
// The window's "panes" made through the class registry into the view, usually the framework window
// over that window; kIBCarbonRuntimeCantFindObject when the layout has no window of that name.
// An unknown class or a malformed pane throws OBException.
OSStatus CreatePanesFromNib(IBNibRef nib, CFStringRef windowName, LView& view);
