/*
 * Turns a typed character and key code, an ID or a name into one key, using OBKeyMap for the named
 * keys. Separately, it holds one table of pressed keys shared by the whole program, which
 * NoteKeyState fills and IsKeyDown reads.
 */
#include "Core/Common/base/OBKey.h"

#include "Core/Common/base/OBKeyMap.h"

#include <bitset>
#include <cctype>

namespace {

constexpr std::int32_t kReturnCharacter = 13;
constexpr std::int32_t kTabCharacter = 9;

std::bitset<OBKey::kKeyCodeCount>& KeysDown()
{
    static std::bitset<OBKey::kKeyCodeCount> keys;
    return keys;
}

bool IsPlainCharacter(std::int32_t character)
{
    // Only the low byte is tested. Digits are left to the map: '5' with key code 87 becomes Num5,
    // and with an unmapped key code it still ends as a character key.
    const auto low = static_cast<unsigned char>(character & 0xFF);
    return std::isprint(low) && low != kTabCharacter && !std::isdigit(low);
}

} // namespace

OBKey::OBKey(std::int32_t character, std::int32_t keyCode)
    : mKeyID(IsPlainCharacter(character) ? kCharacterKey : OBKeyMap::Instance().Lookup(character, keyCode))
    , mCharacter(character)
    , mKeyCode(keyCode)
{
}

OBKey::OBKey(std::int32_t keyID)
{
    SetFromID(keyID);
}

OBKey::OBKey(const std::string& name)
{
    const std::int32_t keyID = OBKeyMap::Instance().FindID(name);
    if (keyID != kCharacterKey) {
        SetFromID(keyID);
        return;
    }
    mKeyID = kCharacterKey;
    mCharacter = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
    mKeyCode = 0;
}

void OBKey::SetFromID(std::int32_t keyID)
{
    // The up arrow's code 0x7E001E splits into character 30 and key code 126; an unknown ID gives
    // 0 for both.
    const std::uint32_t code = OBKeyMap::Instance().FindCode(keyID);
    mKeyID = keyID;
    mCharacter = static_cast<std::int32_t>(code & 0xFFFF);
    mKeyCode = static_cast<std::int32_t>(code >> 16);
}

std::int32_t OBKey::GetCharacter(std::int32_t script) const
{
    return script == 0 ? mCharacter : static_cast<std::int8_t>(mCharacter & 0xFF);
}

std::string OBKey::GetName(std::int32_t script) const
{
    if (IsCharacterKey())
        return std::string(1, static_cast<char>(GetCharacter(script)));
    return OBKeyMap::Instance().GetName(mKeyID);
}

bool OBKey::operator==(const OBKey& other) const
{
    // Must come before the ID comparison, which would answer false here. A character 13 whose key
    // code is not in the map is such a key.
    if (IsCharacterKey() && mCharacter == kReturnCharacter && other.mKeyID == kEnter)
        return true;
    if (mKeyID != other.mKeyID)
        return false;
    // Named keys match by ID alone; key codes are not compared.
    return !IsCharacterKey() || mCharacter == other.mCharacter;
}

bool OBKey::IsKeyDown(std::int32_t keyCode)
{
    // The bitset's test throws for a position out of range, so such codes are answered here.
    if (keyCode < 0 || keyCode >= kKeyCodeCount)
        return false;
    return KeysDown().test(static_cast<std::size_t>(keyCode));
}

void OBKey::NoteKeyState(std::int32_t keyCode, bool down)
{
    if (keyCode >= 0 && keyCode < kKeyCodeCount)
        KeysDown().set(static_cast<std::size_t>(keyCode), down);
}
