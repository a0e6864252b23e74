/*
 * Step counts its own depth to keep DoStep from being reentered.
 */
#include "Core/Common/base/OBIncrementalActionTaker.h"

bool OBIncrementalActionTaker::Step(std::uint32_t& units)
{
    if (mStopped)
        return false;
    // The destructor lowers the depth even when DoStep throws.
    struct StNesting {
        std::int32_t& depth;
        explicit StNesting(std::int32_t& d) : depth(++d) {}
        ~StNesting() { --depth; }
    } nesting(mNesting);
    if (mNesting > 1)
        return true;
    return DoStep(units);
}
