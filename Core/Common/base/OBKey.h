// One key, named independently of the keyboard layout: a character key or one of the named keys.
#pragma once

#include <cstdint>
#include <string>

class OBKey {
public:
    static constexpr std::int32_t kCharacterKey = 0x1FFFF;
    static constexpr std::int32_t kUpArrow = 0x20000;
    static constexpr std::int32_t kDownArrow = 0x20001;
    static constexpr std::int32_t kLeftArrow = 0x20002;
    static constexpr std::int32_t kRightArrow = 0x20003;
    static constexpr std::int32_t kEnter = 0x20004;
    static constexpr std::int32_t kDelete = 0x20005;
    static constexpr std::int32_t kForwardDelete = 0x20006;
    static constexpr std::int32_t kTab = 0x20007;
    static constexpr std::int32_t kEsc = 0x20008;
    static constexpr std::int32_t kHome = 0x20009;
    static constexpr std::int32_t kEnd = 0x2000A;
    static constexpr std::int32_t kPageUp = 0x2000B;
    static constexpr std::int32_t kPageDown = 0x2000C;
    static constexpr std::int32_t kF1 = 0x2000D;
    static constexpr std::int32_t kF15 = 0x2001B;
    static constexpr std::int32_t kNum0 = 0x2001C;
    static constexpr int kKeyCodeCount = 128;
    // Key codes of the modifier keys, as IsKeyDown takes them.
    static constexpr std::int32_t kCommandKeyCode = 55;
    static constexpr std::int32_t kShiftKeyCode = 56;
    static constexpr std::int32_t kOptionKeyCode = 58;
    static constexpr std::int32_t kControlKeyCode = 59;

    // A printable character other than Tab and the digits is a character key; anything else is
    // looked up by (character, key code), so a keypad digit becomes "NumN" and Return "Enter".
    OBKey(std::int32_t character, std::int32_t keyCode);
    // The key with that ID, with the first character and key code that map to it.
    explicit OBKey(std::int32_t keyID);
    // The named key, or else a character key for the first byte of the name (0 when empty).
    explicit OBKey(const std::string& name);
    virtual ~OBKey() = default;

    std::int32_t GetKeyID() const { return mKeyID; }
    // The low byte of the key code, signed.
    std::int8_t GetKeyCode() const { return static_cast<std::int8_t>(mKeyCode & 0xFF); }
    // Characters arrive already translated by the current layout, so every script gets the typed one.
    std::int32_t GetCharacter(std::int32_t script = 0) const;
    std::string GetName(std::int32_t script = 0) const;
    // The character of the key without modifiers, as the keyboard's first level shows it (Shift+2 gives "2");
    // the typed character where the platform did not say.
    std::int32_t GetUnmodifiedCharacter() const { return mUnmodified != 0 ? mUnmodified : mCharacter; }
    void SetUnmodifiedCharacter(std::int32_t character) { mUnmodified = character; }

    bool IsCharacterKey() const { return mKeyID == kCharacterKey; }
    bool IsArrowKey() const { return mKeyID >= kUpArrow && mKeyID <= kRightArrow; }
    bool IsPageKey() const { return mKeyID >= kHome && mKeyID <= kPageDown; }
    bool IsFunctionKey() const { return mKeyID >= kF1 && mKeyID <= kF15; }

    // A character key holding Return equals Enter, but only from the character key's side:
    // stored key bindings rely on that asymmetry.
    bool operator==(const OBKey& other) const;
    bool operator!=(const OBKey& other) const { return !(*this == other); }

    // Whether the key with that Mac key code is held; false for codes above 127.
    static bool IsKeyDown(std::int32_t keyCode);
    // The platform reports every key press and release here.
    static void NoteKeyState(std::int32_t keyCode, bool down);

private:
    void SetFromID(std::int32_t keyID);

    std::int32_t mKeyID;
    std::int32_t mCharacter;
    std::int32_t mKeyCode;
    std::int32_t mUnmodified = 0;
};
