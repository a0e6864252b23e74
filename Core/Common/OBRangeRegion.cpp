/*
 * Keeps integer ranges as a region in merging mode, with clipping and overlap tests that ignore
 * ranges merely sharing an end point. Normalising is looser and joins such neighbours into one.
 */
#include "Core/Common/OBRangeRegion.h"

#include <algorithm>
#include <utility>

namespace {

bool Overlap(const OBGenericRange<int>& a, const OBGenericRange<int>& b)
{
    // Both comparisons are strict, so 0 to 3 and 3 to 5 do not overlap.
    return a.mStart < b.mEnd && a.mEnd > b.mStart;
}

bool OverlapOrTouch(const OBGenericRange<int>& a, const OBGenericRange<int>& b)
{
    return a.mStart <= b.mEnd && a.mEnd >= b.mStart;
}

} // namespace

OBRangeRegion::OBRangeRegion() : OBSmartRanges(OBSmartRangesMode::Merging) {}

OBRangeRegion::OBRangeRegion(std::vector<OBGenericRange<int>> ranges)
    : OBSmartRanges(std::move(ranges), OBSmartRangesMode::Merging)
{
}

OBRangeRegion OBRangeRegion::Clipped(const OBRangeRegion& other, const OBGenericRange<int>& clip)
{
    std::vector<OBGenericRange<int>> clipped;
    for (const OBGenericRange<int>& range : other) {
        if (Overlap(range, clip))
            clipped.emplace_back(std::max(range.mStart, clip.mStart), std::min(range.mEnd, clip.mEnd));
    }
    return OBRangeRegion(std::move(clipped));
}

bool OBRangeRegion::Overlaps(const OBGenericRange<int>& range) const
{
    return std::any_of(begin(), end(), [&](const OBGenericRange<int>& r) { return Overlap(r, range); });
}

void OBRangeRegion::Normalize()
{
    // The sweep below compares each range only with the last one kept, so it relies on the ranges
    // being in order by now.
    OBSmartRanges::Normalize();
    std::vector<OBGenericRange<int>>& ranges = Ranges();
    if (ranges.empty())
        return;
    auto kept = ranges.begin();
    for (auto next = std::next(kept); next != ranges.end(); ++next) {
        // Touching counts here: 1 to 3 and 3 to 5 become 1 to 5.
        if (OverlapOrTouch(*kept, *next)) {
            kept->mStart = std::min(kept->mStart, next->mStart);
            kept->mEnd = std::max(kept->mEnd, next->mEnd);
        } else {
            *++kept = *next;
        }
    }
    ranges.erase(std::next(kept), ranges.end());
}
