// A toolbox window used as a dialog: Cancel, Escape and Command-period reach its cancel
// operation, and it is not listed in the Window menu.
#pragma once

#include "carbon-wrappers/OMCWindow.h"

class OMCDialog : public OMCWindow {
public:
    explicit OMCDialog(WindowRef window);
    ~OMCDialog() override;

    // Closes the dialog unless a subclass says otherwise.
    virtual void Cancel() { Close(); }
    OSStatus ObeyCommand(OMCCommandEvent& event) override;

private:
    static OSStatus HandleRawKey(EventHandlerCallRef, EventRef event, void* dialog);

    EventHandlerRef mKeyHandler = nullptr;
};
