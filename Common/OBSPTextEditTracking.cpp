#include "Common/OBSPTextEditTracking.h"

#include "Common/OBDeletionMgr.h"
#include "Common/OBLockedPageMgr.h"
#include "Common/OBRevisionMgr.h"

void OBSPTextTrackEdit(OBLockedPageMgr& lockedPages, OBDeletionMgr& deletions, OBRevisionMgr& revisions,
                       std::int32_t position, std::int32_t delta)
{
    if (lockedPages.HasLockedPages())
        lockedPages.ShiftRuns(delta, position);
    deletions.AdjustForEdit(delta, position);
    if (delta < 0 && revisions.GetRevisionMode())
        deletions.AddDeletion(revisions.CurrentRevision()->GetID(), position);
}
