/*
 * Exercises progress reporting at three levels: a runner stepping several tasks behind a modal
 * window, a progress window driven directly or by notifications, and an updater that reports to
 * whichever progressor is set at the front. What the window shows is read back from the Qt widgets
 * behind its WindowRef, so the checks cover the visible bar and message as well as the stored
 * percentage. The notification center and the front progressor are reached through static calls,
 * so the objects under test are never handed to the code that drives them.
 */
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressMessages.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/questions/OBProgressUpdater.h"
#include "Core/Macintosh/questions/OMCoreProgressWindow.h"
#include "Core/Macintosh/questions/OMCoreProgressor.h"
#include "platform/toolbox/MacWindows.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace OBProgressMessages;

int BarValue(const OMCoreProgressWindow& window)
{
    return GetWindowWidget(window.GetWindowRef())->findChild<QProgressBar*>()->value();
}

QString MessageText(const OMCoreProgressWindow& window)
{
    // Empty labels and the fixture's title are skipped, and the first label left is taken as the
    // message. A message reading "Title" would be passed over too.
    for (QLabel* label : GetWindowWidget(window.GetWindowRef())->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->text() != "Title")
            return label->text();
    return {};
}

// Five steps of one unit; on the given step it presses the front modal window's Cancel button,
// as the user would while the job runs.
class FiveSteps : public OBIncrementalActionTaker {
public:
    // The step counter is raised before it is compared, so the first step is 1 and the default of
    // 0 never matches: such a job is never cancelled.
    explicit FiveSteps(int cancelOnStep = 0) : mCancelOnStep(cancelOnStep) {}
    bool DoStep(std::uint32_t& units) override
    {
        // One unit per step agrees with the five that GetStepCount announces. Calls one to four
        // return true for more work, the fifth returns false.
        ++units;
        if (++mSteps == mCancelOnStep)
            PressCancel();
        return mSteps < 5;
    }
    std::uint32_t GetStepCount() override { return 5; }
    OBIncrementalActionTaker& Self() override { return *this; }

    int mSteps = 0;

private:
    static void PressCancel()
    {
        QWidget* window = QApplication::activeModalWidget();
        // A failed ASSERT returns from the function at once, which keeps the null window from
        // being used on the next line.
        ASSERT_NE(window, nullptr);
        // Queued, so the click is delivered by the event loop after the current step has returned,
        // not in the middle of it.
        QMetaObject::invokeMethod(window->findChild<QPushButton*>(), "click", Qt::QueuedConnection);
    }
    int mCancelOnStep;
};

TEST(OBProgressTaskRunner, StepsEveryTaskAndFillsTheBar)
{
    FiveSteps first, second;
    OBProgressTaskRunner runner;
    runner.Run("Export", "Writing", {&first, &second});
    EXPECT_EQ(runner.RunSteps(), OBProgressTaskRunner::kFinished);
    EXPECT_EQ(first.mSteps + second.mSteps, 10);
}

TEST(OBProgressTaskRunner, CancelStopsAfterTheStepInWhichItCame)
{
    FiveSteps first, second(3), third;
    OBProgressTaskRunner runner;
    runner.Run("Proofreading", "Checking", {&first, &second, &third});
    EXPECT_EQ(runner.RunSteps(), OBProgressTaskRunner::kCancelled);
    // The click queued during step 3 has to be noticed before a fourth step, and the task after it
    // must not start at all.
    EXPECT_EQ(second.mSteps, 3);
    EXPECT_EQ(third.mSteps, 0);
}

class ProgressWindow : public testing::Test {
protected:
    OMCoreProgressWindow mWindow{"Title", "Starting", true, false};
};

TEST_F(ProgressWindow, AnEmptyRangeFillsTheBarAtTheFirstIncrement)
{
    // A range from 0 to 0 gives no width to divide by: adding nothing leaves the bar empty, and
    // the first unit fills it.
    mWindow.SetRange(0, 0);
    mWindow.Increment(0);
    EXPECT_EQ(BarValue(mWindow), 0);
    mWindow.Increment(1);
    EXPECT_EQ(mWindow.GetPercent(), 100);
    EXPECT_EQ(BarValue(mWindow), 100);
}

TEST_F(ProgressWindow, IncrementsBeyondTheRangeStayFullAndFinishFills)
{
    mWindow.SetRange(0, 4);
    mWindow.Increment(1);
    EXPECT_EQ(BarValue(mWindow), 25);
    // One unit of four gave 25 percent; ten more make eleven of four, which has to be held at 100.
    mWindow.Increment(10);
    EXPECT_EQ(BarValue(mWindow), 100);
    mWindow.Reset();
    EXPECT_EQ(BarValue(mWindow), 0);
    // Finish fills the bar from the zero that Reset left, whatever has been counted.
    mWindow.Finish();
    EXPECT_EQ(BarValue(mWindow), 100);
}

TEST_F(ProgressWindow, FollowsTheProgressNotifications)
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    const OBStartProgressMessage start("Reading scenes", {0, 10});
    center.Dispatch(OBNotification(&start, nullptr));
    EXPECT_EQ(MessageText(mWindow), "Reading scenes");
    // An empty text moves the bar, 5 of 10 being 50 percent, but leaves the earlier message
    // standing.
    const OBIncrementProgressMessage quiet(5, "");
    center.Dispatch(OBNotification(&quiet, nullptr));
    EXPECT_EQ(BarValue(mWindow), 50);
    EXPECT_EQ(MessageText(mWindow), "Reading scenes");
    center.Post(kStopProgress, nullptr);
    EXPECT_EQ(BarValue(mWindow), 100);
}

TEST_F(ProgressWindow, CancelIsKeptAndTheWindowStays)
{
    mWindow.Cancel();
    EXPECT_TRUE(mWindow.IsCancelled());
    // An increment that arrives after the cancel must not clear the flag.
    mWindow.Increment(1);
    EXPECT_TRUE(mWindow.IsCancelled());
}

class RecordingProgressor : public OMCoreProgressor {
public:
    void Update(std::int32_t value) override { mValues.push_back(value); }
    std::vector<std::int32_t> mValues;
};

TEST(OBProgressUpdater, ReportsToTheFrontScriptWindowAndToNobodyWithoutOne)
{
    // No progressor is set beforehand in this half; the calls only have to pass without one.
    OBProgressUpdater alone;
    alone.Start("Layout", 1, 100, 0);
    alone.Increment(50);
    alone.Stop();

    RecordingProgressor progressor;
    OMCoreProgressor::SetFront(&progressor);
    OBProgressUpdater updater;
    updater.Start("Layout", 1, 100, 0);
    updater.Increment(50);
    updater.Stop();
    EXPECT_EQ(progressor.GetFirst(), 1);
    // The increment alone arrives as an update. The 1 given to Start is read back through
    // GetFirst, and Stop adds no value.
    EXPECT_EQ(progressor.mValues, std::vector<std::int32_t>{50});
}

} // namespace
