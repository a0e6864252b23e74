// A modal dialog straight from a layout window, run in an application-modal loop that OK or
// Cancel ends. The window is built without a close box: closing would delete the dialog.
#pragma once

#include "carbon-wrappers/OMCWindow.h"

class OMNibDialog : public OMCWindow {
public:
    static constexpr UInt32 kOK = FourCC("ok  ");
    static constexpr UInt32 kCancel = FourCC("not!");

    OMNibDialog(const std::string& nibName, const std::string& windowName);
    // Takes ownership of the window.
    explicit OMNibDialog(WindowRef window);

    // Gives the control the keyboard focus; an unknown identifier leaves the focus alone.
    void SetFocus(SInt32 controlID);
    // Shows the dialog, runs until OK or Cancel, hides it; answers the last command that
    // reached it (0 when none did).
    UInt32 RunModal();
    // Every command other than close is remembered; OK and Cancel end the loop. Close does
    // nothing: the dialog belongs to its owner.
    OSStatus ObeyCommand(OMCCommandEvent& event) override;

private:
    UInt32 mLastCommand = 0;
};
