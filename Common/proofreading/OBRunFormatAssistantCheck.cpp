/*
 * Runs the proofreading job under a progress runner, then turns the runner's result and the job's
 * problem count into a yes or no for printing.
 */
#include "Common/proofreading/OBRunFormatAssistantCheck.h"

#include "Common/proofreading/OBProofreaderIncrementalActionTaker.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr std::int32_t kProgressMessage = 512;
constexpr std::int32_t kStoppedQuestion = 240;
// A two-button alert answers this for its confirming button.
constexpr std::int32_t kAlertConfirmed = 2;

} // namespace

bool OBRunFormatAssistantCheck(OBTxeText& script, const std::function<void()>& openAssistantPanel)
{
    OBProgressTaskRunner::Result result;
    std::int32_t problems = 0;
    {
        // The job's batch proofreader keeps the front text from drawing while it lives, so this
        // block ends before an alert or the panel appears.
        OBProofreaderIncrementalActionTaker job;
        OBProgressTaskRunner runner;
        runner.Run("", OBOmbrelString(kProgressMessage), job);
        result = runner.RunSteps();
        problems = job.GetProblemCount();
    }
    // Tested before the count, because a cancelled round may have counted nothing yet.
    if (result == OBProgressTaskRunner::kCancelled)
        return OBShowAlert(OBStringResource(kStoppedQuestion).GetString(), {}, 2, OBDialogTypeNote) == kAlertConfirmed;
    if (problems == 0)
        return true;
    // The walk moved the selection, and proofreading starts from it.
    script.SetSelection(OBRangeSpec(0), 1);
    openAssistantPanel();
    return false;
}
