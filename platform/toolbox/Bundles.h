// Bundles in place of the toolbox's: the main bundle is the installation (the executable's folder's
// parent, with its data in "resources" and its information in "resources/Info.json"); a plug-in
// bundle is a folder holding "Info.json" and the shared library it names.
#pragma once

#include "platform/toolbox/CoreFoundation.h"

struct OpaqueCFBundle;
using CFBundleRef = OpaqueCFBundle*;

CFBundleRef CFBundleGetMainBundle();
// Among the bundles made so far; null when none has the identifier.
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier);
// Null when the folder holds no readable information file.
CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef folder);
void CFBundleRetain(CFBundleRef bundle);
void CFBundleRelease(CFBundleRef bundle);

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);
// Strings, booleans, arrays and dictionaries of the information file (numbers as their text).
CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key);
void CFBundleGetPackageInfo(CFBundleRef bundle, UInt32* packageType, UInt32* packageCreator);

// Null when absent. Without a sub-folder, the top of the resources folder is searched.
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef name, CFStringRef type, CFStringRef subFolder);
// The files whose names end in a full stop and the type, its case ignored; every file for an empty type.
CFArrayRef CFBundleCopyResourceURLsOfType(CFBundleRef bundle, CFStringRef type, CFStringRef subFolder);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle);

bool CFBundleLoadExecutable(CFBundleRef bundle);
// Null unless the executable is loaded and exports the name.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name);

// The toolbox version this stand-in behaves as, in binary-coded decimal (0x1050 is 10.5.0).
constexpr SInt32 kSystemVersion = 0x1050;
constexpr OSType gestaltSystemVersion = FourCC("sysv");
constexpr OSErr gestaltUndefSelectorErr = -5551;
OSErr Gestalt(OSType selector, SInt32* response);
