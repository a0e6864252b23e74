#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"

OBAbstractParagraphRun::~OBAbstractParagraphRun() = default;

void OBAbstractParagraphRun::TextChanged(std::int32_t delta, std::int32_t offset)
{
    if (offset < mRange.mStart || offset > mRange.mEnd)
        return;
    OBXMLUserData::AdjustOffsets(*mUserData, delta, offset - mRange.mStart, mRange.mEnd - mRange.mStart);
}

void OBAbstractParagraphRun::AssignFrom(const OBAbstractParagraphRun& source)
{
    *this = source;
}

bool OBAbstractParagraphRun::IsWithin(OBGenericRange<std::int32_t> range) const
{
    return !IsEmptyRange() && range.mStart <= mRange.mStart && mRange.mEnd <= range.mEnd;
}

bool OBAbstractParagraphRun::EndsAfter(std::int32_t offset) const
{
    if (mRange.mEnd > offset)
        return true;
    return IsEmptyRange() && offset == mRange.mStart;
}

std::int32_t MapPositionThroughDeletion(std::int32_t offset, OBGenericRange<std::int32_t> removed)
{
    if (offset <= removed.mStart)
        return offset;
    if (offset > removed.mEnd)
        return offset - (removed.mEnd - removed.mStart);
    return removed.mStart;
}
