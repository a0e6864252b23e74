// Reference-counted values in place of CoreFoundation's: strings, arrays, dictionaries, data,
// booleans and URLs. Create and Copy calls hand the caller one count; Get calls lend.
#pragma once

#include "platform/toolbox/MacTypes.h"

#include <cstddef>
#include <string>

using CFIndex = long;
using CFStringEncoding = UInt32;
using CFAllocatorRef = const void*;
using UniChar = char16_t;

struct CFRange {
    CFIndex location;
    CFIndex length;
};

struct OpaqueCFString;
struct OpaqueCFArray;
struct OpaqueCFDictionary;
struct OpaqueCFData;
struct OpaqueCFBoolean;
struct OpaqueCFURL;

// Any value, as the toolbox's untyped reference.
using CFTypeRef = const void*;
using CFStringRef = const OpaqueCFString*;
using CFArrayRef = const OpaqueCFArray*;
using CFMutableArrayRef = OpaqueCFArray*;
using CFDictionaryRef = const OpaqueCFDictionary*;
using CFDataRef = const OpaqueCFData*;
using CFBooleanRef = const OpaqueCFBoolean*;
using CFURLRef = const OpaqueCFURL*;

constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;
constexpr CFStringEncoding kCFStringEncodingMacRoman = 0;
constexpr CFStringEncoding kCFStringEncodingUTF8 = 0x08000100;
constexpr CFStringEncoding kCFStringEncodingASCII = 0x0600;

enum CFComparisonResult : CFIndex { kCFCompareLessThan = -1, kCFCompareEqualTo = 0, kCFCompareGreaterThan = 1 };
constexpr UInt32 kCFCompareCaseInsensitive = 1;
enum CFURLPathStyle : CFIndex { kCFURLPOSIXPathStyle = 0 };

// Collections made with these retain what they hold; made with null they retain nothing.
struct CFCollectionCallBacks {
    bool retains;
};
extern const CFCollectionCallBacks kCFTypeArrayCallBacks;
extern const CFCollectionCallBacks kCFTypeDictionaryKeyCallBacks;
extern const CFCollectionCallBacks kCFTypeDictionaryValueCallBacks;

CFTypeRef CFRetain(CFTypeRef value);
void CFRelease(CFTypeRef value);
CFIndex CFGetRetainCount(CFTypeRef value);
// Strings compare by their characters, booleans, data and URLs by value, the rest by identity.
bool CFEqual(CFTypeRef first, CFTypeRef second);

// A string that lives as long as the program: the text of a literal, never released.
CFStringRef CFStringMakeConstant(const char* utf8);
#define CFSTR(text) CFStringMakeConstant("" text "")

// Null when the bytes are not valid in the encoding.
CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding);
CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const UInt8* bytes, CFIndex length, CFStringEncoding encoding, bool isExternal);
// In UTF-16 units.
CFIndex CFStringGetLength(CFStringRef text);
// The caller keeps the range within the string.
void CFStringGetCharacters(CFStringRef text, CFRange range, UniChar* buffer);
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* characters, CFIndex count);
// No string here keeps its bytes in an encoding, so this always answers null and callers copy.
const char* CFStringGetCStringPtr(CFStringRef text, CFStringEncoding encoding);
// False when a character cannot be held in the encoding or the text and its NUL do not fit.
bool CFStringGetCString(CFStringRef text, char* buffer, CFIndex size, CFStringEncoding encoding);
CFComparisonResult CFStringCompare(CFStringRef first, CFStringRef second, UInt32 options);

CFArrayRef CFArrayCreate(CFAllocatorRef, const void** values, CFIndex count, const CFCollectionCallBacks* callBacks);
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex capacity, const CFCollectionCallBacks* callBacks);
void CFArrayAppendValue(CFMutableArrayRef array, const void* value);
CFIndex CFArrayGetCount(CFArrayRef array);
// The caller keeps the index within [0, count).
const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);

CFDictionaryRef CFDictionaryCreate(CFAllocatorRef, const void** keys, const void** values, CFIndex count,
                                   const CFCollectionCallBacks* keyCallBacks, const CFCollectionCallBacks* valueCallBacks);
CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
// Null when the key is absent.
const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key);

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8* bytes, CFIndex length);
CFIndex CFDataGetLength(CFDataRef data);
const UInt8* CFDataGetBytePtr(CFDataRef data);

extern const CFBooleanRef kCFBooleanTrue;
extern const CFBooleanRef kCFBooleanFalse;
bool CFBooleanGetValue(CFBooleanRef value);

// Paths are POSIX paths in UTF-16, as file names are on disk.
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle style, bool isDirectory);
CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url, CFStringRef component, bool isDirectory);
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle style);
bool CFURLHasDirectoryPath(CFURLRef url);
// The text, its UTF-8 bytes percent-escaped where a URL cannot hold them as they are; the
// encoding is always UTF-8. `leaveUnescaped` and `forceEscaped` may be null.
CFStringRef CFURLCreateStringByAddingPercentEscapes(CFAllocatorRef, CFStringRef text, CFStringRef leaveUnescaped,
                                                    CFStringRef forceEscaped, CFStringEncoding encoding);
// A file URL or a path-only URL; null for text that is no such URL. The base is not used.
CFURLRef CFURLCreateWithString(CFAllocatorRef, CFStringRef text, CFURLRef base);
// Lent: lives as long as the URL.
CFStringRef CFURLGetString(CFURLRef url);
// The path's last component ("/" for the root).
CFStringRef CFURLCopyLastPathComponent(CFURLRef url);
// The path in the file system's own encoding (UTF-8), as open() takes it.
std::string CFURLGetFileSystemPath(CFURLRef url);

using CFTypeID = unsigned long;
CFTypeID CFGetTypeID(CFTypeRef value);
CFTypeID CFStringGetTypeID();
CFTypeID CFArrayGetTypeID();
CFTypeID CFDictionaryGetTypeID();
CFTypeID CFDataGetTypeID();
CFTypeID CFBooleanGetTypeID();
CFTypeID CFURLGetTypeID();
