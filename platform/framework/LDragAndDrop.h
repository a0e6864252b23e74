// Drop targets inside a window: a pane that takes dragged items registers with its window, whose
// widget hands the desktop's drag events to the target under the mouse as a drag of typed flavours.
// Data from other programs is length-checked before it becomes a flavour.
#pragma once

#include "platform/toolbox/Drag.h"

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;
class LDropDispatcher;

class LDragAndDrop {
public:
    LDragAndDrop() = default;
    virtual ~LDragAndDrop();
    LDragAndDrop(const LDragAndDrop&) = delete;
    LDragAndDrop& operator=(const LDragAndDrop&) = delete;

    // Drops in the window reach this target from now on.
    void InstallDropArea(WindowRef window);

    // Global coordinates.
    virtual bool PointInDropArea(Point globalPoint) = 0;
    virtual bool ItemIsAcceptable(DragRef drag, DragItemRef item) = 0;
    virtual void EnterDropArea(DragRef /*drag*/) {}
    virtual void LeaveDropArea(DragRef /*drag*/) {}
    virtual void InsideDropArea(DragRef /*drag*/) {}
    // May throw OBException; the drop is then refused.
    virtual void ReceiveDragItem(DragRef drag, DragItemRef item) = 0;

    // Supplies a flavour this pane promised on a drag it started (SetDragItemFlavorData); a pane that promises
    // nothing supplies nothing.
    virtual void DoDragSendData(FlavorType /*type*/, DragItemRef /*item*/, DragRef /*drag*/) {}
    // The drags' send-data procedure: the reference is the LDragAndDrop that supplies, or null for none.
    static OSErr HandleDragSendData(FlavorType type, void* refCon, DragItemRef item, DragRef drag);

private:
    friend class LDropDispatcher;
    // Null once the window has gone.
    LDropDispatcher* mDispatcher = nullptr;
};
