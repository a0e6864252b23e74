/*
 * Connects scheduler timers to client objects. Both controllers register a lambda that holds only
 * the client pointer and leads into EventLoopTimerProc, where the shared gate is checked; the base
 * destructor removes whichever timer was installed. Times arrive in seconds and are rounded to the
 * scheduler's unit.
 */
#include "carbon-wrappers/OMCEventLoopTimer.h"

#include <chrono>
#include <iostream>

OMCEventLoopTimerControllerBase::~OMCEventLoopTimerControllerBase()
{
    Scheduler::Instance().Remove(mTimer);
}

void OMCEventLoopTimerControllerBase::EventLoopTimerProc(OMCEventLoopTimerInterface* client)
{
    // A firing while the gate is closed is dropped, not postponed, so the client hears nothing of
    // it after Resume.
    if (!client || !OMCEventLoopTimerGate::Instance().IsEnabled())
        return;
    try {
        client->TimerFired();
    } catch (...) {
        std::cerr << "Uncaught exception in OMCEventLoopTimerController::EventLoopTimerProc" << std::endl;
    }
}

Scheduler::Time OMCEventLoopTimerControllerBase::ToTime(double seconds)
{
    // Rounds to the nearest unit, where a plain duration_cast would cut the fraction off.
    return std::chrono::round<Scheduler::Time>(std::chrono::duration<double>(seconds));
}

OMCEventLoopTimerController::OMCEventLoopTimerController(OMCEventLoopTimerInterface* client, double interval, double firstDelay)
{
    mTimer = Scheduler::Instance().AddTimer(ToTime(firstDelay), ToTime(interval), [client] { EventLoopTimerProc(client); });
}

OMCEventLoopIdleTimerController::OMCEventLoopIdleTimerController(OMCEventLoopTimerInterface* client, double interval,
                                                                 double firstDelay)
{
    // Every message of the idle period (started, idling, stopped) calls the client alike.
    mTimer = Scheduler::Instance().AddIdleTimer(ToTime(firstDelay), ToTime(interval),
                                                [client](Scheduler::IdleMessage) { EventLoopTimerProc(client); });
}

OMCEventLoopTimerGate& OMCEventLoopTimerGate::Instance()
{
    static OMCEventLoopTimerGate gate;
    return gate;
}
