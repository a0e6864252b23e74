/*
 * Keeps settings in a plain vector searched from the front by exact key, so insertion order
 * survives. The typed getters all go through Get, which looks the key up with Find and then checks
 * which alternative the variant holds.
 */
#include "Core/Common/printing/OBPrintSettingValues.h"

#include <algorithm>

void OBPrintSettingValues::Set(const std::string& key, Value value)
{
    // Overwriting in place keeps one entry per key; the new value may be of another type than the
    // old.
    for (Entry& entry : mEntries)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    mEntries.emplace_back(key, std::move(value));
}

void OBPrintSettingValues::Remove(const std::string& key)
{
    // An absent key changes nothing; a key removed and set again goes to the end.
    std::erase_if(mEntries, [&key](const Entry& entry) { return entry.first == key; });
}

std::optional<std::string> OBPrintSettingValues::GetString(const std::string& key) const
{
    return Get<std::string>(key);
}

std::optional<bool> OBPrintSettingValues::GetBoolean(const std::string& key) const
{
    return Get<bool>(key);
}

std::optional<std::int32_t> OBPrintSettingValues::GetNumber(const std::string& key) const
{
    return Get<std::int32_t>(key);
}

std::optional<std::vector<std::string>> OBPrintSettingValues::GetStringArray(const std::string& key) const
{
    return Get<std::vector<std::string>>(key);
}

template <class T>
std::optional<T> OBPrintSettingValues::Get(const std::string& key) const
{
    const Value* value = Find(key);
    // No conversion is tried: a setting stored as the boolean true reads as absent through
    // GetNumber.
    if (value == nullptr || !std::holds_alternative<T>(*value))
        return std::nullopt;
    return std::get<T>(*value);
}

const OBPrintSettingValues::Value* OBPrintSettingValues::Find(const std::string& key) const
{
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&key](const Entry& entry) { return entry.first == key; });
    // Points into the vector, so it is good only until the entries next change.
    return found == mEntries.end() ? nullptr : &found->second;
}
