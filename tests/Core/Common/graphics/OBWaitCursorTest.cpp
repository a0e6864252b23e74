/*
 * Checks that wait-cursor guards do not nest: when the inner one ends, the watch cursor goes
 * although the outer guard is still alive.
 */
#include "Core/Common/graphics/OBWaitCursor.h"

#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

TEST(OBWaitCursor, TheFirstGuardToEndBringsBackTheArrow)
{
    EXPECT_NO_THROW(OBWaitCursor{});

    ScriptedResponder responder;
    {
        const OBWaitCursor outer;
        EXPECT_TRUE(responder.ShowsWatchCursor());
        {
            const OBWaitCursor inner;
        }
        EXPECT_FALSE(responder.ShowsWatchCursor());
    }
    EXPECT_FALSE(responder.ShowsWatchCursor());
}
