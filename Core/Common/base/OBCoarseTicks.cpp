/*
 * Steps once per 100 ticks, so calls within about 1.67 seconds can get equal numbers.
 */
#include "Core/Common/base/OBCoarseTicks.h"

#include "Core/Common/base/OBClock.h"

std::uint32_t OBCoarseTicks()
{
    return OBClock::Ticks() / 100;
}
