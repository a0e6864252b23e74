// The fonts installed on this machine, listed once per run in the order of the font menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OBFontTable {
public:
    struct Entry {
        std::string name; // Mac OS Roman
        std::int32_t family = 0;
        std::int32_t reserved = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Names of the installed font families, in menu order; the platform layer installs it.
    using Source = std::vector<std::string> (*)();
    static void SetSource(Source source);

    // Built from the source on first use and never rebuilt; empty when no source was installed.
    static const OBFontTable& Instance();

    // Family numbers count the names from 1.
    explicit OBFontTable(const std::vector<std::string>& names);
    virtual ~OBFontTable() = default;

    // The first entry with exactly this name (bytes, case-sensitive), -1 when none.
    int IndexOf(const std::string& name) const;
    bool Contains(const std::string& name) const { return IndexOf(name) != -1; }
    // Nothing when the index is not below the number of entries.
    std::optional<Entry> At(int index) const;
    int Count() const { return static_cast<int>(mEntries.size()); }

private:
    std::vector<Entry> mEntries;
};
