/*
 * Cuts a script's text into the pieces that are compared, each with its range in the script and
 * the text it is matched by. A piece's end serves as the offset of the next one.
 */
#include "Common/script-document/compare/OBSequenceElement.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <algorithm>

void OBSequenceElement::SetRange(const OBGenericRange<int>& range, std::string text)
{
    mRange = range;
    mText = std::move(text);
}

OBWordElement::OBWordElement(OBScript& script, Kind kind, std::int32_t offset, std::int32_t limit)
    : OBSequenceElement(script, kind)
{
    OBSPText& text = *script.GetText();
    const auto wordAt = [&text](std::int32_t position) {
        return text.RangeOf(OBWordRangeSpec(OBRangeSpec(position), OBWordRangeSpec::kAnyCaret));
    };
    OBGenericRange<int> word = wordAt(offset);
    // A caret between two words may answer with the one before it; asking one position further
    // gets the next.
    if (offset == word.mEnd)
        word = wordAt(offset + 1);
    // Whatever the word rules answer, pieces follow one another without overlap, each holds a character and none
    // takes text of the next stretch, so that a sequence tiles its range exactly.
    const std::int32_t end = std::max(std::min(limit, text.TextLength()), offset + 1);
    OBGenericRange<int> range{offset, offset < word.mStart ? word.mStart : std::max(word.mEnd, offset + 1)};
    range.mEnd = std::min(range.mEnd, end);
    // Spaces after a word join its piece, up to the limit: "cat  sat" gives 0 to 5, then 5 to 8.
    while (range.mEnd < end && text.CharAt(range.mEnd) == ' ')
        ++range.mEnd;
    SetRange(range, text.GetText(OBRangeSpec(range), false, false));
}

// The range includes the mark so that ranges adjoin; the text omits it, so a last paragraph
// without one still matches.
OBParagraphElement::OBParagraphElement(OBScript& script, Kind kind, std::int32_t offset)
    : OBSequenceElement(script, kind)
{
    OBSPText& text = *script.GetText();
    const OBRangeSpec caret(offset);
    SetRange(text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, caret)),
             text.GetText(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, caret), false, false));
}
