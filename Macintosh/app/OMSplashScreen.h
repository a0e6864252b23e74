// The About box: the splash window with the version, shown until the user clicks or presses
// Return or Escape.
#pragma once

#include "carbon-wrappers/OMCNibWindow.h"

#include <memory>

class OMSplashScreen {
public:
    // Makes the window from the layout "Windows"; none when the layout lacks it.
    explicit OMSplashScreen(LCommander* superCommander);

    bool IsMade() const { return mWindow != nullptr; }
    OMCNibWindow* GetWindow() const { return mWindow.get(); }
    // Shows the window and returns after the next mouse press anywhere, Return or Escape; the
    // press and every key meanwhile are its own. The window active before is active again after.
    void ShowUntilDismissed();

private:
    std::shared_ptr<OMCNibWindow> mWindow;
};
