// Objects that get time on every pass of the run loop (repeaters) or between events (idlers).
#pragma once

#include "platform/toolbox/Events.h"

class LPeriodical {
public:
    LPeriodical() = default;
    virtual ~LPeriodical();
    LPeriodical(const LPeriodical&) = delete;
    LPeriodical& operator=(const LPeriodical&) = delete;

    virtual void SpendTime(const EventRecord& event) = 0;

    void StartRepeating();
    void StopRepeating();
    bool IsRepeating() const;
    void StartIdling();
    void StopIdling();
    bool IsIdling() const;

    // Each in the order started; one may stop itself or others while it runs.
    static void DevoteTimeToRepeaters(const EventRecord& event);
    static void DevoteTimeToIdlers(const EventRecord& event);
    static bool AnyPeriodicals();
};
