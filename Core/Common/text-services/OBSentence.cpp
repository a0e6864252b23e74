/*
 * Converts a piece of text and its starting offset into ranges, with or without trailing blanks.
 */
#include "Core/Common/text-services/OBSentence.h"

#include <utility>

OBSentence::OBSentence(std::string text, std::int32_t offset) : mText(std::move(text)), mOffset(offset) {}

OBGenericRange<int> OBSentence::GetRange() const
{
    return {mOffset, mOffset + static_cast<int>(mText.size())};
}

OBGenericRange<int> OBSentence::GetTrimmedRange() const
{
    if (mText.empty())
        return {0, 0};
    const auto last = mText.find_last_not_of(" \r");
    // "Hi. \r" at offset 10 keeps 3 characters and gives (10, 13); a text of blanks alone gives an
    // empty range at its offset.
    const int kept = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
    return {mOffset, mOffset + kept};
}
