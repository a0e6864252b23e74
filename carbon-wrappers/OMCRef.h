// Holders of one CoreFoundation reference that know whether they own it: an owned reference is
// released when its holder goes, a borrowed one never is. Construction never retains.
#pragma once

#include "carbon-wrappers/OMCUtil.h"
#include "platform/toolbox/CoreFoundation.h"

#include <string>

template <typename T>
class OMCRef {
public:
    // `owned` adopts a count the caller got from a Create or Copy call.
    OMCRef(T reference, bool owned) : mRef(reference), mOwned(owned) {}
    virtual ~OMCRef()
    {
        if (mRef && mOwned)
            CFRelease(mRef);
    }
    OMCRef(const OMCRef&) = delete;
    OMCRef& operator=(const OMCRef&) = delete;

    T Get() const { return mRef; }

protected:
    T mRef;
    bool mOwned;
};

class OMCString : public OMCRef<CFStringRef> {
public:
    OMCString(CFStringRef text, bool owned) : OMCRef(text, owned) {}
    // In Mac OS Roman, up to the first NUL.
    explicit OMCString(const std::string& text) : OMCRef(OMCUtil::CreateCFString(text), true) {}

    std::string ToStdString() const { return OMCUtil::ToStdString(mRef); }
    // In UTF-16 units; 0 for an empty holder.
    CFIndex GetLength() const { return mRef ? CFStringGetLength(mRef) : 0; }
    // Case-sensitive and literal.
    bool IsEqual(CFStringRef other) const;
    bool IsEqual(const OMCString& other) const { return IsEqual(other.Get()); }
};

class OMCDictionary : public OMCRef<CFDictionaryRef> {
public:
    // Owns a new dictionary that retains its keys and values.
    OMCDictionary(const void** keys, const void** values, CFIndex count);
    OMCDictionary(CFDictionaryRef dictionary, bool owned) : OMCRef(dictionary, owned) {}

    // Borrowed; null when the holder is empty or the key absent.
    const void* GetValue(const std::string& key) const;
    // "" when the holder is empty, the key absent or the value no string.
    std::string GetString(const std::string& key) const;
};

template <typename T>
class OMCArrayImp : public OMCRef<T> {
public:
    OMCArrayImp(T array, bool owned) : OMCRef<T>(array, owned) {}

    CFIndex GetCount() const { return this->mRef ? CFArrayGetCount(this->mRef) : 0; }
    // Borrowed; null when the holder is empty or the index is outside [0, count).
    const void* GetValueAtIndex(CFIndex index) const
    {
        return index >= 0 && index < GetCount() ? CFArrayGetValueAtIndex(this->mRef, index) : nullptr;
    }
};

class OMCMutableArray : public OMCArrayImp<CFMutableArrayRef> {
public:
    // Always owns the array.
    explicit OMCMutableArray(CFMutableArrayRef array) : OMCArrayImp(array, true) {}
};

// For an array that retains nothing itself, filled with freshly created values: the holder
// releases every element, in index order, and then the array.
class OMCMutableRefArray : public OMCMutableArray {
public:
    explicit OMCMutableRefArray(CFMutableArrayRef array) : OMCMutableArray(array) {}
    ~OMCMutableRefArray() override;
};
