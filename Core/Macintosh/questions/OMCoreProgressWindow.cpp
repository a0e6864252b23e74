/*
 * Shows the progress of a job on a bar that runs to 100. SetCount turns a number of steps into a
 * scale, and Increment adds scaled steps to a fractional value whose whole part the bar shows.
 * Until a count is set the scale is 0, so increments do not move the bar. Cancel only sets a flag:
 * the working code has to ask IsCancelled between increments and stop by itself.
 */
#include "Core/Macintosh/questions/OMCoreProgressWindow.h"

#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCProgressbar.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/RunLoop.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kFullBar = 100;

} // namespace

WindowRef OMCoreProgressWindow::CreateCoreWindow(bool cancellable)
{
    WindowRef window = OMCNibManager("Core").CreateWindow(cancellable ? "Progress Window" : "No Cancel Progress Window");
    OB_ASSERT(window != nullptr, "Core/Macintosh/OMCoreProgressWindow");
    return window;
}

OMCoreProgressWindow::OMCoreProgressWindow(const std::string& title, const std::string& message, bool cancellable,
                                           bool modal)
    : OMCDialog(CreateCoreWindow(cancellable)), mModal(modal)
{
    SetMessage(message);
    OMCStaticText(GetWindowRef(), kTitleID).SetText(OMCString(title).Get());
    SetTitle(title);
    Bar().SetMaximum(kFullBar);
    if (mModal)
        BeginAppModalStateForWindow(GetWindowRef());
}

// Ends the modal state only if Cancel has not already done so.
OMCoreProgressWindow::~OMCoreProgressWindow()
{
    if (mModal)
        EndAppModalStateForWindow(GetWindowRef());
}

void OMCoreProgressWindow::Cancel()
{
    if (mModal)
        EndAppModalStateForWindow(GetWindowRef());
    // Cleared so that the destructor does not end the modal state a second time; later increments
    // also stop running events.
    mModal = false;
    mCancelled = true;
}

void OMCoreProgressWindow::Increment(std::int32_t steps)
{
    // Zero steps add nothing even when an empty range made the scale infinite.
    if (steps != 0)
        mValue = std::clamp(mValue + steps * mScale, 0.0, static_cast<double>(kFullBar));
    // The fraction is cut off for display but kept in mValue, so small steps still add up: at 2.5
    // a step, three steps make 7.5 and show 7.
    const auto shown = static_cast<SInt32>(mValue);
    if (Bar().GetValue() != shown)
        Bar().SetValue(shown);
    // Handles waiting events without blocking. Cancel can be called in here, so mModal and
    // mCancelled may have changed on return.
    if (mModal)
        RunLoop::Instance().RunPass(RunLoop::Wait::No);
}

void OMCoreProgressWindow::SetMessage(const std::string& text)
{
    OMCStaticText(GetWindowRef(), kMessageID).SetText(OMCString(text).Get());
}

void OMCoreProgressWindow::Reset()
{
    mValue = 0;
    Bar().SetValue(Bar().GetMinimum());
}

void OMCoreProgressWindow::SetCount(std::int32_t steps)
{
    // 40 steps give 2.5 each. For 0 steps the scale is infinite, and the clamp in Increment turns
    // the first positive step into 100.
    mScale = steps == 0 ? std::numeric_limits<double>::infinity() : double(kFullBar) / steps;
    Bar().SetMaximum(kFullBar);
}

void OMCoreProgressWindow::SetBarType(std::int32_t type)
{
    if (type != kIndeterminate && type != kDeterminate)
        return;
    mBarType = static_cast<BarType>(type);
    OMCProgressbar(GetWindowRef(), kBarID).SetIndeterminate(mBarType == kIndeterminate);
}

void OMCoreProgressWindow::SetRange(std::int32_t, std::int32_t maximum)
{
    SetCount(maximum);
}

void OMCoreProgressWindow::SetValue(std::int32_t value)
{
    Bar().SetValue(value);
}

void OMCoreProgressWindow::SetPercent(std::int32_t percent)
{
    if (percent != kFullBar)
        return;
    mValue = kFullBar;
    Bar().SetValue(Bar().GetMaximum());
}
