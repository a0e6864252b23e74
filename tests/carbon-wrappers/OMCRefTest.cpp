/*
 * Checks the holders for Core Foundation objects and memory handles: who releases a reference, how
 * text is converted, and what null or out-of-range access gives. Ownership is made visible by
 * taking extra references and reading the retain count after a holder has gone. Text crosses
 * between std::string and CFString as Mac Roman, and whatever does not fit that encoding comes
 * back as an empty string. Lookups on null or empty containers answer with null, 0 or empty text
 * rather than failing.
 */
#include "carbon-wrappers/OMCHandle.h"
#include "carbon-wrappers/OMCRef.h"

#include <gtest/gtest.h>

namespace {

// The caller owns the result and must release it or give it to an owning holder.
CFStringRef MakeString(const char* utf8)
{
    return CFStringCreateWithCString(kCFAllocatorDefault, utf8, kCFStringEncodingUTF8);
}

} // namespace

TEST(OMCRef, OnlyAnOwningHolderReleasesItsReference)
{
    const CFStringRef text = MakeString("Fade in");
    // A second reference keeps the string alive after the owning holder lets go, so its count can
    // still be read: 2 before, 1 after.
    CFRetain(text);
    { const OMCString borrowed(text, false); }
    { const OMCString empty(nullptr, true); }
    EXPECT_EQ(CFGetRetainCount(text), 2);
    { const OMCString owned(text, true); }
    EXPECT_EQ(CFGetRetainCount(text), 1);
    CFRelease(text);
}

TEST(OMCUtil, StringsCrossInMacOSRoman)
{
    // D2 and D3 are the curly quotes in Mac Roman. The literal is split because the C of "Cut" is
    // a hex digit and would otherwise be read as part of the escape.
    const OMCString curly(std::string("\xD2" "Cut!\xD3"));
    const OMCString expected(MakeString("\u201CCut!\u201D"), true);
    EXPECT_TRUE(curly.IsEqual(expected));
    EXPECT_EQ(curly.ToStdString(), "\xD2" "Cut!\xD3");
    // Counts characters: four for "Cut!" and two for the quotes.
    EXPECT_EQ(curly.GetLength(), 6);
}

TEST(OMCUtil, ConversionGivesAllOrNothing)
{
    // The sharp s exists in Mac Roman but the Chinese character does not, and that one character
    // empties the whole result instead of cutting it short.
    const OMCString outsideRoman(MakeString("Stra\u00DFe \u4E2D"), true);
    EXPECT_EQ(outsideRoman.ToStdString(), "");
    EXPECT_EQ(OMCUtil::ToStdString(nullptr), "");

    const UInt8 bytes[] = {'I', 'N', 'T', 0, 'E', 'X', 'T'};
    const OMCString withNul(CFStringCreateWithBytes(nullptr, bytes, sizeof(bytes), kCFStringEncodingMacRoman, false), true);
    // The string has seven characters, but the conversion ends at the embedded zero, leaving the
    // three before it.
    EXPECT_EQ(withNul.ToStdString(), "INT");
}

TEST(OMCUtil, CaseComparisons)
{
    const OMCString upper(std::string("SCENE"));
    const OMCString lower(std::string("scene"));
    EXPECT_FALSE(upper.IsEqual(lower));
    EXPECT_TRUE(OMCUtil::EqualsNoCase("SCENE", "scene"));
    // The extra letter makes them differ, so a match of the beginning is not enough.
    EXPECT_FALSE(OMCUtil::EqualsNoCase("SCENE", "scenes"));
}

TEST(OMCDictionary, LooksUpByStringKeyAndReadsOnlyStringsAsText)
{
    const OMCString key(std::string("Title"));
    const OMCString value(std::string("Night Shift"));
    const OMCString flagKey(std::string("Locked"));
    const void* keys[] = {key.Get(), flagKey.Get()};
    const void* values[] = {value.Get(), kCFBooleanTrue};
    const OMCDictionary dictionary(keys, values, 2);
    EXPECT_EQ(dictionary.GetString("Title"), "Night Shift");
    EXPECT_EQ(dictionary.GetValue("Locked"), kCFBooleanTrue);
    // The key exists but holds a boolean, so asking for text gives an empty string, the same as
    // for a missing key. GetValue tells the two cases apart.
    EXPECT_EQ(dictionary.GetString("Locked"), "");
    EXPECT_EQ(dictionary.GetValue("Author"), nullptr);
    EXPECT_EQ(OMCDictionary(nullptr, false).GetString("Title"), "");
}

TEST(OMCArrayImp, IndexOutsideTheArrayGivesNull)
{
    const OMCArrayImp<CFArrayRef> array(CFArrayCreate(nullptr, nullptr, 0, &kCFTypeArrayCallBacks), true);
    EXPECT_EQ(array.GetCount(), 0);
    // The array is empty, so 0 is just as far out of range as -1.
    EXPECT_EQ(array.GetValueAtIndex(-1), nullptr);
    EXPECT_EQ(array.GetValueAtIndex(0), nullptr);
    EXPECT_EQ(OMCArrayImp<CFArrayRef>(nullptr, false).GetCount(), 0);
}

TEST(OMCMutableRefArray, ReleasesEveryElementAndTheArray)
{
    const CFStringRef first = MakeString("one");
    const CFStringRef second = MakeString("two");
    // The extra references let the strings survive the array, so that their counts can be read
    // afterwards.
    CFRetain(first);
    CFRetain(second);
    {
        // Without callbacks the array neither retains nor releases its elements, so the drop from
        // 2 to 1 below is the wrapper's doing.
        OMCMutableRefArray array(CFArrayCreateMutable(nullptr, 0, nullptr));
        CFArrayAppendValue(array.Get(), first);
        CFArrayAppendValue(array.Get(), second);
        EXPECT_EQ(array.GetValueAtIndex(1), second);
    }
    EXPECT_EQ(CFGetRetainCount(first), 1);
    EXPECT_EQ(CFGetRetainCount(second), 1);
    CFRelease(first);
    CFRelease(second);
}

TEST(OMCHandle, LocksOnlyWhenAskedAndGivesTheBytes)
{
    const Handle handle = NewHandle(4);
    {
        const OMCHandle locked(handle, true);
        EXPECT_TRUE(IsHandleLocked(handle));
        EXPECT_EQ(locked.GetSize(), 4);
        // The pointer is the handle's current block, which stays in place while the handle is
        // locked.
        EXPECT_EQ(locked.GetPtr(), *handle);
    }
    // A handle of size 0 can be wrapped as well, and without the request it stays unlocked.
    const Handle unlocked = NewHandle(0);
    const OMCHandle plain(unlocked, false);
    EXPECT_FALSE(IsHandleLocked(unlocked));
}
