/*
 * Computes ranges in two steps: the inner spec is resolved through the accessor, then its result
 * is widened to a paragraph, word or line, or collapsed to a caret. Nothing resolved is stored, so
 * each call reflects the accessor's current text and selection. NewInstance yields a default
 * object of the same class, and CopyTo fills in the inner spec and the class's own setting.
 */
#include "Core/Common/text-services/OBNestedRangeSpec.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBRangeSpecAccessor.h"

namespace {

constexpr std::int32_t kParagraphMark = 13;

} // namespace

OBNestedRangeSpec::OBNestedRangeSpec(const OBRangeSpec& inner) : mInner(inner.Clone()) {}

OBNestedRangeSpec::OBNestedRangeSpec(const OBNestedRangeSpec& other)
    : OBRangeSpec(other), mInner(other.mInner ? other.mInner->Clone() : nullptr)
{
}

OBNestedRangeSpec& OBNestedRangeSpec::operator=(const OBNestedRangeSpec& other)
{
    if (this != &other) {
        OBRangeSpec::operator=(other);
        mInner = other.mInner ? other.mInner->Clone() : nullptr;
    }
    return *this;
}

// Overrides call this first and then copy their own field; without this call the target would keep
// its former inner spec.
void OBNestedRangeSpec::CopyTo(OBRangeSpec& target) const
{
    SameClass<OBNestedRangeSpec>(target).mInner = mInner ? mInner->Clone() : nullptr;
}

// Inner specs may be nested themselves: the end of the paragraph of the selection resolves the
// selection first, then the paragraph, then the caret, all with one accessor.
OBGenericRange<int> OBNestedRangeSpec::ResolveInner(OBRangeSpecAccessor& accessor) const
{
    // Only a bare NewInstance has no inner spec, and it is never resolved.
    OB_ASSERT(mInner != nullptr, "Core/Common/OBNestedRangeSpec");
    return mInner->GetRange(accessor);
}

OBParagraphRangeSpec::OBParagraphRangeSpec(std::int32_t mark, const OBRangeSpec& inner)
    : OBNestedRangeSpec(inner), mMark(mark)
{
}

OBGenericRange<int> OBParagraphRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    // Only the inner start counts, so a selection across several paragraphs gives the first of
    // them.
    const OBGenericRange<int> paragraph = accessor.GetParagraphRange(ResolveInner(accessor).mStart);
    return mMark == kWithoutMark ? WithoutMark(accessor, paragraph) : paragraph;
}

OBGenericRange<int> OBParagraphRangeSpec::WithoutMark(OBRangeSpecAccessor& accessor,
                                                      const OBGenericRange<int>& paragraph)
{
    // Only the last paragraph may end without a mark.
    const bool last = paragraph.mEnd == accessor.GetDocumentRange().mEnd;
    // The emptiness test keeps GetCharAt from reading the previous paragraph's mark. In "Hello"
    // plus a mark, the empty last paragraph is {6, 6}; without the test the mark at 5 would make
    // it {6, 5}.
    if (!last || (paragraph.mEnd > paragraph.mStart && accessor.GetCharAt(paragraph.mEnd - 1) == kParagraphMark))
        return {paragraph.mStart, paragraph.mEnd - 1};
    return paragraph;
}

std::unique_ptr<OBRangeSpec> OBParagraphRangeSpec::NewInstance() const
{
    return std::make_unique<OBParagraphRangeSpec>();
}

void OBParagraphRangeSpec::CopyTo(OBRangeSpec& target) const
{
    OBNestedRangeSpec::CopyTo(target);
    SameClass<OBParagraphRangeSpec>(target).mMark = mMark;
}

OBWordRangeSpec::OBWordRangeSpec(const OBRangeSpec& inner, std::int32_t caretRule)
    : OBNestedRangeSpec(inner), mCaretRule(caretRule)
{
}

OBGenericRange<int> OBWordRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    const OBGenericRange<int> inner = ResolveInner(accessor);
    const OBGenericRange<int> word = accessor.GetWordRange(inner.mStart);
    const bool caret = inner.mEnd <= inner.mStart;
    const bool strictlyInside = word.mStart < inner.mStart && inner.mEnd < word.mEnd;
    // For the word {4, 9}, a caret at 4 or 9 stays a caret and one at 6 gives the word. An inner
    // range that is not empty gives the word at its start under either rule.
    if (mCaretRule != kAnyCaret && caret && !strictlyInside)
        return inner;
    return word;
}

std::unique_ptr<OBRangeSpec> OBWordRangeSpec::NewInstance() const
{
    return std::make_unique<OBWordRangeSpec>();
}

void OBWordRangeSpec::CopyTo(OBRangeSpec& target) const
{
    OBNestedRangeSpec::CopyTo(target);
    SameClass<OBWordRangeSpec>(target).mCaretRule = mCaretRule;
}

OBLineRangeSpec::OBLineRangeSpec(const OBRangeSpec& inner) : OBNestedRangeSpec(inner) {}

OBGenericRange<int> OBLineRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    const std::int32_t start = ResolveInner(accessor).mStart;
    const OBGenericRange<int> paragraph = accessor.GetParagraphRange(start);
    // An empty paragraph has no character to drop, and the read at paragraph.mEnd - 1 below needs
    // at least one.
    if (paragraph.mStart >= paragraph.mEnd)
        return paragraph;
    const std::int32_t documentEnd = accessor.GetDocumentRange().mEnd;
    // A caret at the very end belongs to the last line.
    const std::int32_t offset = start > 0 && start == documentEnd ? start - 1 : start;
    const OBGenericRange<int> line = accessor.GetLineRange(offset);
    std::int32_t end = line.mEnd;
    // The text's last line loses a character only if that is a paragraph mark: {20, 26} becomes
    // {20, 25} with a mark at 25 and stays whole without one. Any other line that is not empty
    // loses its last character unseen.
    if (line.mEnd == documentEnd && line.mEnd > line.mStart) {
        if (accessor.GetCharAt(paragraph.mEnd - 1) == kParagraphMark)
            end = paragraph.mEnd - 1;
    } else if (line.mStart < line.mEnd) {
        end = line.mEnd - 1;
    }
    return {line.mStart, end};
}

// No CopyTo override is needed, as this class adds no field to the inner spec.
std::unique_ptr<OBRangeSpec> OBLineRangeSpec::NewInstance() const
{
    return std::make_unique<OBLineRangeSpec>();
}

// Unlike the other default constructors here, this one supplies an inner spec, so a default object
// can be resolved at once.
OBRangeSpecStartOrEnd::OBRangeSpecStartOrEnd() : OBNestedRangeSpec(OBSelectionRangeSpec()) {}

OBRangeSpecStartOrEnd::OBRangeSpecStartOrEnd(std::int32_t end, const OBRangeSpec& inner)
    : OBNestedRangeSpec(inner), mEnd(end)
{
}

OBGenericRange<int> OBRangeSpecStartOrEnd::GetRange(OBRangeSpecAccessor& accessor) const
{
    const OBGenericRange<int> inner = ResolveInner(accessor);
    // An inner range {3, 8} gives {3, 3} for kStart and {8, 8} for any other value.
    const std::int32_t caret = mEnd == kStart ? inner.mStart : inner.mEnd;
    return {caret, caret};
}

std::unique_ptr<OBRangeSpec> OBRangeSpecStartOrEnd::NewInstance() const
{
    return std::make_unique<OBRangeSpecStartOrEnd>();
}

void OBRangeSpecStartOrEnd::CopyTo(OBRangeSpec& target) const
{
    OBNestedRangeSpec::CopyTo(target);
    SameClass<OBRangeSpecStartOrEnd>(target).mEnd = mEnd;
}
