/*
 * Records how a copied range sits among the words, sentences and paragraphs around it, as seven
 * flags that can be streamed. The constructor takes them all from the text at once, and the object
 * keeps no link to the text afterwards. Sentence ends are compared without trailing blanks, so a
 * selection that leaves out the space after a full stop still counts as whole.
 */
#include "TxeText/Common/clipboard/OBSmartCopyPasteState.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSentence.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr std::int32_t kReturn = 13;

// An all-blank sentence ends where it starts.
std::int32_t TrimmedEnd(const OBSentence& sentence)
{
    const OBGenericRange<int> trimmed = sentence.GetTrimmedRange();
    return trimmed.IsEmpty() ? sentence.GetRange().mStart : trimmed.mEnd;
}

} // namespace

OBSmartCopyPasteState::OBSmartCopyPasteState(OBTxeText& text, const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = text.RangeOf(spec);
    const std::int32_t s = range.mStart;
    const std::int32_t e = range.mEnd;
    const OBGenericRange<int> first = text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, spec));
    const OBGenericRange<int> last =
        text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(e)));
    const txeMemory document = text.EngineDocument();
    const std::int32_t length = text.TextLength();
    mStartsParagraph = first.mStart == s;
    // The end counts on either side of the paragraph mark: for a paragraph at 0 to 6 with its mark
    // at 5, both 5 and 6 qualify.
    mEndsParagraph = first.mEnd == e || last.mEnd == e;
    mEndsWithReturn = e > 0 && OBTxeCharAt(document, e - 1) == kReturn;
    mStartsWithReturn = s < length && OBTxeCharAt(document, s) == kReturn;
    // The test for 0 comes first, so offset -1 is never looked up.
    mWordBoundaryBefore = s == 0 || OBIsWordDelimiterAt(text, s - 1);
    mWordBoundaryAfter = e >= length || OBIsWordDelimiterAt(text, e);
    mHoldsSentence = RangeHoldsSentence(text, spec);
}

bool OBSmartCopyPasteState::RangeHoldsSentence(OBTxeText& text, const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = text.RangeOf(spec);
    const OBSentence first = text.SentenceAt(OBTextPosition(range.mStart));
    const OBSentence last = text.SentenceAt(OBTextPosition(range.mEnd));
    const OBGenericRange<int> firstRange = first.GetRange();
    // Starting with a sentence, the range needs only to reach its last visible character: for a
    // sentence at 0 to 12 with one trailing blank, an end of 11 is enough.
    if (firstRange.mStart == range.mStart)
        return TrimmedEnd(first) <= range.mEnd;
    // Ending with a sentence, the range must also take in its start: for a sentence at 12 to 19, a
    // start of 5 will do but 15 will not. A blank sentence does not count.
    if (TrimmedEnd(last) == range.mEnd && !last.GetTrimmedRange().IsEmpty())
        return last.GetRange().mStart >= range.mStart;
    // Cut at both ends, the range holds a sentence only if one lies between: first 0 to 10 and
    // last 20 to 30 leave 10 to 20, while neighbours leave nothing.
    return firstRange.mEnd < last.GetRange().mStart;
}

void OBSmartCopyPasteState::Read(OBIStream& stream)
{
    // The order must match Write exactly, since the flags carry no names in the stream.
    for (bool* flag : {&mStartsParagraph, &mEndsParagraph, &mWordBoundaryBefore, &mWordBoundaryAfter,
                       &mHoldsSentence, &mStartsWithReturn, &mEndsWithReturn})
        stream.ReadBool(*flag);
}

void OBSmartCopyPasteState::Write(OBOStream& stream) const
{
    for (bool flag : {mStartsParagraph, mEndsParagraph, mWordBoundaryBefore, mWordBoundaryAfter, mHoldsSentence,
                      mStartsWithReturn, mEndsWithReturn})
        stream.WriteBool(flag);
}
