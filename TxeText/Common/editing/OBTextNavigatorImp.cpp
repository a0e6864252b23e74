/*
 * Supplies caret navigation with the current offsets, the boundaries around them and the final
 * move. Handle looks up the pane's styled text at each key and stores it in mText, which the
 * helpers dereference, so they may only be used from Navigate. An override can work out a target
 * from SelectionStart or MovingEnd and the word, line or paragraph helpers, then finish with
 * MoveCaretTo, which goes through the pane, or ExtendTo, which goes straight to the text. Both
 * then scroll the caret into view.
 */
#include "TxeText/Common/editing/OBTextNavigatorImp.h"

#include "TxeText/Common/editing/OBTextPane.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <cctype>

namespace {

constexpr std::int32_t kParagraphMark = 13;
constexpr std::int32_t kApostrophe = 39;
// The curly quotes are given as their Mac Roman byte values.
constexpr std::int32_t kLeftDoubleQuote = 0xD2;
constexpr std::int32_t kRightDoubleQuote = 0xD3;
constexpr std::int32_t kLeftSingleQuote = 0xD4;
constexpr std::int32_t kRightSingleQuote = 0xD5;

} // namespace

bool OBTextNavigatorImp::Handle()
{
    mText = dynamic_cast<OBTxeText*>(mPane.GetTextInterface());
    return mText != nullptr && Navigate();
}

void OBTextNavigatorImp::MoveCaretTo(std::int32_t offset)
{
    mPane.SetSelection(OBRangeSpec(offset), 1);
    ScrollCaretIntoView();
}

void OBTextNavigatorImp::ExtendTo(std::int32_t offset)
{
    mText->MoveActiveEnd(offset, true);
    ScrollCaretIntoView();
}

OBScrollable* OBTextNavigatorImp::GetScrollable()
{
    return mPane.GetScrollable();
}

void OBTextNavigatorImp::ScrollCaretIntoView()
{
    mPane.ScrollCaretIntoView();
}

std::int32_t OBTextNavigatorImp::SelectionStart()
{
    return mText->RangeOf(gSelectionRangeSpec).mStart;
}

std::int32_t OBTextNavigatorImp::MovingEnd()
{
    return mText->PositionOffset(gSelectionActivePosition);
}

std::int32_t OBTextNavigatorImp::DocumentEnd()
{
    return mText->TextLength();
}

bool OBTextNavigatorImp::IsPunctuationAt(std::int32_t offset)
{
    // The mask keeps the value within 0 to 255, as std::ispunct requires. A signed character of
    // -46 becomes 210, which is 0xD2 and matches the left double quote.
    const std::int32_t character = mText->GetCharAt(offset) & 0xFF;
    // Tested before std::ispunct, which counts the straight apostrophe as punctuation.
    if (character == kApostrophe || character == kLeftSingleQuote || character == kRightSingleQuote)
        return false;
    if (character == kLeftDoubleQuote || character == kRightDoubleQuote)
        return true;
    return std::ispunct(character) != 0;
}

bool OBTextNavigatorImp::IsSpaceAt(std::int32_t offset)
{
    const std::int32_t character = mText->GetCharAt(offset) & 0xFF;
    // The paragraph mark is a carriage return, which std::isspace counts as white space, so it is
    // ruled out first.
    return character != kParagraphMark && std::isspace(character) != 0;
}

std::int32_t OBTextNavigatorImp::ParagraphTextStart(std::int32_t offset)
{
    return mText->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset))).mStart;
}

std::int32_t OBTextNavigatorImp::ParagraphTextEnd(std::int32_t offset)
{
    return mText->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset))).mEnd;
}

bool OBTextNavigatorImp::IsWordCharacterAt(std::int32_t offset)
{
    // The bounds are tested first because the character tests read the text at the offset;
    // WordStart passes -1 when it is asked at the start of the text.
    if (offset < 0 || offset >= DocumentEnd() || IsSpaceAt(offset) || IsPunctuationAt(offset))
        return false;
    return (mText->GetCharAt(offset) & 0xFF) != kParagraphMark;
}

std::int32_t OBTextNavigatorImp::WordStart(std::int32_t offset)
{
    // Looks at the character before the offset, while WordEnd looks at the one after it. In "one
    // two" at offset 3, WordStart sees the "e" and answers 0, but WordEnd sees the space and
    // answers 3.
    if (IsWordCharacterAt(offset - 1))
        return mText->RangeOf(OBWordRangeSpec(OBRangeSpec(offset - 1), OBWordRangeSpec::kAnyCaret)).mStart;
    return offset;
}

std::int32_t OBTextNavigatorImp::WordEnd(std::int32_t offset)
{
    if (IsWordCharacterAt(offset))
        return mText->RangeOf(OBWordRangeSpec(OBRangeSpec(offset), OBWordRangeSpec::kAnyCaret)).mEnd;
    return offset;
}

std::int32_t OBTextNavigatorImp::LineStart(std::int32_t offset)
{
    return mText->RangeOf(OBLineRangeSpec(OBRangeSpec(offset))).mStart;
}

std::int32_t OBTextNavigatorImp::LineEnd(std::int32_t offset)
{
    return mText->RangeOf(OBLineRangeSpec(OBRangeSpec(offset))).mEnd;
}
