// A framework window that the platform-neutral code sees as an OBWindow: document windows,
// single-panel windows and several dialogs derive from it.
#pragma once

#include "Core/Macintosh/base/OMFrameworkWindow.h"

class OMWindow : public OMFrameworkWindow<LWindow> {
public:
    OMWindow(WindowRef window, LCommander* superCommander);

    // Document windows record their state in the preferences.
    virtual void SaveWindowPlacement() {}

protected:
    // Places the window by its initial state (subclasses call FinishCreate once they are built),
    // so that a remembered placement is applied before first use.
    void FinishCreateSelf() override;
};
