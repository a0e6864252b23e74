/*
 * Pairs creation and disposal of the drag with the task's lifetime; flavours precede tracking.
 */
#include "platform/framework/LDragTask.h"

LDragTask::LDragTask(const EventRecord& mouseDown) : mEventRecord(mouseDown)
{
    NewDrag(&mDragRef);
}

LDragTask::~LDragTask()
{
    DisposeDrag(mDragRef);
}

bool LDragTask::DoDrag()
{
    AddFlavors(mDragRef);
    return TrackDrag(mDragRef, mEventRecord) == noErr;
}
