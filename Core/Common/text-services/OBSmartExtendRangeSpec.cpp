/*
 * Widens a range by at most one character, depending on what stands on either side of it. The
 * cases are tried in order and the first match wins: whole document, whole paragraph, following
 * space, end of the text, then punctuation after a blank. If none applies, the inner range is
 * returned as it is.
 */
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"

#include "Core/Common/text-services/OBRangeSpecAccessor.h"

#include <cctype>

namespace {

// The C library's classes in the default locale; codes 128 and above arrive negative and are
// neither space nor punctuation.
bool IsSpace(std::int32_t character)
{
    // The sign test must come first, because std::isspace is undefined for negative values other
    // than EOF.
    return character >= 0 && std::isspace(character) != 0;
}

bool IsPunctuation(std::int32_t character)
{
    return character >= 0 && std::ispunct(character) != 0;
}

OBGenericRange<int> ParagraphTextAt(OBRangeSpecAccessor& accessor, std::int32_t offset)
{
    return accessor.GetRange(
        OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
}

} // namespace

OBSmartExtendRangeSpec::OBSmartExtendRangeSpec() : OBNestedRangeSpec(OBSelectionRangeSpec()) {}

OBSmartExtendRangeSpec::OBSmartExtendRangeSpec(const OBRangeSpec& inner, std::int32_t mark)
    : OBNestedRangeSpec(inner), mMark(mark)
{
}

OBGenericRange<int> OBSmartExtendRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    const OBGenericRange<int> range = ResolveInner(accessor);
    const OBGenericRange<int> document = accessor.GetDocumentRange();
    // This also catches a range from 0 to the document's end, so the s - 1 returned further down
    // cannot become -1.
    if (range == document)
        return range;
    const std::int32_t s = range.mStart;
    const std::int32_t e = range.mEnd;

    OBGenericRange<int> paragraph = ParagraphTextAt(accessor, s);
    // When the range crosses paragraphs, the limit becomes the end of the last one's text.
    if (e > paragraph.mEnd)
        paragraph.mEnd = ParagraphTextAt(accessor, e).mEnd;
    const bool notLast = paragraph.mEnd < document.mEnd;
    // In "ab", mark, "cd", the range (0, 2) is the whole first paragraph and becomes (0, 3).
    if (mMark != kKeepParagraphMark && notLast && range == paragraph)
        return {s, e + 1};

    const std::int32_t before = accessor.GetCharAt(s - 1);
    const std::int32_t after = accessor.GetCharAt(e);
    // The start of the text needs its own test, since the character before it reads as 0, neither
    // space nor punctuation.
    const bool startAtBoundary = s == 0 || IsPunctuation(before) || IsSpace(before);
    // In "one two three", (4, 7) becomes (4, 8), leaving "one three". The mark, code 13, also
    // counts as space, so the paragraph's end is excluded.
    if (startAtBoundary && IsSpace(after) && e != paragraph.mEnd)
        return {s, e + 1};
    if (e == document.mEnd)
        return {s - 1, e};
    // In "one two, three", (4, 7) becomes (3, 7), leaving "one, three".
    if (IsPunctuation(after) && (before == ' ' || before == '\t'))
        return {s - 1, e};
    return range;
}

std::unique_ptr<OBRangeSpec> OBSmartExtendRangeSpec::NewInstance() const
{
    return std::make_unique<OBSmartExtendRangeSpec>();
}

void OBSmartExtendRangeSpec::CopyTo(OBRangeSpec& target) const
{
    OBNestedRangeSpec::CopyTo(target);
    SameClass<OBSmartExtendRangeSpec>(target).mMark = mMark;
}
