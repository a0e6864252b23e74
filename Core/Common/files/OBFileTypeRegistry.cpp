/*
 * Builds four lookup maps from one constant table on the first question and answers the static
 * lookups from them. Both directions come from the same row, so a new kind needs only one entry. A
 * lookup that finds nothing returns a fallback and does not throw.
 */
#include "Core/Common/files/OBFileTypeRegistry.h"

#include <array>

namespace {

struct Entry {
    int kind;
    const char* extension;
    const char* macType; // null when the kind has no Mac type
    // False keeps the type out of the reverse map: kind 0 gives OBav, but OBav gives kUnknownKind.
    bool typeRecognised;
};

// Kind codes have gaps, such as 8 and 17, so a row's position is not its kind. The size must match
// the rows: a spare element would have a null extension, from which no string can be made.
constexpr std::array<Entry, 24> kEntries = {{
    {0, "obav", "OBav", false},
    {1, "obavt", "OBat", false},
    {2, "xav", "XVpG", true},
    {3, "xavt", "XTpG", true},
    {4, "av", "AVpG", true},
    {5, "obr", "OBpG", true},
    {6, "obx", nullptr, false},
    {7, "obs", "OBSc", true},
    {9, "obxt", nullptr, false},
    {10, "obt", "sBpG", true},
    {11, "key", "KEY ", true},
    {12, "kth", "KTH ", true},
    {13, "obict", "DICT", true},
    {14, "phn", "PHON", true},
    {15, "lex", "LEX ", true},
    {16, "obdct", "UDCT", true},
    {18, "ths", "THES", true},
    {19, "fcf", "FCF2", true},
    {20, "rtf", "RTF ", true},
    {21, "txt", "TEXT", true},
    {22, "html", "MSIE", true},
    {23, "sex", "SCP2", true},
    {24, "pdf", "PDF ", true},
    {26, "suit", "FFIL", true},
}};

// Value is deduced from the fallback, so callers pass std::string() and not "". The result is a
// copy and does not refer into the map.
template <class Map, class Key, class Value>
Value ValueOr(const Map& map, const Key& key, Value fallback)
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace

OBFileTypeRegistry::OBFileTypeRegistry()
{
    for (const Entry& entry : kEntries) {
        // emplace keeps the first entry for a key, so a repeated extension would stay with the
        // earlier row's kind.
        mExtensionToKind.emplace(entry.extension, entry.kind);
        mKindToExtension.emplace(entry.kind, entry.extension);
        if (entry.macType == nullptr)
            continue;
        const OBFourCharCode type(entry.macType);
        mKindToMacType.emplace(entry.kind, type);
        if (entry.typeRecognised)
            mMacTypeToKind.emplace(type, entry.kind);
    }
}

const OBFileTypeRegistry& OBFileTypeRegistry::Instance()
{
    static const OBFileTypeRegistry registry;
    return registry;
}

int OBFileTypeRegistry::KindOfExtension(std::string_view extension)
{
    return ValueOr(Instance().mExtensionToKind, extension, kUnknownKind);
}

int OBFileTypeRegistry::KindOfMacType(const OBFourCharCode& type)
{
    return ValueOr(Instance().mMacTypeToKind, type, kUnknownKind);
}

OBFourCharCode OBFileTypeRegistry::MacTypeOfKind(int kind)
{
    return ValueOr(Instance().mKindToMacType, kind, OBFourCharCode(std::uint32_t{kUnknownKind}));
}

std::string OBFileTypeRegistry::ExtensionOfKind(int kind)
{
    return ValueOr(Instance().mKindToExtension, kind, std::string());
}
