/*
 * Runs a text processor on the idle timer under a hand clock and checks how it divides its queue.
 * Each tick hands ProcessRange the next piece, which the test's processor merely records.
 */
#include "Core/Common/text-services/OBTextProcessor.h"

#include "Core/Common/base/OBPeriodicAction.h"
#include "tests/support/HandClockTest.h"
#include "tests/support/MemoryText.h"

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Range = OBGenericRange<int>;

// Works while the typist pauses, ten passes a second, as the spelling checker does.
class IdleProcessor : public OBTextProcessor {
public:
    explicit IdleProcessor(MemoryText& text) : OBTextProcessor(&text, Registration::Registered)
    {
        // Ten times a second is one tick per 100 ms, the step by which the test advances.
        SetInvoker(OBPeriodicActionFactory::Instance()->CreateIdleTimerHz(*this, 10.0));
        SetEnabled(true);
    }

    std::vector<Range> mProcessed;

protected:
    void ProcessRange(const Range& range, std::vector<Range>&) override { mProcessed.push_back(range); }
};

} // namespace

TEST_F(HandClockTest, ATextProcessorWorksThroughItsQueueOneBudgetPerIdleTick)
{
    MemoryText text(std::string(1000, 'x'));
    IdleProcessor processor(text);
    processor.Queue({0, 1000}, OBTextProcessor::Urgency::Pending);
    Advance(100ms);
    // One tick takes 600 characters at most, so 1000 need two: 0 to 600, then the remaining 400.
    EXPECT_EQ(processor.mProcessed, (std::vector<Range>{{0, 600}}));
    Advance(100ms);
    EXPECT_EQ(processor.mProcessed, (std::vector<Range>{{0, 600}, {600, 1000}}));
    EXPECT_FALSE(processor.HasPendingWork());
}
