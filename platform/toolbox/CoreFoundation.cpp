/*
 * Implements reference-counted strings, arrays, dictionaries, data, booleans and file URLs on
 * standard containers, with Qt doing most text and URL conversion. Each object starts with a
 * common base that holds its type, an immortal flag and a count beginning at 1, which is the count
 * a Create or Copy call hands over. CFRetain and CFRelease reach that base through an untyped
 * pointer; the last release deletes the object, and a collection then releases what it retained.
 * Text is kept as UTF-16 and converted only on the way in or out.
 */
#include "platform/toolbox/CoreFoundation.h"

#include "Core/Common/strings/OBMacRoman.h"

#include <QString>
#include <QUrl>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct OpaqueCFType;

namespace {

enum TypeID : CFTypeID { kString = 1, kArray, kDictionary, kData, kBoolean, kURL };

} // namespace

struct OpaqueCFType {
    explicit OpaqueCFType(CFTypeID id, bool immortal = false) : typeID(id), isImmortal(immortal) {}
    // Virtual because CFRelease deletes through this base: the derived destructor has to run to
    // free the contents and release a collection's elements.
    virtual ~OpaqueCFType() = default;

    const CFTypeID typeID;
    // Retain and release pass over such a value, so its count stays at 1 and is never what ends
    // its life. It suits objects that something else owns, such as the static booleans.
    const bool isImmortal;
    // Mutable because the public references point to const objects that must still be counted;
    // atomic so that threads sharing a value lose no step.
    mutable std::atomic<CFIndex> retainCount{1};
};

struct OpaqueCFString : OpaqueCFType {
    OpaqueCFString(std::u16string text, bool immortal = false) : OpaqueCFType(kString, immortal), characters(std::move(text)) {}
    std::u16string characters;
};

struct OpaqueCFArray : OpaqueCFType {
    explicit OpaqueCFArray(bool retainsValues) : OpaqueCFType(kArray), retains(retainsValues) {}
    ~OpaqueCFArray() override
    {
        // Balances the one retain made for each appended value. An array that does not retain
        // never looks at its pointers, so they need not be CF values.
        if (retains)
            for (const void* value : values)
                CFRelease(value);
    }
    bool retains;
    std::vector<const void*> values;
};

struct OpaqueCFDictionary : OpaqueCFType {
    OpaqueCFDictionary(bool keysRetained, bool valuesRetained)
        : OpaqueCFType(kDictionary), retainsKeys(keysRetained), retainsValues(valuesRetained)
    {
    }
    ~OpaqueCFDictionary() override
    {
        for (const auto& [key, value] : entries) {
            if (retainsKeys)
                CFRelease(key);
            if (retainsValues)
                CFRelease(value);
        }
    }
    bool retainsKeys;
    bool retainsValues;
    // Pairs in the order given. Equal keys are not merged, so a lookup has to read to the end.
    std::vector<std::pair<const void*, const void*>> entries;
};

struct OpaqueCFData : OpaqueCFType {
    explicit OpaqueCFData(std::vector<UInt8> data) : OpaqueCFType(kData), bytes(std::move(data)) {}
    std::vector<UInt8> bytes;
};

struct OpaqueCFBoolean : OpaqueCFType {
    explicit OpaqueCFBoolean(bool v) : OpaqueCFType(kBoolean, true), value(v) {}
    bool value;
};

// A file URL: its path, and the URL's text, which a file-system path makes absolute ("file://").
struct OpaqueCFURL : OpaqueCFType {
    // The text is built from the member `path`, since `p` has been moved from by then. This works
    // because `path` is declared before `text`, and members are initialised in declaration order.
    OpaqueCFURL(std::u16string p, bool directory)
        : OpaqueCFType(kURL), path(std::move(p)), isDirectory(directory), text(FileURLText(path, directory))
    {
    }
    OpaqueCFURL(std::u16string p, bool directory, const std::u16string& urlText)
        : OpaqueCFType(kURL), path(std::move(p)), isDirectory(directory), text(urlText)
    {
    }

    static OpaqueCFString FileURLText(const std::u16string& path, bool directory)
    {
        QString url = QUrl::fromLocalFile(QString::fromStdU16String(path)).toString(QUrl::FullyEncoded);
        if (directory && !url.endsWith(u'/'))
            url += u'/';
        // Immortal because this string lies inside the URL object and must not be deleted on its
        // own.
        return OpaqueCFString(url.toStdU16String(), true);
    }

    std::u16string path;
    bool isDirectory;
    // Lent by CFURLGetString; it goes with the URL.
    OpaqueCFString text;
};

namespace {

// Every value is made as one of the kinds below, whose one base sits at the start of the object.
const OpaqueCFType* Value(CFTypeRef value)
{
    return static_cast<const OpaqueCFType*>(value);
}

} // namespace

const CFCollectionCallBacks kCFTypeArrayCallBacks{true};
const CFCollectionCallBacks kCFTypeDictionaryKeyCallBacks{true};
const CFCollectionCallBacks kCFTypeDictionaryValueCallBacks{true};

namespace {

const OpaqueCFBoolean sTrue(true);
const OpaqueCFBoolean sFalse(false);

bool Retains(const CFCollectionCallBacks* callBacks)
{
    // Null callbacks mean the collection only borrows its contents.
    return callBacks && callBacks->retains;
}

void RetainIf(bool retain, const void* value)
{
    if (retain)
        CFRetain(value);
}

std::u16string FromUTF8(std::string_view utf8)
{
    // Malformed UTF-8 becomes replacement characters here, whereas MakeString refuses it.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return text.toStdU16String();
}

// Null when the bytes are not valid in the encoding.
CFStringRef MakeString(std::string_view bytes, CFStringEncoding encoding)
{
    // ASCII has no byte with the top bit set, so a single 0xE9, for example, rejects the whole
    // text.
    if (encoding == kCFStringEncodingASCII && std::ranges::any_of(bytes, [](char byte) { return byte & 0x80; }))
        return nullptr;
    // ASCII that passed the check above reads the same in MacRoman, so one conversion serves both.
    if (encoding == kCFStringEncodingMacRoman || encoding == kCFStringEncodingASCII)
        return new OpaqueCFString(OBMacRoman::ToUTF16(bytes));
    if (encoding != kCFStringEncodingUTF8)
        return nullptr;
    // Stateless makes a sequence cut off at the end an error instead of something held back for a
    // next call. Decoding runs when the result becomes a QString, so hasError must be asked after
    // that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return nullptr;
    return new OpaqueCFString(text.toStdU16String());
}

std::u16string Folded(const std::u16string& text)
{
    return QString::fromStdU16String(text).toCaseFolded().toStdU16String();
}

// Gives stored paths one form, on which URL equality and the last-component search rely: "/a/b//"
// becomes "/a/b", while the root "/" stays.
std::u16string WithoutTrailingSlash(std::u16string path)
{
    while (path.size() > 1 && path.back() == u'/')
        path.pop_back();
    return path;
}

} // namespace

const CFBooleanRef kCFBooleanTrue = &sTrue;
const CFBooleanRef kCFBooleanFalse = &sFalse;

CFTypeRef CFRetain(CFTypeRef value)
{
    if (value && !Value(value)->isImmortal)
        ++Value(value)->retainCount;
    return value;
}

void CFRelease(CFTypeRef value)
{
    // The decrement and its result are one atomic step, so when several threads let go at once,
    // exactly one sees 0 and deletes.
    if (value && !Value(value)->isImmortal && --Value(value)->retainCount == 0)
        delete Value(value);
}

CFIndex CFGetRetainCount(CFTypeRef value)
{
    // Needs a non-null value, unlike retain and release. An immortal value reports 1 however often
    // it was retained.
    return Value(value)->retainCount;
}

bool CFEqual(CFTypeRef first, CFTypeRef second)
{
    // Also makes two nulls equal.
    if (first == second)
        return true;
    if (!first || !second || Value(first)->typeID != Value(second)->typeID)
        return false;
    switch (Value(first)->typeID) {
    case kString:
        return static_cast<CFStringRef>(Value(first))->characters == static_cast<CFStringRef>(Value(second))->characters;
    case kData:
        return static_cast<CFDataRef>(Value(first))->bytes == static_cast<CFDataRef>(Value(second))->bytes;
    case kURL:
        // Only the path counts: URLs for "/tmp/a" are equal even if one is marked as a directory
        // or was made from differently written text.
        return static_cast<CFURLRef>(Value(first))->path == static_cast<CFURLRef>(Value(second))->path;
    default:
        // Booleans end here too: only two exist, so different addresses mean different values.
        // Separate arrays or dictionaries are unequal even with the same contents.
        return false;
    }
}

// Compare the result with the calls below to learn an untyped value's kind before casting it. The
// value must not be null.
CFTypeID CFGetTypeID(CFTypeRef value) { return Value(value)->typeID; }
CFTypeID CFStringGetTypeID() { return kString; }
CFTypeID CFArrayGetTypeID() { return kArray; }
CFTypeID CFDictionaryGetTypeID() { return kDictionary; }
CFTypeID CFDataGetTypeID() { return kData; }
CFTypeID CFBooleanGetTypeID() { return kBoolean; }
CFTypeID CFURLGetTypeID() { return kURL; }

CFStringRef CFStringMakeConstant(const char* utf8)
{
    // The table is shared by all threads, so both the lookup and the insertion happen under this
    // lock.
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<OpaqueCFString>> constants;
    std::lock_guard lock(guard);
    // A first use inserts an empty slot that is filled below; later uses of the same text get the
    // same pointer. The string is held by pointer, so it stays put as the table grows, and it is
    // immortal because the table owns it.
    auto& slot = constants[utf8];
    if (!slot)
        slot = std::make_unique<OpaqueCFString>(FromUTF8(utf8), true);
    return slot.get();
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding)
{
    return text ? MakeString(text, encoding) : nullptr;
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const UInt8* bytes, CFIndex length, CFStringEncoding encoding, bool)
{
    // A null pointer is refused even with length 0, unlike in CFDataCreate. The explicit length
    // lets the bytes contain NULs.
    if (!bytes || length < 0)
        return nullptr;
    return MakeString(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)), encoding);
}

CFIndex CFStringGetLength(CFStringRef text)
{
    return static_cast<CFIndex>(text->characters.size());
}

void CFStringGetCharacters(CFStringRef text, CFRange range, UniChar* buffer)
{
    const auto begin = text->characters.begin() + range.location;
    // Copies exactly `range.length` units and adds no terminator; the buffer must have room for
    // them.
    std::copy(begin, begin + range.length, buffer);
}

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* characters, CFIndex count)
{
    return new OpaqueCFString(std::u16string(characters, static_cast<std::size_t>(count)));
}

const char* CFStringGetCStringPtr(CFStringRef, CFStringEncoding)
{
    return nullptr;
}

bool CFStringGetCString(CFStringRef text, char* buffer, CFIndex size, CFStringEncoding encoding)
{
    std::string bytes;
    if (encoding == kCFStringEncodingMacRoman) {
        const OBMacRoman::Conversion converted = OBMacRoman::FromUTF16(text->characters);
        // Fails rather than hand back text with substituted characters.
        if (converted.replaced > 0)
            return false;
        bytes = converted.text;
    } else if (encoding == kCFStringEncodingUTF8) {
        bytes = QString::fromStdU16String(text->characters).toStdString();
    } else {
        // Only MacRoman and UTF-8 are written; any other encoding, ASCII included, gives false.
        return false;
    }
    // The size includes the NUL: "abc" needs 4, and with 3 the buffer is left untouched. Testing
    // for a size of 0 or less first keeps a negative one from turning into a huge unsigned number.
    if (size <= 0 || bytes.size() + 1 > static_cast<std::size_t>(size))
        return false;
    std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
    return true;
}

CFComparisonResult CFStringCompare(CFStringRef first, CFStringRef second, UInt32 options)
{
    const bool folded = options & kCFCompareCaseInsensitive;
    const std::u16string a = folded ? Folded(first->characters) : first->characters;
    const std::u16string b = folded ? Folded(second->characters) : second->characters;
    // Orders by UTF-16 unit, not by language: "Z" (0x5A) comes before "a" (0x61), but after it
    // once folding has made it "z". Option bits other than case-insensitivity have no effect.
    const int order = a.compare(b);
    return order < 0 ? kCFCompareLessThan : order > 0 ? kCFCompareGreaterThan : kCFCompareEqualTo;
}

CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void** values, CFIndex count, const CFCollectionCallBacks* callBacks)
{
    CFMutableArrayRef array = CFArrayCreateMutable(allocator, count, callBacks);
    for (CFIndex i = 0; i < count; ++i)
        CFArrayAppendValue(array, values[i]);
    return array;
}

CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex, const CFCollectionCallBacks* callBacks)
{
    // The capacity is not used; the array grows as values are appended.
    return new OpaqueCFArray(Retains(callBacks));
}

void CFArrayAppendValue(CFMutableArrayRef array, const void* value)
{
    RetainIf(array->retains, value);
    array->values.push_back(value);
}

CFIndex CFArrayGetCount(CFArrayRef array)
{
    return static_cast<CFIndex>(array->values.size());
}

const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index)
{
    // An index out of range throws std::out_of_range; a negative one does too, as the cast makes
    // it huge.
    return array->values.at(static_cast<std::size_t>(index));
}

CFDictionaryRef CFDictionaryCreate(CFAllocatorRef, const void** keys, const void** values, CFIndex count,
                                   const CFCollectionCallBacks* keyCallBacks, const CFCollectionCallBacks* valueCallBacks)
{
    auto* dictionary = new OpaqueCFDictionary(Retains(keyCallBacks), Retains(valueCallBacks));
    for (CFIndex i = 0; i < count; ++i) {
        RetainIf(dictionary->retainsKeys, keys[i]);
        RetainIf(dictionary->retainsValues, values[i]);
        dictionary->entries.emplace_back(keys[i], values[i]);
    }
    return dictionary;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary)
{
    return static_cast<CFIndex>(dictionary->entries.size());
}

const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key)
{
    // The last of equal keys wins, as when a dictionary is built by setting values in turn.
    const void* found = nullptr;
    // Keys a, b, a with values 1, 2, 3 give 3 for a. Keys are compared by CFEqual, which looks
    // inside them, so they must be CF values even if the dictionary does not retain them. A stored
    // null value looks the same as a missing key.
    for (const auto& [entryKey, value] : dictionary->entries)
        if (CFEqual(entryKey, key))
            found = value;
    return found;
}

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8* bytes, CFIndex length)
{
    // Null bytes with length 0 are accepted and make an empty value.
    if (length < 0 || (!bytes && length > 0))
        return nullptr;
    return new OpaqueCFData(std::vector<UInt8>(bytes, bytes + length));
}

CFIndex CFDataGetLength(CFDataRef data)
{
    return static_cast<CFIndex>(data->bytes.size());
}

const UInt8* CFDataGetBytePtr(CFDataRef data)
{
    // Lent: valid while the data object lives, and possibly null when it is empty.
    return data->bytes.data();
}

bool CFBooleanGetValue(CFBooleanRef value)
{
    return value->value;
}

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle, bool isDirectory)
{
    if (!path)
        return nullptr;
    // The directory flag is the caller's word; the disk is not consulted. It decides whether the
    // URL's text ends in a slash, while the stored path loses its own.
    return new OpaqueCFURL(WithoutTrailingSlash(path->characters), isDirectory);
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url, CFStringRef component, bool isDirectory)
{
    if (!url || !component)
        return nullptr;
    std::u16string path = url->path;
    // Adds a separator only where one is lacking: "/" with "etc" gives "/etc", and "/usr" with
    // "lib/" gives "/usr/lib".
    if (path.empty() || path.back() != u'/')
        path += u'/';
    return new OpaqueCFURL(WithoutTrailingSlash(path + component->characters), isDirectory);
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle)
{
    // The path is unescaped and has no trailing slash, even for a directory, except at the root.
    return new OpaqueCFString(url->path);
}

CFStringRef CFURLCreateStringByAddingPercentEscapes(CFAllocatorRef, CFStringRef text, CFStringRef leaveUnescaped,
                                                    CFStringRef forceEscaped, CFStringEncoding)
{
    if (!text)
        return nullptr;
    // What may stand in a URL as it is: the unreserved and the reserved characters, but for
    // those that would end a path ('?' and '#') or read as an escape ('%'), which a name may hold.
    QByteArray allowed = "!$&'()*+,/:;=@[]~";
    if (leaveUnescaped)
        allowed += QString::fromStdU16String(leaveUnescaped->characters).toUtf8();
    QByteArray escaped = forceEscaped ? QString::fromStdU16String(forceEscaped->characters).toUtf8() : QByteArray();
    // Runs after the caller's exceptions were added, so a character in both lists is escaped. By
    // default "50% off?" becomes "50%25%20off%3F" and "a/b" is unchanged; forcing "/" turns the
    // latter into "a%2Fb".
    for (const char character : escaped)
        allowed.replace(character, "");
    const QByteArray encoded = QString::fromStdU16String(text->characters).toUtf8().toPercentEncoding(allowed, escaped);
    return new OpaqueCFString(QString::fromLatin1(encoded).toStdU16String());
}

CFURLRef CFURLCreateWithString(CFAllocatorRef, CFStringRef text, CFURLRef)
{
    if (!text)
        return nullptr;
    // Strict mode rejects malformed text instead of repairing it.
    const QUrl url(QString::fromStdU16String(text->characters), QUrl::StrictMode);
    if (!url.isValid() || (!url.scheme().isEmpty() && !url.isLocalFile()))
        return nullptr;
    const QString path = url.path(QUrl::FullyDecoded);
    return new OpaqueCFURL(WithoutTrailingSlash(path.toStdU16String()), path.endsWith(u'/'), text->characters);
}

CFStringRef CFURLGetString(CFURLRef url)
{
    return &url->text;
}

CFStringRef CFURLCopyLastPathComponent(CFURLRef url)
{
    const std::u16string& path = url->path;
    const std::size_t slash = path.rfind(u'/');
    // Without a slash the whole path is the component, and the root answers "/". Otherwise
    // "/usr/lib" has its last slash at 4 and yields "lib"; stored paths have no trailing slash, so
    // the result is not empty.
    if (slash == std::u16string::npos || path.size() == 1)
        return new OpaqueCFString(path);
    return new OpaqueCFString(path.substr(slash + 1));
}

bool CFURLHasDirectoryPath(CFURLRef url)
{
    return url->isDirectory;
}

std::string CFURLGetFileSystemPath(CFURLRef url)
{
    return QString::fromStdU16String(url->path).toStdString();
}
