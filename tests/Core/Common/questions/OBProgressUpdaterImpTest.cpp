/*
 * Checks when progress reaches the display and how nested operations share one display. Start,
 * Increment and Stop drive the three virtual display calls: RecordingProgress collects the values
 * shown, and MockProgress verifies which calls are made and in what order. Only the outermost
 * Start shows anything, and its maximum governs the nested work too.
 */
#include "Core/Common/questions/OBProgressUpdaterImp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;

namespace {

class MockProgress : public OBProgressUpdaterImp {
public:
    MOCK_METHOD(void, BeginProgress, (const std::string&, std::int32_t, std::int32_t, std::int32_t), (override));
    MOCK_METHOD(void, EndProgress, (), (override));
    MOCK_METHOD(void, SetProgressValue, (std::int32_t), (override));
};

// Records the values that reach the display.
class RecordingProgress : public OBProgressUpdaterImp {
public:
    std::vector<std::int32_t> shown;

protected:
    void BeginProgress(const std::string&, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndProgress() override {}
    void SetProgressValue(std::int32_t value) override { shown.push_back(value); }
};

} // namespace

TEST(OBProgressUpdaterImp, ThrottlesAndCapsTheValuesShown)
{
    RecordingProgress progress;
    progress.Start("Printing", 1, 200, 0);
    for (std::int32_t value : {2, 3, 5, 6, 4, 250, 300})
        progress.Increment(value);
    // With a maximum of 200 a value must be more than 2 above the last one shown: 2 is too close
    // to 0, 3 passes, 5 is too close to 3, 6 passes and 4 goes backwards. 250 and 300 are both
    // capped to 200, and the repeated 200 is still sent.
    EXPECT_THAT(progress.shown, ElementsAre(3, 6, 200, 200));
}

TEST(OBProgressUpdaterImp, WithAZeroMaximumEveryForwardValueShowsZero)
{
    RecordingProgress progress;
    progress.Start("Saving", 1, 0, 0);
    progress.Increment(0); // no step over no maximum
    progress.Increment(5);
    progress.Increment(-1);
    // The 5 moves forward and is capped to the maximum, 0; the -1 moves backwards and is dropped.
    EXPECT_THAT(progress.shown, ElementsAre(0));
}

TEST(OBProgressUpdaterImp, NestedStartsShowOnceAndEveryStopRemoves)
{
    MockProgress progress;
    {
        // No expectation matches "Inner", so a BeginProgress call for the nested Start would fail
        // the test.
        InSequence order;
        EXPECT_CALL(progress, BeginProgress("Outer", 1, 100, 0));
        EXPECT_CALL(progress, EndProgress()).Times(2);
        EXPECT_CALL(progress, BeginProgress("Again", 1, 50, 0));
    }
    progress.Start("Outer", 1, 100, 0);
    progress.Start("Inner", 1, 999, 0);
    progress.Stop();
    progress.Stop();
    progress.Start("Again", 1, 50, 0); // the count is back at 0
}

TEST(OBProgressUpdaterImp, UnpairedStopIsIgnoredAndTheNextStartShows)
{
    MockProgress progress;
    EXPECT_CALL(progress, EndProgress()).Times(0);
    progress.Stop();
    progress.Stop();
    // Settles the first phase before new expectations are set, as gMock requires them before the
    // calls they cover.
    testing::Mock::VerifyAndClearExpectations(&progress);
    EXPECT_CALL(progress, BeginProgress("Reading", 1, 10, 0));
    // Shown as an outermost start, so the two unpaired stops did not push the nesting count below
    // zero.
    progress.Start("Reading", 1, 10, 0);
}

TEST(OBProgressUpdaterImp, NestedMaximumIsNeverUsed)
{
    RecordingProgress progress;
    progress.Start("Outer", 1, 100, 0);
    progress.Start("Inner", 1, 10, 0);
    progress.Increment(50);
    // A cap from the nested maximum would have shown 10.
    EXPECT_THAT(progress.shown, ElementsAre(50));
}
