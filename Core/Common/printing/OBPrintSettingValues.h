// The named values of a print job that the print dialog's extensions read and write: strings, booleans, numbers and
// string arrays. They come from a plug-in, so every read states the type it expects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Invariant: each key appears once, in the order it was first written.
class OBPrintSettingValues {
public:
    using Value = std::variant<std::string, bool, std::int32_t, std::vector<std::string>>;
    using Entry = std::pair<std::string, Value>;

    // A key already present keeps its place.
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);

    // Absent when the key has no value or one of another type.
    std::optional<std::string> GetString(const std::string& key) const;
    std::optional<bool> GetBoolean(const std::string& key) const;
    std::optional<std::int32_t> GetNumber(const std::string& key) const;
    std::optional<std::vector<std::string>> GetStringArray(const std::string& key) const;

    const std::vector<Entry>& GetEntries() const { return mEntries; }

    bool operator==(const OBPrintSettingValues&) const = default;

private:
    template <class T>
    std::optional<T> Get(const std::string& key) const;
    const Value* Find(const std::string& key) const;

    std::vector<Entry> mEntries;
};
