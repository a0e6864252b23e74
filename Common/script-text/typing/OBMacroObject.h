// A macro: a name and a text typed in one element, maybe followed by another element, bound to a key combination,
// and optionally expanded from an alias typed in chosen elements.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>
#include <vector>

class OBMacroObject : public OBStreamObject {
public:
    static constexpr std::uint32_t kWordOnly = 0x1;
    static constexpr std::uint32_t kConfirm = 0x2;
    static constexpr std::uint32_t kMatchCase = 0x4;
    static constexpr std::uint32_t kSmartReplace = 0x8;

    // Empty texts and smart replacing.
    OBMacroObject() = default;
    // The key is "1" or "0" for Shift, Ctrl and Alt, then the key character.
    OBMacroObject(std::string name, std::string text, std::string element, std::string transition, std::string key);

    // Name, text, element, transition, key, alias text and activation list as strings, then the alias flags.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::string GetName() const { return mName; }
    std::string GetSecondString() const { return mText; }
    std::string GetThirdString() const { return mElement; }
    std::string GetFourthString() const { return mTransition; }
    std::string GetKey() const { return mKey; }
    std::string GetAliasText() const { return mAliasText; }
    // Element names, each followed by the character 0xFF.
    std::string GetActivateIn() const { return mActivateIn; }
    std::uint32_t GetAliasFlags() const { return mAliasFlags; }
    void SetName(const std::string& name) { mName = name; }
    void SetText(const std::string& text) { mText = text; }
    void SetElement(const std::string& element) { mElement = element; }
    void SetTransition(const std::string& transition) { mTransition = transition; }
    void SetAliasText(const std::string& text) { mAliasText = text; }
    void SetActivateIn(const std::string& elements) { mActivateIn = elements; }
    void SetAliasFlags(std::uint32_t flags) { mAliasFlags = flags; }
    // The raw code: "1" or "0" for Shift, Ctrl and Alt, then the key character.
    void SetKey(const std::string& key) { mKey = key; }

    // As shown to the user, such as "Ctrl+Shift+Alt+1"; empty unless the key has its four characters.
    std::string GetKeyText() const;
    // Takes the modifiers named in the text and its last character; an empty text leaves the key.
    void SetKeyText(const std::string& text);
    // The key character alone; empty without a whole key.
    std::string GetShortcutKey() const;
    // Whether the key combination holds exactly these modifiers; Command is not asked while Option is down. False
    // without a whole key.
    bool MatchesModifiers(bool shift, bool command, bool option) const;
    // The modifiers as above, and the key character as a byte against the key's character without modifiers.
    bool MatchesKey(char unmodified, bool shift, bool command, bool option) const;
    // Whether the text is the alias: exactly with MatchCase, else ignoring case.
    bool AliasMatches(const std::string& text) const;

private:
    std::string mName;
    std::string mText;
    std::string mElement;
    std::string mTransition;
    std::string mKey;
    std::string mAliasText;
    std::string mActivateIn;
    std::uint32_t mAliasFlags = kSmartReplace;
};

// The first macro whose alias is the text, ignoring case unless the macro matches case; null when none.
const OBMacroObject* FindMacroByAlias(const std::vector<OBMacroObject>& macros, const std::string& text);
