/*
 * Resolves a range spec once, in the constructor, and keeps plain offsets; characters and
 * paragraphs are read from the text at each question. The offsets do not follow later edits, so a
 * span should be built anew after the text changes.
 */
#include "Core/Common/text-services/OBTextSpan.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextInterface.h"

OBTextSpan::OBTextSpan(OBTextInterface& text) : OBTextSpan(text, gSelectionRangeSpec)
{
}

OBTextSpan::OBTextSpan(OBTextInterface& text, const OBRangeSpec& spec) : mText(&text)
{
    const OBGenericRange<int> range = text.GetRange(spec);
    mStart = range.mStart;
    mEnd = range.mEnd;
}

bool OBTextSpan::StartsWithReturn() const
{
    return Length() >= 1 && IsReturnAt(mStart);
}

bool OBTextSpan::EndsWithReturn() const
{
    // The end is exclusive: a span from 3 to 8 has its last character at 7. The length test comes
    // first so that an empty span never looks at the character before it.
    return Length() >= 1 && IsReturnAt(mEnd - 1);
}

OBGenericRange<int> OBTextSpan::ParagraphAtStart() const
{
    return ParagraphAt(mStart);
}

OBGenericRange<int> OBTextSpan::ParagraphAtEnd() const
{
    return ParagraphAt(mEnd);
}

bool OBTextSpan::EndsInLastParagraph() const
{
    return ParagraphAtEnd().mEnd == mText->TextLength();
}

bool OBTextSpan::IsReturnAt(std::int32_t offset) const
{
    return mText->GetText(OBRangeSpec(offset, offset + 1), false, true) == "\r";
}

OBGenericRange<int> OBTextSpan::ParagraphAt(std::int32_t offset) const
{
    return mText->GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset)));
}
