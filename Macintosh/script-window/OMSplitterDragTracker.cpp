/*
 * Polls the mouse in a loop that lasts the whole drag, has the client turn each dragged point into
 * a position, and hands that back for the band to move.
 */
#include "Macintosh/script-window/OMSplitterDragTracker.h"

#include "Macintosh/script-window/OMSplitterClient.h"

OMSplitterDragTracker::OMSplitterDragTracker(OMSplitterClient& client, std::unique_ptr<OMMouseTracker> mouse)
    : mClient(client), mMouse(std::move(mouse))
{
}

void OMSplitterDragTracker::StartDrag(std::int16_t start)
{
    mCurrentPosition = start;
    TrackDrag();
}

void OMSplitterDragTracker::TrackDrag()
{
    Point mouse{0, 0};
    for (;;) {
        const MouseTrackingResult result = mMouse->TrackMouseLocation(mClient.GetTrackingPort(), mouse);
        if (result == kMouseTrackingMouseUp)
            return;
        if (result != kMouseTrackingMouseDragged)
            continue;
        const std::int16_t previous = mCurrentPosition;
        // Stored before the client is told, because its MoveSplitter reads the position back
        // through GetCurrentPosition.
        mCurrentPosition = mClient.PositionFromPoint(mouse.h, mouse.v);
        mClient.MoveSplitter(previous, mCurrentPosition);
    }
}
