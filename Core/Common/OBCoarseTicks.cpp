/*
 * Integer division gives ticks 200 to 299 the same number, 2.
 */
#include "Core/Common/OBCoarseTicks.h"

#include "Core/Common/OBClock.h"

std::uint32_t OBCoarseTicks()
{
    return OBClock::Ticks() / 100;
}
