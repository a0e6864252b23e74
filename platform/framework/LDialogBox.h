// A framework window used as a dialog: it listens to its controls, becomes the target when it
// comes to the front, and Return and Enter press its default button while Escape and
// Command-period press its cancel button.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LWindow.h"

class LStream;

constexpr MessageT msg_OK = 900;
constexpr MessageT msg_Cancel = 901;

class LDialogBox : public LWindow, public LListener {
public:
    LDialogBox(WindowRef window, LCommander* superCommander);
    // The window of the description, its "defaultButton" and "cancelButton" pane identifiers.
    explicit LDialogBox(LStream& stream);
    ~LDialogBox() override;

    void SetDefaultButton(PaneIDT buttonID) { mDefaultButtonID = buttonID; }
    void SetCancelButton(PaneIDT buttonID) { mCancelButtonID = buttonID; }

    // A key with no button to press, or whose button is missing or disabled, goes on to the
    // super-commander.
    bool HandleKeyPress(const EventRecord& keyEvent) override;
    // Subclasses answer their controls; the box itself acts on no message.
    void ListenToMessage(MessageT /*message*/, void* /*parameter*/) override {}

protected:
    void FinishCreateSelf() override;

private:
    static OSStatus HandleActivated(EventHandlerCallRef next, EventRef event, void* dialog);
    bool PressButton(PaneIDT buttonID);

    PaneIDT mDefaultButtonID = 0;
    PaneIDT mCancelButtonID = 0;
    EventHandlerRef mActivateHandler = nullptr;
};
