/*
 * Holds two tables, from packed character and key code to ID and from ID to name, both filled once
 * by the constructor and only read afterwards. Lookup and GetName search by table key, while
 * FindCode and FindID walk a table backwards, from value to key.
 */
#include "Core/Common/base/OBKeyMap.h"

#include "Core/Common/base/OBKey.h"

#include <array>

namespace {

std::uint32_t Pair(std::int32_t character, std::int32_t keyCode)
{
    // Return, character 13 with key code 36, packs to 0x0024000D. The key code is in the high
    // half, so the table is ordered by key code first.
    return (static_cast<std::uint32_t>(keyCode & 0xFFFF) << 16) | static_cast<std::uint32_t>(character & 0xFFFF);
}

// The function keys share this character, so only their key codes tell them apart.
constexpr std::int32_t kFunctionCharacter = 16;
constexpr std::array<std::int32_t, 15> kFunctionKeyCodes{122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113};
constexpr std::array<std::int32_t, 10> kKeypadDigitCodes{82, 83, 84, 85, 86, 87, 88, 89, 91, 92};

} // namespace

OBKeyMap& OBKeyMap::Instance()
{
    static OBKeyMap map;
    return map;
}

OBKeyMap::OBKeyMap()
{
    Add(0x20000, "UpArrow", 126, 30);
    Add(0x20001, "DownArrow", 125, 31);
    Add(0x20002, "LeftArrow", 123, 28);
    Add(0x20003, "RightArrow", 124, 29);
    Add(OBKey::kEnter, "Enter", 36, 13);
    // Entered directly because the name is already stored. FindCode still returns the main Enter,
    // as key code 36 sorts before 76.
    mCodes[Pair(3, 76)] = OBKey::kEnter; // keypad Enter
    Add(0x20005, "Delete", 51, 8);
    Add(0x20006, "FwdDelete", 117, 127);
    Add(0x20007, "Tab", 48, 9);
    Add(0x20008, "Esc", 53, 27);
    Add(0x20009, "Home", 115, 1);
    Add(0x2000A, "End", 119, 4);
    Add(0x2000B, "PageUp", 116, 11);
    Add(0x2000C, "PageDown", 121, 12);
    // The order of the codes fixes the IDs: index 2 is key code 99, named F3, with ID 0x2000F.
    for (std::size_t i = 0; i < kFunctionKeyCodes.size(); ++i)
        Add(OBKey::kF1 + static_cast<std::int32_t>(i), "F" + std::to_string(i + 1), kFunctionKeyCodes[i], kFunctionCharacter);
    // A table is needed because the codes skip from 89 for 7 to 91 for 8.
    for (std::size_t i = 0; i < kKeypadDigitCodes.size(); ++i)
        Add(OBKey::kNum0 + static_cast<std::int32_t>(i), "Num" + std::to_string(i), kKeypadDigitCodes[i], '0' + static_cast<std::int32_t>(i));
}

void OBKeyMap::Add(std::int32_t keyID, const std::string& name, std::int32_t keyCode, std::int32_t character)
{
    mCodes[Pair(character, keyCode)] = keyID;
    mNames[keyID] = name;
}

std::int32_t OBKeyMap::Lookup(std::int32_t character, std::int32_t keyCode) const
{
    auto found = mCodes.find(Pair(character, keyCode));
    return found == mCodes.end() ? OBKey::kCharacterKey : found->second;
}

std::uint32_t OBKeyMap::FindCode(std::int32_t keyID) const
{
    for (const auto& [code, id] : mCodes)
        if (id == keyID)
            return code;
    // No stored pair packs to 0, so this cannot be mistaken for a match.
    return 0;
}

std::string OBKeyMap::GetName(std::int32_t keyID) const
{
    auto found = mNames.find(keyID);
    return found == mNames.end() ? std::string() : found->second;
}

std::int32_t OBKeyMap::FindID(const std::string& name) const
{
    for (const auto& [id, known] : mNames)
        if (known == name)
            return id;
    return OBKey::kCharacterKey;
}
