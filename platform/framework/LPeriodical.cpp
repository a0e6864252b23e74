/*
 * Keeps two process-wide lists of unowned pointers, one for repeaters and one for idlers, and
 * gives time to each list separately. An object may be in both.
 */
#include "platform/framework/LPeriodical.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<LPeriodical*>& Repeaters()
{
    // Built on first use, so an object started during static initialisation finds the list ready.
    static std::vector<LPeriodical*> repeaters;
    return repeaters;
}

std::vector<LPeriodical*>& Idlers()
{
    static std::vector<LPeriodical*> idlers;
    return idlers;
}

bool Contains(const std::vector<LPeriodical*>& list, const LPeriodical* periodical)
{
    return std::find(list.begin(), list.end(), periodical) != list.end();
}

void Add(std::vector<LPeriodical*>& list, LPeriodical* periodical)
{
    // Starting twice keeps one entry, so an object gets time once a pass.
    if (!Contains(list, periodical))
        list.push_back(periodical);
}

void DevoteTime(const std::vector<LPeriodical*>& list, const EventRecord& event)
{
    // Iterates a copy because SpendTime may change the list; the lookup in the live list skips
    // those stopped or destroyed meanwhile, and newcomers wait for the next pass.
    const std::vector<LPeriodical*> periodicals = list;
    for (LPeriodical* periodical : periodicals)
        if (Contains(list, periodical))
            periodical->SpendTime(event);
}

} // namespace

LPeriodical::~LPeriodical()
{
    // The lists would otherwise keep a dangling pointer.
    StopRepeating();
    StopIdling();
}

void LPeriodical::StartRepeating() { Add(Repeaters(), this); }
void LPeriodical::StopRepeating() { std::erase(Repeaters(), this); }
bool LPeriodical::IsRepeating() const { return Contains(Repeaters(), this); }
void LPeriodical::StartIdling() { Add(Idlers(), this); }
void LPeriodical::StopIdling() { std::erase(Idlers(), this); }
bool LPeriodical::IsIdling() const { return Contains(Idlers(), this); }

void LPeriodical::DevoteTimeToRepeaters(const EventRecord& event)
{
    DevoteTime(Repeaters(), event);
}

void LPeriodical::DevoteTimeToIdlers(const EventRecord& event)
{
    DevoteTime(Idlers(), event);
}

bool LPeriodical::AnyPeriodicals()
{
    return !Repeaters().empty() || !Idlers().empty();
}
