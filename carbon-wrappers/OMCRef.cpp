/*
 * Compares strings, looks up dictionary values and releases array elements, with an empty holder
 * accepted in each case.
 */
#include "carbon-wrappers/OMCRef.h"

bool OMCString::IsEqual(CFStringRef other) const
{
    // CFStringCompare needs two real strings, so nulls are settled here: two nulls are equal, a
    // null and a string are not.
    if (!mRef || !other)
        return mRef == other;
    return CFStringCompare(mRef, other, 0) == kCFCompareEqualTo;
}

OMCDictionary::OMCDictionary(const void** keys, const void** values, CFIndex count)
    : OMCRef(CFDictionaryCreate(kCFAllocatorDefault, keys, values, count, &kCFTypeDictionaryKeyCallBacks,
                                &kCFTypeDictionaryValueCallBacks),
             true)
{
}

const void* OMCDictionary::GetValue(const std::string& key) const
{
    if (!mRef)
        return nullptr;
    const OMCString keyString(key);
    return keyString.Get() ? CFDictionaryGetValue(mRef, keyString.Get()) : nullptr;
}

std::string OMCDictionary::GetString(const std::string& key) const
{
    // Dictionaries come from files others wrote: a value of another kind reads as no text.
    const void* value = GetValue(key);
    if (!value || CFGetTypeID(value) != CFStringGetTypeID())
        return {};
    return OMCUtil::ToStdString(static_cast<CFStringRef>(value));
}

OMCMutableRefArray::~OMCMutableRefArray()
{
    // The base destructor releases the array only after this body, so its elements can still be
    // read here.
    for (CFIndex i = 0; i < GetCount(); ++i)
        CFRelease(GetValueAtIndex(i));
}
