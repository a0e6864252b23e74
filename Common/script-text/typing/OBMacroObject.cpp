/*
 * Holds the strings and flags of a macro, streams them in a fixed order and translates between the
 * readable form of its key combination and the four-character code it stores. The matching methods
 * compare that code with a pressed key, or the alias with typed text, and the free function at the
 * end applies the alias test along a macro list.
 */
#include "Common/script-text/typing/OBMacroObject.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::size_t kKeyLength = 4;

std::string Flag(const std::string& text, const char* modifier)
{
    return text.find(modifier) != std::string::npos ? "1" : "0";
}

} // namespace

OBMacroObject::OBMacroObject(std::string name, std::string text, std::string element, std::string transition,
                             std::string key)
    : mName(std::move(name)), mText(std::move(text)), mElement(std::move(element)),
      mTransition(std::move(transition)), mKey(std::move(key))
{
}

void OBMacroObject::Read(OBIStream& stream)
{
    // Fields carry no tags, so this order has to stay the same as in Write.
    stream >> mName >> mText >> mElement >> mTransition >> mKey >> mAliasText >> mActivateIn >> mAliasFlags;
}

void OBMacroObject::Write(OBOStream& stream) const
{
    stream << mName << mText << mElement << mTransition << mKey << mAliasText << mActivateIn << mAliasFlags;
}

std::string OBMacroObject::GetKeyText() const
{
    if (mKey.size() != kKeyLength)
        return {};
    // The text grows around the key character: "111a" becomes "A", "Shift+A", "Ctrl+Shift+A" and,
    // with Alt put in before the last character, "Ctrl+Shift+Alt+A".
    std::string text(1, static_cast<char>(std::toupper(static_cast<unsigned char>(mKey[3]))));
    if (mKey[0] == '1')
        text = "Shift+" + text;
    if (mKey[1] == '1')
        text = "Ctrl+" + text;
    if (mKey[2] == '1')
        text.insert(text.size() - 1, "Alt+");
    return text;
}

void OBMacroObject::SetKeyText(const std::string& text)
{
    if (text.empty())
        return;
    // "Ctrl+Alt+k" gives "011k". The modifiers may stand in any order, and the last character
    // keeps its case.
    mKey = Flag(text, "Shift") + Flag(text, "Ctrl") + Flag(text, "Alt") + text.back();
}

std::string OBMacroObject::GetShortcutKey() const
{
    return mKey.size() == kKeyLength ? mKey.substr(3) : std::string();
}

bool OBMacroObject::MatchesModifiers(bool shift, bool command, bool option) const
{
    if (mKey.size() != kKeyLength)
        return false;
    // While Option is down the second digit is ignored, so "0011" and "0111" both match Option
    // with 1, whether or not Command is held.
    return (mKey[0] == '1') == shift && (option || (mKey[1] == '1') == command) && (mKey[2] == '1') == option;
}

bool OBMacroObject::MatchesKey(char unmodified, bool shift, bool command, bool option) const
{
    // The modifier test comes first because it also checks the length that mKey[3] depends on.
    return MatchesModifiers(shift, command, option) && mKey[3] == unmodified;
}

bool OBMacroObject::AliasMatches(const std::string& text) const
{
    if ((mAliasFlags & kMatchCase) != 0)
        return mAliasText == text;
    return OBStringUtil::EqualNoCaseUpper(mAliasText, text);
}

const OBMacroObject* FindMacroByAlias(const std::vector<OBMacroObject>& macros, const std::string& text)
{
    // Where two macros share an alias, the one earlier in the list wins.
    const auto found = std::find_if(macros.begin(), macros.end(),
                                    [&](const OBMacroObject& macro) { return macro.AliasMatches(text); });
    return found == macros.end() ? nullptr : &*found;
}
