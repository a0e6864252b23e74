// A drag that a click starts: the task adds its flavours to a new drag and runs it until the drop. The drag goes
// with the task.
#pragma once

#include "platform/toolbox/Drag.h"

class LDragTask {
public:
    explicit LDragTask(const EventRecord& mouseDown);
    virtual ~LDragTask();
    LDragTask(const LDragTask&) = delete;
    LDragTask& operator=(const LDragTask&) = delete;

    DragRef GetDragReference() const { return mDragRef; }
    // Adds the flavours and runs the drag; true when a receiver took it.
    virtual bool DoDrag();

protected:
    virtual void AddFlavors(DragRef /*drag*/) {}

    EventRecord mEventRecord;
    DragRef mDragRef = nullptr;
};
