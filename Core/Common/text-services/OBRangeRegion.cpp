/*
 * Keeps a set of ranges merged and cuts spans out of it or clips it to a window. Clipping builds a
 * new region, while subtraction edits the stored ranges in place and normalizes only if one became
 * empty. Both use the strict overlap test; merging uses the looser one that also accepts touching
 * ranges.
 */
#include "Core/Common/text-services/OBRangeRegion.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool Overlap(const OBGenericRange<int>& a, const OBGenericRange<int>& b)
{
    // Strict on both sides, as ends are exclusive: (0, 3) and (3, 5) touch but do not overlap.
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

void OBRangeRegion::Subtract(const OBGenericRange<int>& span)
{
    if (span.IsEmpty())
        return;
    std::optional<OBGenericRange<int>> tail;
    bool emptied = false;
    bool met = false;
    for (OBGenericRange<int>& range : Ranges()) {
        if (!Overlap(range, span)) {
            // The ranges are in order, so the first miss after a hit ends the run that the span
            // can reach.
            if (met)
                break;
            continue;
        }
        met = true;
        if (range.mStart < span.mStart) {
            const int end = range.mEnd;
            range.mEnd = span.mStart;
            if (end > span.mEnd) {
                // The span lies inside this range: taking (3, 5) from (0, 10) leaves (0, 3) here
                // and (5, 10) as the tail.
                tail = OBGenericRange<int>(span.mEnd, end);
                break;
            }
        } else if (range.mEnd > span.mEnd) {
            range.mStart = span.mEnd;
            break;
        } else {
            range.mEnd = range.mStart;
            emptied = true;
        }
    }
    if (emptied)
        Normalize();
    // Added only after the loop, since growing the vector could invalidate the iterators the loop
    // runs on.
    if (tail)
        Add(*tail);
}

void OBRangeRegion::Normalize()
{
    OBSmartRanges::Normalize();
    std::vector<OBGenericRange<int>>& ranges = Ranges();
    if (ranges.empty())
        return;
    // Compacts in place: kept is the last merged range and never passes next. (0, 3), (3, 5), (8,
    // 9) become (0, 5), (8, 9).
    auto kept = ranges.begin();
    for (auto next = std::next(kept); next != ranges.end(); ++next) {
        if (OverlapOrTouch(*kept, *next)) {
            // The minimum matters because neighbours may be unsorted, so the later one can start
            // earlier.
            kept->mStart = std::min(kept->mStart, next->mStart);
            kept->mEnd = std::max(kept->mEnd, next->mEnd);
        } else {
            *++kept = *next;
        }
    }
    ranges.erase(std::next(kept), ranges.end());
}
