/*
 * Reads a paragraph as a single part from offset 0 to its length; subclasses override the virtual
 * questions to split it further. PartEnd stays common to them and builds on their
 * PartEndWithBlanks.
 */
#include "Common/script-text/typing/OBTextElement.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <algorithm>

namespace {

std::string SelectedParagraph(OBSPText& text)
{
    // Only the selection's start counts, so a selection over several paragraphs yields the first.
    const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart);
    return OBStringUtil::StraightenQuotes(text.GetText(OBRangeSpec(paragraph.mStart, paragraph.mEnd), false, false));
}

} // namespace

OBTextElement::OBTextElement(OBSPText& text) : mText(SelectedParagraph(text)) {}

OBTextElement::OBTextElement(std::string text) : mText(std::move(text)) {}

bool OBTextElement::IsAtPartEnd(std::int32_t) const
{
    return false;
}

std::int32_t OBTextElement::PartAt(std::int32_t) const
{
    return kWhole;
}

std::int32_t OBTextElement::PartEnd(std::int32_t offset, bool keepBlanks) const
{
    // An end of 6 in "JOHN  " becomes 4, and a text of blanks alone gives 0.
    std::int32_t end = std::clamp(PartEndWithBlanks(offset), 0, Length());
    if (!keepBlanks) {
        while (end > 0 && mText[static_cast<std::size_t>(end - 1)] == ' ')
            --end;
    }
    return end;
}

std::int32_t OBTextElement::NextPart(std::int32_t) const
{
    return kWhole;
}

std::int32_t OBTextElement::PartEndWithBlanks(std::int32_t) const
{
    return Length();
}

std::string OBTextElement::Slice(std::int32_t start, std::int32_t end) const
{
    start = std::clamp(start, 0, Length());
    // Start is clamped first because it is the lower bound here: on a text of length 4, Slice(5,
    // 2) becomes 4 to 4, an empty string.
    end = std::clamp(end, start, Length());
    return mText.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}
