/*
 * Runs a dialog's buttons and keyboard on top of LWindow. Construction installs an activation
 * handler, and FinishCreateSelf places the window and listens to the default and cancel buttons.
 * Keys that press one of them take the same broadcast path as a click, so subclasses answer both
 * in ListenToMessage.
 */
#include "platform/framework/LDialogBox.h"

#include "platform/framework/LControls.h"
#include "platform/toolbox/Layouts.h"
#include "platform/framework/URegistrar.h"
#include "platform/toolbox/WindowPlacement.h"

#include <iterator>

namespace {

constexpr unsigned char kEnterCharacter = 3;
constexpr unsigned char kReturnCharacter = 13;

constexpr EventTypeSpec kActivatedEvents[] = {{kEventClassWindow, kEventWindowActivated}};

} // namespace

LDialogBox::LDialogBox(WindowRef window, LCommander* superCommander) : LWindow(window, superCommander)
{
    // The stream constructor delegates here, so both ways of building a dialog install the
    // handler.
    InstallEventHandler(GetWindowEventTarget(window), HandleActivated, std::size(kActivatedEvents), kActivatedEvents,
                        this, &mActivateHandler);
}

LDialogBox::LDialogBox(LStream& stream) : LDialogBox(CreateWindowFromStream(stream), nullptr)
{
    SetPaneID(stream.ReadPaneID());
    mDefaultButtonID = stream.ReadCode("defaultButton");
    mCancelButtonID = stream.ReadCode("cancelButton");
}

LDialogBox::~LDialogBox()
{
    // The handler holds a bare pointer to this dialog and must not outlive it.
    RemoveEventHandler(mActivateHandler);
}

void LDialogBox::FinishCreateSelf()
{
    // Over the window it works on, not at the screen's corner.
    PlaceOverFrontWindow(GetMacWindow());
    for (const PaneIDT buttonID : {mDefaultButtonID, mCancelButtonID})
        if (auto* button = dynamic_cast<LControlPane*>(FindPaneByID(buttonID)))
            button->AddListener(this);
}

bool LDialogBox::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char character = GetEventCharacter(keyEvent);
    if ((character == kReturnCharacter || character == kEnterCharacter) && PressButton(mDefaultButtonID))
        return true;
    if (IsUserCancelKey(keyEvent) && PressButton(mCancelButtonID))
        return true;
    return LWindow::HandleKeyPress(keyEvent);
}

bool LDialogBox::PressButton(PaneIDT buttonID)
{
    auto* button = buttonID != 0 ? dynamic_cast<LControlPane*>(FindPaneByID(buttonID)) : nullptr;
    // A hidden or disabled button cannot be pressed by key; false lets HandleKeyPress pass the key
    // on to LWindow.
    if (!button || !button->IsEnabled() || !button->IsVisible())
        return false;
    button->SimulateHotSpotClick();
    return true;
}

OSStatus LDialogBox::HandleActivated(EventHandlerCallRef, EventRef, void* dialog)
{
    // The dialog in front takes the keys.
    auto& self = *static_cast<LDialogBox*>(dialog);
    self.Activate();
    self.ActivatePanes();
    // Reported as not handled on purpose, so the activation goes on to the window's other
    // handlers.
    return eventNotHandledErr;
}
