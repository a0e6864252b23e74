/*
 * Keeps two kinds of stored text positions, locked page runs and deletion points, in step with a
 * change of delta characters at a position.
 */
#include "Common/script-text/OBSPTextEditTracking.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/OBSPText.h"
#include "text-engine/txeMemory.h"

void OBSPTextShiftLockedPages(txeMemory document, std::int32_t position, std::int32_t delta)
{
    const txeMemoryUse<txeDocument> record(document);
    OBSPText* text = OBSPText::OwnerOf(record.get());
    if (text == nullptr)
        return;
    OBLockedPageMgr& lockedPages = text->Data().Data().mLockedPageMgr;
    if (lockedPages.HasLockedPages())
        lockedPages.ShiftRuns(delta, position);
}

void OBSPTextTrackEdit(OBDeletionMgr& deletions, OBRevisionMgr& revisions, std::int32_t position, std::int32_t delta)
{
    // The existing points move first, so that a point added below at this position is not itself
    // shifted by the same edit.
    deletions.AdjustForEdit(delta, position);
    if (delta < 0 && revisions.GetRevisionMode())
        deletions.AddDeletion(revisions.CurrentRevision()->GetID(), position);
}
