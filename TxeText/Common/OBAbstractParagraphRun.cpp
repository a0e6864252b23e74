/*
 * Passes a text edit on to the run's XML user data, with the offset counted from the run's start.
 */
#include "TxeText/Common/OBAbstractParagraphRun.h"

OBAbstractParagraphRun::~OBAbstractParagraphRun() = default;

void OBAbstractParagraphRun::TextChanged(std::int32_t delta, std::int32_t offset)
{
    // Both ends count as inside: in a range from 10 to 20, an edit at 20 is passed on as offset
    // 10.
    if (offset < mRange.mStart || offset > mRange.mEnd)
        return;
    OBXMLUserData::AdjustOffsets(*mUserData, delta, offset - mRange.mStart, mRange.mEnd - mRange.mStart);
}

void OBAbstractParagraphRun::AssignFrom(const OBAbstractParagraphRun& source)
{
    *this = source;
}
