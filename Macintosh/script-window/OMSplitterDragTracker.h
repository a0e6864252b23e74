// Runs one drag of a split view's splitter: follows the held button and tells the split view of every move, so the
// panels follow the mouse.
#pragma once

#include "Core/Macintosh/base/OMMouseTracker.h"

#include <cstdint>
#include <memory>

class OMSplitterClient;

class OMSplitterDragTracker {
public:
    // The client is not owned; tests hand in their own mouse.
    explicit OMSplitterDragTracker(OMSplitterClient& client,
                                   std::unique_ptr<OMMouseTracker> mouse = std::make_unique<OMMouseTracker>());
    OMSplitterDragTracker(const OMSplitterDragTracker&) = delete;
    OMSplitterDragTracker& operator=(const OMSplitterDragTracker&) = delete;

    // Returns once the button has come up. Where it came up does not count: the drag ends at the last move, or at
    // `start` without one.
    void StartDrag(std::int16_t start);
    std::int16_t GetCurrentPosition() const { return mCurrentPosition; }

private:
    void TrackDrag();

    OMSplitterClient& mClient;
    std::int16_t mCurrentPosition = 0;
    std::unique_ptr<OMMouseTracker> mMouse;
};
