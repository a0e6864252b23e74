#include "Core/Common/text-services/OBSentenceRangeSpec.h"

#include "Core/Common/text-services/OBRangeSpecAccessor.h"

#include <cstdint>

namespace {

constexpr std::int32_t kBlank = 32;

bool IsTerminator(std::int32_t character)
{
    return character == '.' || character == '?' || character == '!';
}

// The first offset from `from` below `limit` that is not a blank, or `limit`.
std::int32_t SkipBlanks(OBRangeSpecAccessor& accessor, std::int32_t from, std::int32_t limit)
{
    while (from < limit && accessor.GetCharAt(from) == kBlank)
        ++from;
    return from;
}

// The first character after the last terminator-and-blanks before the caret.
std::int32_t SentenceStart(OBRangeSpecAccessor& accessor, const OBGenericRange<int>& paragraph,
                           std::int32_t caret)
{
    std::int32_t start = paragraph.mStart;
    std::int32_t i = paragraph.mStart;
    while (i < paragraph.mEnd) {
        if (!IsTerminator(accessor.GetCharAt(i))) {
            ++i;
            continue;
        }
        const std::int32_t next = i + 1;
        if (next >= caret || accessor.GetCharAt(next) != kBlank) {
            // The character right after a terminator is never itself taken as one.
            i = next + 1;
            continue;
        }
        const std::int32_t word = SkipBlanks(accessor, next, caret);
        if (word < caret) {
            start = word;
            i = word + 1;
        } else {
            i = caret + 1;
        }
    }
    return start;
}

// Just after the first terminator after the caret and the blanks that follow it; the
// paragraph's end (without its mark) when there is none.
std::int32_t SentenceEnd(OBRangeSpecAccessor& accessor, const OBGenericRange<int>& paragraph,
                         std::int32_t caret)
{
    std::int32_t end = OBParagraphRangeSpec::WithoutMark(accessor, paragraph).mEnd;
    // Scanning down from the paragraph's last character keeps the next paragraph out.
    for (std::int32_t k = paragraph.mEnd - 1; k > caret; --k) {
        if (!IsTerminator(accessor.GetCharAt(k)))
            continue;
        end = k + 1;
        if (end < paragraph.mEnd && accessor.GetCharAt(end) == kBlank) {
            const std::int32_t word = SkipBlanks(accessor, end, paragraph.mEnd);
            if (word < paragraph.mEnd)
                end = word;
        }
    }
    return end;
}

} // namespace

OBSentenceRangeSpec::OBSentenceRangeSpec(const OBRangeSpec& inner) : OBNestedRangeSpec(inner) {}

OBGenericRange<int> OBSentenceRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    const std::int32_t caret = ResolveInner(accessor).mStart;
    const OBGenericRange<int> paragraph = accessor.GetParagraphRange(caret);
    return {SentenceStart(accessor, paragraph, caret), SentenceEnd(accessor, paragraph, caret)};
}

std::unique_ptr<OBRangeSpec> OBSentenceRangeSpec::NewInstance() const
{
    return std::make_unique<OBSentenceRangeSpec>();
}
