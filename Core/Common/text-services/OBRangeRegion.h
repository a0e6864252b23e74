// A set of text ranges in which overlapping and touching neighbours merge.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/text-services/OBSmartRanges.h"

#include <vector>

// Filled through Add, a region holds disjoint, non-touching ranges in order. Normalize merges
// only neighbours in stored order; it does not sort.
class OBRangeRegion : public OBSmartRanges<OBGenericRange<int>> {
public:
    OBRangeRegion();
    explicit OBRangeRegion(std::vector<OBGenericRange<int>> ranges);

    // The ranges of `other` that overlap `clip`, cut to it, in their stored order.
    static OBRangeRegion Clipped(const OBRangeRegion& other, const OBGenericRange<int>& clip);

    bool Overlaps(const OBGenericRange<int>& range) const;
    // Takes the span out of the first run of ranges it overlaps; an empty span takes nothing.
    void Subtract(const OBGenericRange<int>& span);
    void Normalize() override;
};
