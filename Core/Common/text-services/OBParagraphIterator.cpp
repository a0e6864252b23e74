/*
 * Steps through a text by asking it for the paragraph around a caret placed where the previous
 * paragraph ended. No paragraph list is kept, so each advance queries the text again. A flag, not
 * a range, marks the end.
 */
#include "Core/Common/text-services/OBParagraphIterator.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"

#include <boost/make_shared.hpp>

namespace {

OBGenericRange<int> ParagraphAround(OBTextInterface& text, const OBRangeSpec& caret)
{
    return text.GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, caret));
}

} // namespace

OBParagraphIterator::OBParagraphIterator(OBTextInterface* text, const OBTextPosition& position)
    : mImp(boost::make_shared<OBParagraphIteratorImp>())
{
    mImp->mText = text;
    mImp->mRange = ParagraphAround(*text, OBRangeSpec(&position));
}

OBParagraphIterator::OBParagraphIterator(OBTextInterface* text)
    : mImp(boost::make_shared<OBParagraphIteratorImp>())
{
    mImp->mText = text;
    mImp->mAtEnd = true;
    mImp->mRange = ParagraphAround(*text, OBRangeSpec(0));
}

OBParagraphIterator& OBParagraphIterator::operator++()
{
    OBTextInterface& text = *mImp->mText;
    // Tested before the range is replaced: with paragraphs (0, 3) and (3, 5) in a text of 5
    // characters, 3 moves on and 5 ends the walk.
    if (mImp->mRange.mEnd == text.GetRange(OBDocumentRangeSpec()).mEnd)
        mImp->mAtEnd = true;
    mImp->mRange = ParagraphAround(text, OBRangeSpec(mImp->mRange.mEnd));
    return *this;
}

bool operator==(const OBParagraphIterator& a, const OBParagraphIterator& b)
{
    // The end iterator also holds a range, that of the first paragraph, so ranges count only when
    // neither side is at the end.
    if (a.mImp->mAtEnd || b.mImp->mAtEnd)
        return a.mImp->mAtEnd == b.mImp->mAtEnd;
    return a.mImp->mRange == b.mImp->mRange;
}
