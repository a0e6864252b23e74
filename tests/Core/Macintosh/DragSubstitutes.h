// Stand-ins for the desktop in a drag: a mouse that has always moved far enough, and a drag manager that drops
// where the test says instead of tracking the mouse.
#pragma once

#include "Core/Macintosh/base/OMDragMgr.h"
#include "Core/Macintosh/base/OMMouseTracker.h"

#include <functional>

// The mouse has always moved far enough to drag.
struct MovedMouse : OMMouseTracker {
    bool DragStarted(Point) override { return true; }
    bool MovedFromStart(Point) override { return true; }
};

// Drops what the table drags where the test says, as the desktop would.
class DropHere : public OMDragMgr {
public:
    std::function<void(DragRef)> drop;
    OSErr TrackDrag(DragRef drag, const EventRecord&) override
    {
        drop(drag);
        return noErr;
    }
};

// Replaces the drag manager for one test.
struct DragMgrSubstitute {
    DropHere* manager;
    DragMgrSubstitute()
    {
        delete OMDragMgr::Instance();
        manager = new DropHere;
    }
    ~DragMgrSubstitute()
    {
        delete manager;
        new OMDragMgr;
    }
};
