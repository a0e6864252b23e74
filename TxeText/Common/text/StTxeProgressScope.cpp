/*
 * Turns the engine's progress reports into a single window shared by the whole program. The
 * maximum serves both as the running mark and to tell operations apart: reports with another
 * maximum neither advance nor close the window. On destruction a scope stops whatever runs then,
 * unless something was already running when it was built.
 */
#include "TxeText/Common/text/StTxeProgressScope.h"

#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "Core/Common/streams/OBStreamProgress.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "text-engine/txeModes.h"

#include <memory>

namespace {

// Titles in the "Core" string list.
constexpr std::int32_t kCopyingTitle = 41;
constexpr std::int32_t kInsertingTitle = 42;

// The running window and the maximum it counts to; one at a time for the whole program.
struct RunningProgress {
    std::unique_ptr<OBStreamProgress> mWindow;
    std::int32_t mMaximum = 0;

    bool IsRunning() const { return mMaximum != 0; }
    void Stop()
    {
        if (mWindow)
            mWindow->Stop();
        mWindow.reset();
        mMaximum = 0;
    }
};

RunningProgress& Running()
{
    static RunningProgress running;
    return running;
}

void Start(std::int16_t operation, std::int32_t maximum)
{
    RunningProgress& running = Running();
    // Set whether or not Make gives a window, so an operation without one still counts as running.
    running.mMaximum = maximum;
    running.mWindow = OBStreamProgress::Make();
    if (running.mWindow)
        running.mWindow->Start("Core", operation == kTxeProgressCopyOut ? kCopyingTitle : kInsertingTitle, maximum);
}

bool ShowsWindow(std::int16_t operation)
{
    return operation == kTxeProgressCopyOut || operation == kTxeProgressInsert;
}

void TellProcessorsOfNewText(txeDocument* document)
{
    if (OBTxeText* text = OBTxeTextOf(document))
        OBTextProcessorRegistry::Instance().InvalidateAll(text);
}

} // namespace

StTxeProgressScope::StTxeProgressScope() : mOwnsWindow(!Running().IsRunning()) {}

StTxeProgressScope::~StTxeProgressScope()
{
    if (mOwnsWindow)
        Running().Stop();
}

void StTxeProgressScope::Report(txeDocument* document, std::int16_t operation, std::int32_t value,
                                std::int32_t maximum)
{
    // For a copy reporting 10, 60 and 100 of 100, the 10 opens the window without advancing it,
    // the 60 advances it and the 100 closes it.
    RunningProgress& running = Running();
    // The engine reports its first step rather than a zero.
    if (!running.IsRunning() && value < maximum && ShowsWindow(operation))
        Start(operation, maximum);
    else if (running.IsRunning() && maximum == running.mMaximum && value != maximum && running.mWindow)
        running.mWindow->Increment(value);
    if (value != maximum)
        return;
    if (running.IsRunning() && maximum == running.mMaximum)
        running.Stop();
    // A read that ends inside a running operation with a different maximum tells the processors
    // nothing.
    if (operation == kTxeProgressRead && !running.IsRunning())
        TellProcessorsOfNewText(document);
}
