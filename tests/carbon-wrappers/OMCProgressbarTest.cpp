/*
 * Switches a progress bar to its busy look and back, finding it in the window by signature and
 * number.
 */
#include "carbon-wrappers/OMCProgressbar.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

TEST(OMCProgressbarTest, TheBarFoundByItsIdentifierTurnsBusyAndBack)
{
    WindowRef window = nullptr;
    CreateNewWindow(0, Rect{0, 0, 100, 300}, &window);
    ControlRef root = nullptr;
    GetRootControl(window, &root);
    const ControlRef made = CreateControl(root, kControlKindProgressBar, Rect{10, 10, 26, 290},
                                          ControlID{kOMCControlSignature, 2}, nullptr, 0);
    SetControl32BitMaximum(made, 40);
    // Control references are Qt widgets here, and the kind requested above makes this one a
    // QProgressBar.
    auto* bar = static_cast<QProgressBar*>(made);

    // Each call uses a new temporary wrapper, so the old maximum of 40 has to be remembered
    // outside the wrapper.
    OMCProgressbar(window, 2).SetIndeterminate(true);
    // Qt draws a bar as busy when its minimum and maximum are both 0.
    EXPECT_EQ(bar->maximum(), 0);
    OMCProgressbar(window, 2).SetIndeterminate(false);
    EXPECT_EQ(bar->maximum(), 40);

    DisposeWindow(window);
    RunLoop::Instance().RunUntilIdle();
}

} // namespace
