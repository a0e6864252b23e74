/*
 * Answers what the locked pages ask by putting each question to the script text it holds by
 * reference. It keeps no copies or state of its own, so an answer holds for the text as it stands
 * at the call, and the text must outlive this object.
 */
#include "Common/script-text/pagination/OBSPLockedPageText.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"

std::int32_t OBSPLockedPageText::PageCount()
{
    return mText.PageCount(true);
}

std::int32_t OBSPLockedPageText::PageStart(std::int32_t page)
{
    return mText.GetPageRange(page).mStart;
}

std::int32_t OBSPLockedPageText::PageOfOffset(std::int32_t offset, Layout layout)
{
    return mText.PageIndexAt(offset, layout == Layout::LayOutFirst);
}

std::int32_t OBSPLockedPageText::TextLength() const
{
    return mText.OBTxeWrapper::TextLength();
}

OBGenericRange<std::int32_t> OBSPLockedPageText::Selection() const
{
    return mText.GetSelectionRange();
}

std::int32_t OBSPLockedPageText::FirstPageNumber() const
{
    // The offset is what comes before the first page: 0 numbers it 1, 4 numbers it 5.
    return mText.HeaderMgr().PageNumberOffset() + 1;
}

std::int32_t OBSPLockedPageText::RevisionIndexOfPage(std::int32_t page)
{
    return mText.DeletionMgr().HighestRevisionInRange(mText.Data().Data().mRevisionMgr, mText.GetPageRange(page));
}

void OBSPLockedPageText::InvalidateRange(OBGenericRange<std::int32_t> range)
{
    mText.InvalidateRange(OBRangeSpec(range));
}
