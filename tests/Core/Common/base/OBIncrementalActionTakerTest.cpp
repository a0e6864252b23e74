/*
 * Drives a small job through Step to check when work is done and what is answered when it is
 * finished, stopped or re-entered.
 */
#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <gtest/gtest.h>

namespace {

// Each DoStep adds 2 units, and the third answers false, so a full run gives 3 steps and 6 units.
class Job : public OBIncrementalActionTaker {
public:
    bool DoStep(std::uint32_t& units) override
    {
        ++steps;
        if (reenter) {
            std::uint32_t inner = 0;
            // Calls Step on the same job while its own step is still running.
            nestedAnswer = Step(inner);
        }
        units += 2;
        return steps < 3;
    }
    std::uint32_t GetStepCount() override { return 6; }
    OBIncrementalActionTaker& Self() override { return *this; }

    int steps = 0;
    bool reenter = false;
    bool nestedAnswer = false;
};

} // namespace

TEST(OBIncrementalActionTaker, StepsUntilTheJobReportsItIsDone)
{
    Job job;
    std::uint32_t units = 0;
    while (job.Step(units)) {
    }
    EXPECT_EQ(job.steps, 3);
    EXPECT_EQ(units, 6u);
}

TEST(OBIncrementalActionTaker, StoppedJobAnswersFinishedWithoutWorking)
{
    Job job;
    job.Stop();
    std::uint32_t units = 0;
    EXPECT_FALSE(job.Step(units));
    EXPECT_EQ(job.steps, 0);
}

TEST(OBIncrementalActionTaker, NestedStepAnswersTrueWithoutWorking)
{
    Job job;
    job.reenter = true;
    std::uint32_t units = 0;
    EXPECT_TRUE(job.Step(units));
    EXPECT_TRUE(job.nestedAnswer);
    // Had the nested call reached DoStep, steps would be 2 or more.
    EXPECT_EQ(job.steps, 1);
    EXPECT_EQ(units, 2u);
}
