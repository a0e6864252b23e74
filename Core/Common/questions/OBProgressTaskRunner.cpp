/*
 * Runs several step-wise tasks against one progress bar. Run only records the tasks and opens the
 * window; RunSteps, called afterwards, does the work. The runner holds bare pointers, so the tasks
 * must live until RunSteps returns.
 */
#include "Core/Common/questions/OBProgressTaskRunner.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressDialog.h"

OBProgressTaskRunner::OBProgressTaskRunner() = default;
OBProgressTaskRunner::~OBProgressTaskRunner() = default;

void OBProgressTaskRunner::Run(const std::string& title, const std::string& message, OBIncrementalActionTaker& task)
{
    Run(title, message, std::vector<OBIncrementalActionTaker*>{&task});
}

void OBProgressTaskRunner::Run(const std::string& title, const std::string& message,
                               const std::vector<OBIncrementalActionTaker*>& tasks)
{
    mTasks = tasks;
    // Starts afresh so that a second Run does not add to the first; tasks of 30 and 20 steps give
    // a range of 0 to 50.
    mTotal = 0;
    for (OBIncrementalActionTaker* task : mTasks)
        mTotal += task->GetStepCount();
    mDialog = OBDialogFactory::Get().CreateProgressDialog(title, true, true);
    mDialog->SetMessage(message);
    mDialog->SetRange(0, static_cast<std::int32_t>(mTotal));
}

OBProgressTaskRunner::Result OBProgressTaskRunner::RunSteps()
{
    OB_ASSERT(mDialog != nullptr, "Core/Common/OBProgressTaskRunner");
    for (OBIncrementalActionTaker* task : mTasks) {
        // Each task counts from zero, while the bar runs on across tasks.
        std::uint32_t done = 0;
        bool more = true;
        while (more) {
            const std::uint32_t before = done;
            more = task->Step(done);
            // Step advances the task's running count, so only the difference moves the bar: from 4
            // to 7 adds 3.
            mDialog->Increment(static_cast<std::int32_t>(done - before));
            task->ReportProgress();
            // Checked after the last step too, so a cancel during it still answers kCancelled.
            if (mDialog->IsCancelled())
                return kCancelled;
        }
    }
    return kFinished;
}
