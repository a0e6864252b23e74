/*
 * Finds a heading's text by the part it holds, whichever slot the sort gave it, and orders entries
 * slot by slot.
 */
#include "Common/script-reports/OBLocationEntry.h"

#include <tuple>

const std::string& OBLocationEntry::PartText(std::int32_t kind) const
{
    if (mFirstKind == kind)
        return mFirst;
    if (mSecondKind == kind)
        return mSecond;
    return mThird;
}

bool OBLocationEntry::Less(const OBLocationEntry& a, const OBLocationEntry& b)
{
    return std::tie(a.mFirst, a.mSecond, a.mThird) < std::tie(b.mFirst, b.mSecond, b.mThird);
}
