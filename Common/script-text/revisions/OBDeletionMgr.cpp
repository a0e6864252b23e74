/*
 * Keeps points, each an offset with a revision ID, in order of offset while they are loaded,
 * added, shifted by edits, searched and removed. Because of that order a search that stops at its
 * first match has found the lowest offset. Edits can fold several points onto one offset and so
 * create repeats; these stay in memory until Normalize is called, while writing drops them from a
 * copy.
 */
#include "Common/script-text/revisions/OBDeletionMgr.h"

#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>
#include <utility>

namespace {
// Compares offsets alone, so the stable sort leaves points that share an offset in the order they
// had.
bool ByOffset(const OBDeletionRun& first, const OBDeletionRun& second)
{
    return first.GetOffset() < second.GetOffset();
}

bool InRange(std::int32_t offset, OBGenericRange<std::int32_t> range)
{
    return offset >= range.mStart && offset < range.mEnd;
}
} // namespace

void OBDeletionMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBDeletionRun> stored(mRuns);
    stream.ReadObject(stored);
    Sort();
}

void OBDeletionMgr::Write(OBOStream& stream) const
{
    // Writing is const, so the repeats are dropped from a copy and the points in memory keep
    // theirs.
    OBDeletionMgr normalized;
    normalized.AssignRuns(mRuns);
    normalized.Normalize();
    stream.WriteObject(OBStreamObjectVector<OBDeletionRun>(std::as_const(normalized.mRuns)));
}

void OBDeletionMgr::AssignRuns(std::vector<OBDeletionRun> runs)
{
    mRuns = std::move(runs);
    Sort();
}

void OBDeletionMgr::AddDeletion(std::int32_t revisionID, std::int32_t position)
{
    const auto same = [&](const OBDeletionRun& run) {
        return run.GetOffset() == position && run.GetRevisionID() == revisionID;
    };
    auto next = std::find_if(mRuns.begin(), mRuns.end(),
                             [position](const OBDeletionRun& run) { return run.GetOffset() >= position; });
    // Points of several sets may share an offset, so the whole stretch at the position is looked at.
    if (std::any_of(next, mRuns.end(), same))
        return;
    // Inserting before the first point at or past the position keeps the order without a sort; the
    // new point comes ahead of others at the same offset.
    mRuns.insert(next, OBDeletionRun(position, revisionID));
}

void OBDeletionMgr::AdjustForEdit(std::int32_t delta, std::int32_t position)
{
    for (OBDeletionRun& run : mRuns) {
        if (run.GetOffset() <= position)
            continue;
        // With a delta of -5 at position 10, characters 10 to 14 go: a point at 12 lies below 10 +
        // 5 and moves to 10, one at 15 shifts to 10 and one at 20 to 15. A point at 10 itself was
        // skipped above.
        const bool removed = delta < 0 && position - delta > run.GetOffset();
        run = OBDeletionRun(removed ? position : run.GetOffset() + delta, run.GetRevisionID());
    }
    Sort();
}

bool OBDeletionMgr::FindRunInRange(std::int32_t revisionID, std::int32_t& foundID, std::int32_t& foundOffset,
                                   OBGenericRange<std::int32_t> range) const
{
    const auto found = std::find_if(mRuns.begin(), mRuns.end(), [&](const OBDeletionRun& run) {
        // An empty range contains no offset under the half-open test, so its position is compared
        // directly. RemoveRunsInRange has no such case and removes nothing for an empty range.
        const bool inside = range.IsEmpty() ? run.GetOffset() == range.mStart : InRange(run.GetOffset(), range);
        return inside && Matches(run, revisionID);
    });
    // On failure both output arguments keep the values the caller gave them.
    if (found == mRuns.end())
        return false;
    foundID = found->GetRevisionID();
    foundOffset = found->GetOffset();
    return true;
}

bool OBDeletionMgr::RemoveRunsInRange(std::int32_t revisionID, OBGenericRange<std::int32_t> range)
{
    // The points that stay keep their relative order, so no sort is needed afterwards.
    const auto removed = std::remove_if(mRuns.begin(), mRuns.end(), [&](const OBDeletionRun& run) {
        return InRange(run.GetOffset(), range) && Matches(run, revisionID);
    });
    const bool any = removed != mRuns.end();
    mRuns.erase(removed, mRuns.end());
    return any;
}

std::int32_t OBDeletionMgr::HighestRevisionInRange(const OBRevisionMgr& revisions,
                                                   OBGenericRange<std::int32_t> range) const
{
    // Sets are ranked by their index in the revision manager, not by ID, so each ID is looked up
    // before comparing.
    std::int32_t best = -1;
    for (const OBDeletionRun& run : mRuns)
        if (InRange(run.GetOffset(), range))
            best = std::max(best, revisions.IndexOfRevisionID(run.GetRevisionID()));
    return best;
}

void OBDeletionMgr::Normalize()
{
    // The ID has to be part of the sort key because unique only drops neighbours: at offset 5, IDs
    // 2, 1, 2 sorted by offset alone would keep both 2s.
    std::stable_sort(mRuns.begin(), mRuns.end(), [](const OBDeletionRun& first, const OBDeletionRun& second) {
        return std::pair(first.GetOffset(), first.GetRevisionID()) <
               std::pair(second.GetOffset(), second.GetRevisionID());
    });
    mRuns.erase(std::unique(mRuns.begin(), mRuns.end(),
                            [](const OBDeletionRun& first, const OBDeletionRun& second) {
                                return first.GetOffset() == second.GetOffset() &&
                                       first.GetRevisionID() == second.GetRevisionID();
                            }),
                mRuns.end());
}

bool OBDeletionMgr::Matches(const OBDeletionRun& run, std::int32_t revisionID)
{
    return revisionID == -1 || run.GetRevisionID() == revisionID;
}

void OBDeletionMgr::Sort()
{
    std::stable_sort(mRuns.begin(), mRuns.end(), ByOffset);
}
