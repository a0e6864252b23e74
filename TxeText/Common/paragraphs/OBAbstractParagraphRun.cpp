/*
 * Keeps a run's user data in step with text edits, copying it first when something else still
 * holds it, and answers the range questions that place a run against a stretch of text.
 */
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"

#include <algorithm>

OBAbstractParagraphRun::~OBAbstractParagraphRun() = default;

void OBAbstractParagraphRun::TextChanged(std::int32_t delta, std::int32_t offset)
{
    if (offset < mRange.mStart || offset > mRange.mEnd || mUserData->empty())
        return;
    // Copies of the run, as undo keeps them, keep the offsets they had.
    if (IsUserDataShared())
        mUserData = std::make_shared<OBXMLUserDataList>(OBXMLUserData::Copied(*mUserData));
    OBXMLUserData::AdjustOffsets(*mUserData, delta, offset - mRange.mStart, mRange.mEnd - mRange.mStart);
}

bool OBAbstractParagraphRun::IsUserDataShared() const
{
    // Copying a list copies only its pointers, so two lists can hold the same item; each item's
    // count matters as well as the list's own.
    return mUserData.use_count() > 1 || std::any_of(mUserData->begin(), mUserData->end(), [](const auto& kept) {
               return kept.use_count() > 1;
           });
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
    // With {4, 7} removed, 3 stays 3, 5 and 7 become 4, and 9 becomes 6.
    return removed.mStart;
}
