/*
 * Runs a drag whose data is promised, not carried: each flavour is added without bytes, and the
 * drag-and-drop source supplies them through the send procedure when a receiver asks.
 */
#include "TxeText/Macintosh/OMTxeDragTask.h"

#include "Core/Macintosh/base/OMDragMgr.h"
#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"

namespace {

constexpr DragItemRef kSelectionItem = 1;

} // namespace

OMTxeDragTask::OMTxeDragTask(const EventRecord& mouseDown, OMTextPaneDragAndDrop& source)
    : LDragTask(mouseDown), mSource(source)
{
}

bool OMTxeDragTask::DoDrag()
{
    // Set before tracking, during which a receiver may ask for data; mSource goes by address and
    // must outlive the drag.
    SetDragSendProc(mDragRef, &LDragAndDrop::HandleDragSendData, &mSource);
    AddFlavors(mDragRef);
    mSource.MakeDragImage(mDragRef, mEventRecord.where);
    return OMDragMgr::Instance()->TrackDrag(mDragRef, mEventRecord) == noErr;
}

void OMTxeDragTask::AddFlavors(DragRef drag)
{
    // Plain text first, for receivers that take the first flavour they know.
    for (const FlavorType type : {OMTextPaneDragAndDrop::kTextFlavor, OMTextPaneDragAndDrop::kStyledFlavor})
        AddDragItemFlavor(drag, kSelectionItem, type, nullptr, 0, 0);
}
