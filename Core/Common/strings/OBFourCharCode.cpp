/*
 * Packs four characters into a 32-bit number, the first in the highest byte, and keeps the text
 * beside it when one was given.
 */
#include "Core/Common/strings/OBFourCharCode.h"

OBFourCharCode::OBFourCharCode(std::uint32_t code)
    : mCode(code)
{
}

// The code is computed from mText, which must therefore stay declared before mCode.
OBFourCharCode::OBFourCharCode(std::string_view text)
    : mText(text.substr(0, 4))
    , mCode(CodeOfText(mText))
{
}

std::uint32_t OBFourCharCode::GetOSType() const
{
    return mText.empty() ? mCode : CodeOfText(mText);
}

bool OBFourCharCode::operator<(const OBFourCharCode& other) const
{
    return static_cast<std::int32_t>(mCode) < static_cast<std::int32_t>(other.mCode);
}

std::uint32_t OBFourCharCode::CodeOfText(std::string_view text)
{
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const unsigned char byte = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        // "AB" gives 41422020, the last two bytes being the padding.
        code = (code << 8) | byte;
    }
    return code;
}
