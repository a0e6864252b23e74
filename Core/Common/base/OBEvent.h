// One user action handed to the panes and their key handlers; building one records the user's last action.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBKey.h"

#include <cstdint>

class OBEvent {
public:
    // The time stamp is application-clock time; it becomes the time of the user's last action.
    OBEvent(bool commandDown, bool shiftDown, bool optionDown, OBClock::Time timeStamp);
    virtual ~OBEvent() = default;

    bool IsCommandDown() const { return mCommandDown; }
    bool IsShiftDown() const { return mShiftDown; }
    bool IsOptionDown() const { return mOptionDown; }
    OBClock::Time GetTime() const { return mTime; }
    bool IsHandled() const { return mHandled; }
    void SetHandled() { mHandled = true; }

    static OBClock::Time GetLastActionTicks();
    static void SetLastActionTicks(OBClock::Time time);
    static OBClock::Time TicksSinceLastAction();
    static std::int64_t SecondsSinceLastAction();

private:
    bool mCommandDown;
    bool mShiftDown;
    bool mOptionDown;
    OBClock::Time mTime;
    bool mHandled = false;
};

class OBKeyEvent : public OBEvent {
public:
    OBKeyEvent(bool commandDown, bool shiftDown, bool optionDown, OBClock::Time timeStamp, const OBKey& key);
    // A copy is a new record of the action, so it records the last action again.
    OBKeyEvent(const OBKeyEvent& other);
    OBKeyEvent& operator=(const OBKeyEvent&) = delete;

    OBKey GetKey() const { return mKey; }
    // Typing aids rewrite the key before the text sees it.
    void SetKey(const OBKey& key) { mKey = key; }

private:
    OBKey mKey;
};
