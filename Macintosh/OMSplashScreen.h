// The About box: the splash window with the version, shown until the user presses the mouse.
#pragma once

#include "carbon-wrappers/OMCNibWindow.h"

#include <memory>

class OMSplashScreen {
public:
    // Makes the window from the layout "Windows"; none when the layout lacks it.
    explicit OMSplashScreen(LCommander* superCommander);

    bool IsMade() const { return mWindow != nullptr; }
    OMCNibWindow* GetWindow() const { return mWindow.get(); }
    // Shows the window and returns after the next mouse press anywhere, which it consumes.
    void ShowUntilClick();

private:
    std::shared_ptr<OMCNibWindow> mWindow;
};
