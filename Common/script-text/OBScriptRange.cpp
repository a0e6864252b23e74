/*
 * Answers questions about a range from the elements of its paragraphs, and reshapes it before a
 * deletion so that the script's structure survives. AdjustForScriptStructure picks the case by the
 * end paragraph's type and hands it to CutBackToCue or ApplyParentheticalRule, which can call each
 * other. CutBackToCue may itself delete dialogue from the text, so the range to delete is the one
 * GetRange gives afterwards.
 */
#include "Common/script-text/OBScriptRange.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kParagraphMark = '\r';

bool IsSpeech(std::int32_t type)
{
    return type == OBElement::kDialogue || type == OBElement::kParenthetical;
}

} // namespace

OBScriptRange::OBScriptRange(OBScript& script) : OBScriptRange(script, gSelectionRangeSpec) {}

OBScriptRange::OBScriptRange(OBScript& script, const OBRangeSpec& spec)
    : mScript(script), mRange(script.GetText()->RangeOf(spec))
{
}

OBSPText& OBScriptRange::Text() const
{
    return *mScript.GetText();
}

std::int32_t OBScriptRange::TypeAt(std::int32_t offset) const
{
    return OBElement::GetTypeCode(Text().FindElementAt(OBRangeSpec(offset)));
}

std::int32_t OBScriptRange::TypeAtStart() const
{
    return OBElement::GetTypeCode(ElementAtStart());
}

std::int32_t OBScriptRange::TypeAtEnd() const
{
    return OBElement::GetTypeCode(ElementAtEnd());
}

OBGenericRange<int> OBScriptRange::ParagraphTextAt(std::int32_t offset) const
{
    return Text().ParagraphWithoutReturn(offset);
}

const OBElement* OBScriptRange::ElementAtStart() const
{
    return Text().FindElementAt(OBRangeSpec(mRange.mStart));
}

const OBElement* OBScriptRange::ElementAtEnd() const
{
    return Text().FindElementAt(OBRangeSpec(LastOffset()));
}

const OBElement* OBScriptRange::ElementAfterEnd() const
{
    // The next paragraph starts one past this one's mark. The last paragraph's text ends at the
    // text length, so next is then length + 1; a next equal to the length is an empty last
    // paragraph and still counts.
    const std::int32_t next = ParagraphTextAt(mRange.mEnd).mEnd + 1;
    return next > Text().TextLength() ? nullptr : Text().FindElementAt(OBRangeSpec(next));
}

bool OBScriptRange::StartsWithReturn() const
{
    return !mRange.IsEmpty() && Text().CharAt(mRange.mStart) == kParagraphMark;
}

bool OBScriptRange::EndsWithReturn() const
{
    return !mRange.IsEmpty() && Text().CharAt(mRange.mEnd - 1) == kParagraphMark;
}

bool OBScriptRange::ContainsSceneHeading() const
{
    const std::int32_t length = Text().TextLength();
    for (std::int32_t start = ParagraphTextAt(mRange.mStart).mStart; start <= mRange.mEnd && start <= length;
         start = ParagraphTextAt(start).mEnd + 1) {
        if (TypeAt(start) == OBElement::kSceneHeading)
            return true;
    }
    return false;
}

bool OBScriptRange::StartsInCueOrParenthetical() const
{
    const std::int32_t type = TypeAtStart();
    return (type == OBElement::kCharacter && !StartsWithReturn()) || type == OBElement::kParenthetical;
}

bool OBScriptRange::IsDialogueRun() const
{
    // A leading mark belongs to the paragraph before, whose type must not count.
    const std::int32_t first = StartsWithReturn() ? mRange.mStart + 1 : mRange.mStart;
    for (std::int32_t start = first; start <= LastOffset(); start = ParagraphTextAt(start).mEnd + 1) {
        if (!IsSpeech(TypeAt(start)))
            return false;
    }
    return true;
}

std::int32_t OBScriptRange::LastOffset() const
{
    return EndsWithReturn() ? mRange.mEnd - 1 : mRange.mEnd;
}

void OBScriptRange::AdjustForScriptStructure()
{
    if (EndsWithReturn())
        return;
    const std::int32_t type = TypeAtEnd();
    if (type == OBElement::kDialogue && StartsInCueOrParenthetical())
        CutBackToCue();
    else if (type == OBElement::kParenthetical)
        ApplyParentheticalRule();
}

void OBScriptRange::CutBackToCue()
{
    OBSPText& text = Text();
    const OBGenericRange<int> cue = ParagraphTextAt(mRange.mStart);
    // True from after the cue's first character to before its last: for a cue at 10 to 20, starts
    // of 11 to 18.
    const bool insideCue = cue.mStart < mRange.mStart && mRange.mStart < cue.mEnd - 1;
    if (!insideCue) {
        // With the start outside the cue's interior, an end short of its paragraph's end limits
        // the range to that paragraph's head, and a fully covered parenthetical goes with the mark
        // before it. Fully covered dialogue leaves the range as it was.
        if (mRange.mEnd < ParagraphTextAt(mRange.mEnd).mEnd)
            mRange.mStart = ParagraphTextAt(mRange.mEnd).mStart;
        else if (TypeAtEnd() == OBElement::kParenthetical)
            mRange.mStart = cue.mEnd;
        return;
    }
    std::int32_t from = cue.mEnd + 1;
    if (TypeAtEnd() == OBElement::kParenthetical && text.CharAt(from) == '(')
        ++from;
    std::int32_t to = mRange.mEnd;
    // Moves the end on to finish a word cut in two, and never back. With JOHN at 10 to 14 and
    // "Hello there" from 15, a range of 12 to 18 deletes 15 to 20 and becomes 12 to 14.
    if (to > 0 && !std::isspace(static_cast<unsigned char>(text.CharAt(to - 1))))
        to = std::max(to, text.RangeOf(OBWordRangeSpec(OBRangeSpec(to - 1), OBWordRangeSpec::kAnyCaret)).mEnd);
    if (from < to)
        text.DeleteText(OBRangeSpec(from, to));
    // The cue's end is still right after the deletion, which lies wholly behind it.
    mRange.mEnd = cue.mEnd;
    if (TypeAtEnd() == OBElement::kParenthetical)
        ApplyParentheticalRule();
}

void OBScriptRange::ApplyParentheticalRule()
{
    OBSPText& text = Text();
    const OBGenericRange<int> first = ParagraphTextAt(mRange.mStart);
    const OBGenericRange<int> last = ParagraphTextAt(mRange.mEnd);
    if (TypeAtStart() == OBElement::kCharacter && !StartsWithReturn()) {
        const bool dialogueFollows = OBElement::GetTypeCode(ElementAfterEnd()) == OBElement::kDialogue;
        // A parenthetical only partly covered, or with dialogue after it, still needs its cue;
        // otherwise the range stands as it is.
        if (mRange.mEnd < last.mEnd || dialogueFollows)
            CutBackToCue();
        return;
    }
    if (TypeAtStart() != OBElement::kParenthetical)
        return;
    if (mRange.mStart == first.mStart && mRange.mEnd >= last.mEnd)
        return;
    // For "(softly)" at 30 to 38, a range of 33 to 38 shrinks here to 33 to 37, and the step below
    // turns 30 to 34 into 31 to 34, so neither takes one bracket without the other.
    if (mRange.mEnd == last.mEnd && first.mEnd > first.mStart && text.CharAt(first.mEnd - 1) == ')')
        --mRange.mEnd;
    if (mRange.mStart == first.mStart && text.CharAt(first.mStart) == '(')
        ++mRange.mStart;
}
