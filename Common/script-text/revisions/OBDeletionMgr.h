// The points of a script where text was deleted under revision.
//
// Invariant: the points are in ascending order of offset.
#pragma once

#include "Common/script-text/revisions/OBDeletionRun.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <vector>

class OBRevisionMgr;

class OBDeletionMgr : public OBStreamObject {
public:
    // The points as one framed vector, in order however they were read; repeated points are written once.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const std::vector<OBDeletionRun>& GetRuns() const { return mRuns; }
    void AssignRuns(std::vector<OBDeletionRun> runs);

    // Records a point, unless one with the same offset and ID is there already.
    void AddDeletion(std::int32_t revisionID, std::int32_t position);
    // Moves the points after `position` by a change of `delta` characters there; points inside removed text
    // go to `position`, and text inserted at a point follows it.
    void AdjustForEdit(std::int32_t delta, std::int32_t position);
    // The first point in the range, or at an empty range's position, with the ID (any ID for -1).
    [[nodiscard]] bool FindRunInRange(std::int32_t revisionID, std::int32_t& foundID, std::int32_t& foundOffset,
                                      OBGenericRange<std::int32_t> range) const;
    // Removes the points in the range with the ID (any ID for -1); true when any went.
    bool RemoveRunsInRange(std::int32_t revisionID, OBGenericRange<std::int32_t> range);
    // The highest set index among the points in the range; -1 when none, or when their IDs name no set.
    std::int32_t HighestRevisionInRange(const OBRevisionMgr& revisions, OBGenericRange<std::int32_t> range) const;
    // Drops points that repeat another's offset and ID.
    void Normalize();

private:
    static bool Matches(const OBDeletionRun& run, std::int32_t revisionID);
    void Sort();

    std::vector<OBDeletionRun> mRuns;
};
