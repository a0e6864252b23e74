/*
 * Keeps a session's per-text state and turns the selection into paragraph positions for the
 * parser, which it builds anew for each question; everything past Clear and Attach needs an
 * attached text.
 */
#include "Common/smart-type/OBSmartTypeSession.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

void OBSmartTypeSession::Clear()
{
    mState = kIdle;
    mCycleIndex = 0;
    mFirstLetter = 0;
    mText = nullptr;
    mSkipAfterKey = true;
    mLastCaret = -1;
}

void OBSmartTypeSession::Attach(OBSPText& text)
{
    if (mText == &text)
        return;
    // Clear drops mText as well, so the new text is stored only after it.
    Clear();
    mText = &text;
}

std::vector<std::string> OBSmartTypeSession::ListFor(std::int32_t)
{
    return {};
}

std::unique_ptr<OBTextElement> OBSmartTypeSession::NewParser()
{
    return std::make_unique<OBTextElement>(*mText);
}

std::int32_t OBSmartTypeSession::PartEndOffset(bool keepBlanks)
{
    // The parser counts from the paragraph's start: a paragraph at 200 whose part ends at 12 gives
    // text offset 212.
    return ParagraphStart() + NewParser()->PartEnd(Caret(), keepBlanks);
}

std::int32_t OBSmartTypeSession::ParagraphStart()
{
    return mText->ParagraphWithoutReturn(mText->RangeOf(gSelectionRangeSpec).mStart).mStart;
}

std::int32_t OBSmartTypeSession::Caret()
{
    return mText->RangeOf(gSelectionRangeSpec).mStart - ParagraphStart();
}

bool OBSmartTypeSession::IsParagraphEmpty()
{
    return mText->IsParagraphEmptyForElement();
}

bool OBSmartTypeSession::IsCaretAtParagraphEnd()
{
    const std::int32_t start = mText->RangeOf(gSelectionRangeSpec).mStart;
    return start == mText->ParagraphWithoutReturn(start).mEnd;
}
