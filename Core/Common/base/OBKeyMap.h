// Translates between Mac key codes with their characters, key IDs and the key names that settings store.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class OBKeyMap {
public:
    static OBKeyMap& Instance();
    virtual ~OBKeyMap() = default;

    // The ID of the (character, key code) pair, or the character-key ID when the pair is unknown.
    std::int32_t Lookup(std::int32_t character, std::int32_t keyCode) const;
    // The first pair in ascending order (character in the low 16 bits, key code in the high 16),
    // or 0 when no pair maps to the ID.
    std::uint32_t FindCode(std::int32_t keyID) const;
    // "" for an ID without a name.
    std::string GetName(std::int32_t keyID) const;
    // Exact, case-sensitive; the character-key ID for an unknown name.
    std::int32_t FindID(const std::string& name) const;

private:
    OBKeyMap();
    void Add(std::int32_t keyID, const std::string& name, std::int32_t keyCode, std::int32_t character);

    std::map<std::uint32_t, std::int32_t> mCodes;
    std::map<std::int32_t, std::string> mNames;
};
