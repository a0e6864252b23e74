// A window that runs an application-modal loop until it obeys one of its dismissing commands
// ("Yesc", "no  ", "ok  ", "not!" from the start); the command that ended it is the result.
#pragma once

#include "carbon-wrappers/OMCWindow.h"

#include <set>

class OMCModalDialog : public OMCWindow {
public:
    static constexpr UInt32 kOK = FourCC("ok  ");
    static constexpr UInt32 kCancel = FourCC("not!");

    // Escape is left to the window's own controls.
    OMCModalDialog(const std::string& nibName, const std::string& windowName);
    // Escape, or Command and period, end the loop with "not!".
    explicit OMCModalDialog(WindowRef window);
    ~OMCModalDialog() override;

    void AddDismissCommand(UInt32 command) { mDismissers.insert(command); }
    // With `suspendTimers`, no event-loop timer fires while the dialog runs.
    UInt32 RunModal(bool suspendTimers);
    // The last command obeyed.
    UInt32 GetResult() const { return mResult; }

    // Every command becomes the result; a dismissing one ends the loop.
    OSStatus ObeyCommand(OMCCommandEvent& event) override;
    // While the loop runs, closing ends it with "clos" and the dialog stays for its owner to delete.
    void Close() override;

private:
    static OSStatus HandleRawKey(EventHandlerCallRef, EventRef event, void* dialog);
    void Dismiss(UInt32 result);

    UInt32 mResult = 0;
    std::set<UInt32> mDismissers{FourCC("Yesc"), FourCC("no  "), kOK, kCancel};
    EventHandlerRef mKeyHandler = nullptr;
    bool mRunning = false;
};
