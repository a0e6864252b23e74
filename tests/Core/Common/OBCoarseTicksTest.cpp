/*
 * Checks that the coarse count is the tick count divided by 100 and rounded down, so 199 gives 1,
 * up to the largest 32-bit value.
 */
#include "Core/Common/OBCoarseTicks.h"

#include <gtest/gtest.h>

#include <utility>

TEST(OBCoarseTicks, HundredthOfTheTickCountRoundedDown)
{
    for (const auto& [ticks, coarse] : {std::pair<std::uint32_t, std::uint32_t>{4294967295u, 42949672u},
                                        {199u, 1u},
                                        {0u, 0u}}) {
        OBSetTickSource([ticks = ticks] { return ticks; });
        EXPECT_EQ(OBCoarseTicks(), coarse);
    }
    // Takes the test's source away, so later callers do not get its fixed value.
    OBSetTickSource(nullptr);
    EXPECT_LT(OBCoarseTicks(), 42949672u);
}
