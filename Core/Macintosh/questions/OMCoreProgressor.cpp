/*
 * Remembers a job's first value and clears the front pointer on destruction, so GetFront does not
 * dangle.
 */
#include "Core/Macintosh/questions/OMCoreProgressor.h"

OMCoreProgressor::~OMCoreProgressor()
{
    if (sFront == this)
        sFront = nullptr;
}

void OMCoreProgressor::Begin(const std::string&, std::int32_t first, std::int32_t)
{
    mFirst = first;
}
