/*
 * Every call looks up the front script window again and hands the work on, so progress always goes
 * to the window in front at that moment; the fourth argument of BeginProgress is not used.
 */
#include "Core/Macintosh/questions/OMProgressUpdater.h"

#include "Core/Macintosh/questions/OMCoreProgressor.h"

void OMProgressUpdater::BeginProgress(const std::string& title, std::int32_t first, std::int32_t maximum,
                                      std::int32_t)
{
    if (OMCoreProgressor* owner = OMCoreProgressor::GetFront())
        owner->Begin(title, first, maximum);
}

void OMProgressUpdater::EndProgress()
{
    if (OMCoreProgressor* owner = OMCoreProgressor::GetFront())
        owner->End();
}

void OMProgressUpdater::SetProgressValue(std::int32_t value)
{
    if (OMCoreProgressor* owner = OMCoreProgressor::GetFront())
        owner->Update(value);
}
