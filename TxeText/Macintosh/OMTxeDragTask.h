// The drag of a text pane's selection: it promises the selection as plain text and as this program's styled scrap,
// which the pane's drag-and-drop side supplies when a receiver reads them.
#pragma once

#include "platform/framework/LDragTask.h"

class OMTextPaneDragAndDrop;

class OMTxeDragTask : public LDragTask {
public:
    OMTxeDragTask(const EventRecord& mouseDown, OMTextPaneDragAndDrop& source);

    // Runs through the drag manager; true when a receiver took the drag.
    bool DoDrag() override;

protected:
    void AddFlavors(DragRef drag) override;

private:
    OMTextPaneDragAndDrop& mSource;
};
