/*
 * Checks strings, collections and URLs of the CoreFoundation layer: conversion between encodings,
 * comparison, retain counts and the joining of paths. Objects from a Create function are released
 * by the test, while CFSTR constants are not.
 */
#include "platform/toolbox/CoreFoundation.h"

#include <gtest/gtest.h>

TEST(CoreFoundation, StringsRefuseBytesInvalidInTheirEncoding)
{
    // C3 opens a two-byte sequence that never ends, so no string is made.
    EXPECT_EQ(CFStringCreateWithCString(nullptr, "caf\xC3", kCFStringEncodingUTF8), nullptr);
    // 8E is é in Mac OS Roman and C3 A9 is é in UTF-8, so the two strings hold the same text.
    const CFStringRef roman = CFStringCreateWithCString(nullptr, "caf\x8E", kCFStringEncodingMacRoman);
    const CFStringRef utf8 = CFStringCreateWithCString(nullptr, "caf\xC3\xA9", kCFStringEncodingUTF8);
    EXPECT_EQ(CFStringCompare(roman, utf8, 0), kCFCompareEqualTo);
    const CFStringRef upper = CFStringCreateWithCString(nullptr, "CAF\xC3\x89", kCFStringEncodingUTF8);
    EXPECT_EQ(CFStringCompare(roman, upper, kCFCompareCaseInsensitive), kCFCompareEqualTo);
    // "café" takes four bytes in Mac OS Roman and a fifth for the closing zero, one more than
    // fits.
    char small[4];
    EXPECT_FALSE(CFStringGetCString(roman, small, sizeof(small), kCFStringEncodingMacRoman));
    for (CFStringRef text : {roman, utf8, upper})
        CFRelease(text);
}

TEST(CoreFoundation, CollectionsRetainWhatTheyHoldUntilTheyGo)
{
    const CFStringRef key = CFSTR("Key");
    const UInt8 bytes[] = {1, 2, 3};
    const CFDataRef data = CFDataCreate(nullptr, bytes, sizeof(bytes));
    const void* keys[] = {key};
    const void* values[] = {data};
    const CFDictionaryRef dictionary =
        CFDictionaryCreate(nullptr, keys, values, 1, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    // One reference is the test's and one the dictionary's. Releasing the dictionary gives back
    // only its own, so the data can still be read.
    EXPECT_EQ(CFGetRetainCount(data), 2);
    // Made separately from the first key, so the lookup has to go by equal text.
    const CFStringRef sameKey = CFStringCreateWithCString(nullptr, "Key", kCFStringEncodingMacRoman);
    EXPECT_EQ(CFDictionaryGetValue(dictionary, sameKey), data);
    CFRelease(dictionary);
    EXPECT_EQ(CFGetRetainCount(data), 1);
    EXPECT_EQ(CFDataGetLength(data), 3);
    EXPECT_EQ(CFDataGetBytePtr(data)[2], 3);
    CFRelease(data);
    CFRelease(sameKey);
}

TEST(CoreFoundation, URLsAppendPathComponents)
{
    // The folder's path already ends in a slash, and appending must not double it.
    const CFURLRef folder = CFURLCreateWithFileSystemPath(nullptr, CFSTR("/home/writer/Scripts/"), kCFURLPOSIXPathStyle, true);
    const CFURLRef file = CFURLCreateCopyAppendingPathComponent(nullptr, folder, CFSTR("Pilot \u00E9.obx"), false);
    EXPECT_EQ(CFURLGetFileSystemPath(file), "/home/writer/Scripts/Pilot \u00E9.obx");
    EXPECT_TRUE(CFURLHasDirectoryPath(folder));
    EXPECT_FALSE(CFURLHasDirectoryPath(file));
    CFRelease(file);
    CFRelease(folder);
}
