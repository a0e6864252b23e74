/*
 * Puts both flavours on a single drag item, names the procedure that will deliver them, then runs
 * the drag. The procedure pointer is made with the task and disposed of with it, so it stays valid
 * while the drag is tracked.
 */
#include "Macintosh/script-window/OMSceneDragTask.h"

#include "Core/Macintosh/base/OMDragMgr.h"

#include "platform/framework/LDragAndDrop.h"
#include "platform/framework/LPane.h"

namespace {

constexpr DragItemRef kSceneItem = 1;

} // namespace

OMSceneDragTask::OMSceneDragTask(const EventRecord& mouseDown, LPane& pane)
    : OMTableDragTask(mouseDown, pane), mSendProc(NewDragSendDataUPP(&LDragAndDrop::HandleDragSendData))
{
}

OMSceneDragTask::~OMSceneDragTask()
{
    DisposeDragSendDataUPP(mSendProc);
}

void OMSceneDragTask::AddFlavors(DragRef drag)
{
    // Null data of size 0 is how the Drag Manager is told that a flavour is promised.
    AddDragItemFlavor(drag, kSceneItem, kTextFlavor, nullptr, 0, 0);
    AddDragItemFlavor(drag, kSceneItem, kScenesFlavor, nullptr, 0, 0);
    SetDragSendProc(drag, mSendProc, dynamic_cast<LDragAndDrop*>(&GetPane()));
}

bool OMSceneDragTask::Track(const EventRecord& mouseDown)
{
    AddFlavors(GetDragReference());
    return OMDragMgr::Instance()->TrackDrag(GetDragReference(), mouseDown) == noErr;
}
