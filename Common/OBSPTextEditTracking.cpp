/*
 * Keeps stored positions in step with edits: one function moves the locked pages, found from an
 * engine document, and the other moves the deletion points and records new deletions.
 */
#include "Common/OBSPTextEditTracking.h"

#include "Common/OBDeletionMgr.h"
#include "Common/OBLockedPageMgr.h"
#include "Common/OBRevisionMgr.h"
#include "Common/OBSPText.h"
#include "text-engine/txeMemory.h"

void OBSPTextShiftLockedPages(txeMemory document, std::int32_t position, std::int32_t delta)
{
    const txeMemoryUse<txeDocument> record(document);
    OBSPText* text = OBSPText::OwnerOf(record.get());
    // An engine document that belongs to no screenplay text has no locked pages to move.
    if (text == nullptr)
        return;
    OBLockedPageMgr& lockedPages = text->Data().Data().mLockedPageMgr;
    if (lockedPages.HasLockedPages())
        lockedPages.ShiftRuns(delta, position);
}

void OBSPTextTrackEdit(OBDeletionMgr& deletions, OBRevisionMgr& revisions, std::int32_t position, std::int32_t delta)
{
    // Existing points move before the new one is added, so the new point is not shifted by its own
    // edit. Removing 5 characters at 20 in revision mode adds a point at 20; an insertion adds
    // none.
    deletions.AdjustForEdit(delta, position);
    if (delta < 0 && revisions.GetRevisionMode())
        deletions.AddDeletion(revisions.CurrentRevision()->GetID(), position);
}
