#include "Common/script-text/typing/OBMacroObject.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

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
    mKey = Flag(text, "Shift") + Flag(text, "Ctrl") + Flag(text, "Alt") + text.back();
}

bool OBMacroObject::HasKeyFlags(bool shift, bool ctrl, bool alt) const
{
    return mKey.size() == kKeyLength && (mKey[0] == '1') == shift && (mKey[1] == '1') == ctrl &&
           (mKey[2] == '1') == alt;
}

char OBMacroObject::KeyCharacter() const
{
    return mKey.size() == kKeyLength ? mKey[3] : '\0';
}
