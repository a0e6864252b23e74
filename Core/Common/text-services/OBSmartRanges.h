// An ordered list of half-open text ranges that drops empty ranges as they come in.
#pragma once

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

// What an edit of the text does to a range it touches: merged with it, or dropped.
enum class OBSmartRangesMode : bool { Merging = false, Dropping = true };

// After every Add the ranges are ordered by start, equal starts in the order they were
// added, and none is empty. Ranges are never merged here; subclasses may in Normalize.
template <class Range>
class OBSmartRanges : public OBStreamObject {
public:
    using const_iterator = typename std::vector<Range>::const_iterator;

    explicit OBSmartRanges(OBSmartRangesMode mode) : mMode(mode) {}
    // The ranges are taken as they are, not normalised.
    OBSmartRanges(std::vector<Range> ranges, OBSmartRangesMode mode)
        : mRanges(std::move(ranges)), mMode(mode)
    {
    }
    virtual ~OBSmartRanges() = default;

    // Before the first stored range that starts later, so a list read in any order keeps it.
    void Add(const Range& range)
    {
        const auto later = std::find_if(mRanges.begin(), mRanges.end(),
                                        [&](const Range& r) { return r.mStart > range.mStart; });
        mRanges.insert(later, range);
        Normalize();
    }

    // The range that holds the offset grows by the count (merging) or empties (dropping); every
    // later range moves up by the count.
    void AdjustForInsertion(int offset, int count)
    {
        bool held = false;
        for (Range& range : mRanges) {
            if (!held && range.mStart <= offset && offset <= range.mEnd) {
                held = true;
                if (mMode == OBSmartRangesMode::Merging)
                    range.mEnd += count;
                else
                    range.mEnd = range.mStart;
            } else if (held || range.mStart > offset) {
                range.mStart += count;
                range.mEnd += count;
            }
        }
        Normalize();
    }

    // Merging, the range that holds the start loses the deleted part and the one that holds
    // the end keeps its tail from the start; dropping, both stay as they were. Ranges wholly
    // inside the deleted span go, and every later range moves back.
    void AdjustForDeletion(int start, int end)
    {
        const bool merging = mMode == OBSmartRangesMode::Merging;
        bool heldStart = false;
        for (Range& range : mRanges) {
            if (!heldStart && range.mStart <= start && start <= range.mEnd) {
                heldStart = true;
                if (merging)
                    range.mEnd -= std::min(range.mEnd - start, end - start);
            } else if (range.mStart < start) {
                continue;
            } else if (range.mEnd < end) {
                range.mEnd = range.mStart;
            } else if (range.mStart <= end) {
                if (merging)
                    range = Range(start, start + (range.mEnd - end));
            } else {
                range.mStart -= end - start;
                range.mEnd -= end - start;
            }
        }
        Normalize();
    }

    virtual void Normalize()
    {
        std::erase_if(mRanges, [](const Range& r) { return r.IsEmpty(); });
    }

    // The mode (2 bytes), the count (4 bytes), then each range as its start and end; read
    // ranges are kept in their stored order.
    void Read(OBIStream& stream) override
    {
        mRanges.clear();
        bool dropping = mMode == OBSmartRangesMode::Dropping;
        stream.ReadBool(dropping);
        mMode = dropping ? OBSmartRangesMode::Dropping : OBSmartRangesMode::Merging;
        std::uint32_t count = 0;
        stream.ReadCount(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // A count larger than the ranges stored is a damaged list, not a shorter one.
            if (!stream.CanRead())
                OBThrowCorruptedFile();
            Range range;
            stream.ReadPair(range);
            mRanges.push_back(range);
        }
    }

    void Write(OBOStream& stream) const override
    {
        stream.WriteBool(mMode == OBSmartRangesMode::Dropping);
        stream.WriteULong(static_cast<std::uint32_t>(mRanges.size()));
        for (const Range& range : mRanges)
            stream.WritePair(range);
    }

    OBSmartRangesMode GetMode() const { return mMode; }
    const std::vector<Range>& GetRanges() const { return mRanges; }
    const_iterator begin() const { return mRanges.begin(); }
    const_iterator end() const { return mRanges.end(); }
    std::size_t size() const { return mRanges.size(); }
    bool empty() const { return mRanges.empty(); }
    const Range& operator[](std::size_t index) const { return mRanges[index]; }
    void Clear() { mRanges.clear(); }

protected:
    std::vector<Range>& Ranges() { return mRanges; }

private:
    std::vector<Range> mRanges;
    OBSmartRangesMode mMode;
};
