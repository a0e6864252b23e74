// A fixture whose application clock moves only when the test advances it; each step then runs the
// loop until nothing more happens.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"

#include <gtest/gtest.h>

class HandClockTest : public testing::Test {
protected:
    // Idleness left over from earlier tests does not count: the end of an idle period they began is
    // told before the test starts.
    void SetUp() override
    {
        Scheduler::Instance().NoteUserActivity();
        RunLoop::Instance().RunUntilIdle();
    }

    void Advance(OBClock::Time by)
    {
        clock.Advance(by);
        RunLoop::Instance().RunUntilIdle();
    }

    OBHandClock clock;
    StClockSubstitute substitute{clock};
};
