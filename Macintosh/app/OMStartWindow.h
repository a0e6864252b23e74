// The small window that holds the menu bar while no document is open; closing it quits, which
// asks nothing as there is no document to lose.
#pragma once

#include "platform/framework/LWindow.h"

class LApplication;

class OMStartWindow : public LWindow {
public:
    // Made hidden from the layout "Windows"; throws OBException when the layout lacks it.
    explicit OMStartWindow(LApplication& application);

    // Gives the window its menu bar the first time.
    void Show() override;

    void AttemptClose() override;

private:
    static WindowRef MakeWindow();

    LApplication& mApplication;
};
