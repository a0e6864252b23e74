// A mouse action on a pane, and the interface of the objects that listen to a pane's mouse.
#pragma once

#include "Core/Common/base/OBEvent.h"
#include "Core/Common/values/OBGenericPoint.h"

class OBMouseEvent : public OBEvent {
public:
    // `location` in the pane's coordinates.
    OBMouseEvent(bool commandDown, bool shiftDown, bool optionDown, OBClock::Time timeStamp, std::int32_t clickCount,
                 OBGenericPoint<int> location);

    std::int32_t GetClickCount() const { return mClickCount; }
    OBGenericPoint<int> GetLocation() const { return mLocation; }
    void SetLocation(OBGenericPoint<int> location) { mLocation = location; }

private:
    std::int32_t mClickCount;
    OBGenericPoint<int> mLocation;
};

class OBMouseListener {
public:
    virtual ~OBMouseListener() = default;
    // True when the listener handled the click.
    virtual bool MouseDown(const OBMouseEvent&) { return false; }
    virtual void MouseUp(const OBMouseEvent&) {}
    // While the button is held.
    virtual void MouseDragged(const OBMouseEvent&) {}
};
