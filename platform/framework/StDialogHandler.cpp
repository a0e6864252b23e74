/*
 * Runs a window built from a numbered view as a modal dialog and gives access to its controls by
 * pane ID. Ask hands the dialog to the interaction service and compares the answer with OK, while
 * RunModal shows the window and blocks in the modal loop until ListenToMessage records an end
 * message and quits that loop. The two share mEndMessage, which holds the outcome, and mRunning,
 * which tells whether there is a loop to quit.
 */
#include "platform/framework/StDialogHandler.h"

#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/UReanimator.h"

StDialogHandler::StDialogHandler(ResIDT viewID, LCommander* superCommander)
    : mDialog(UReanimator::CreateWindow(viewID, superCommander))
{
    // The links are looked up under the view's own number, so one ID both builds the window and
    // wires its controls to this object.
    LinkBroadcasters(*mDialog, viewID);
}

StDialogHandler::~StDialogHandler()
{
    // The controls go before the listener they would otherwise tell.
    mDialog.reset();
}

void StDialogHandler::LinkBroadcasters(LView& container, ResIDT linksID)
{
    UReanimator::LinkListenerToBroadcasters(*this, container, linksID);
}

void StDialogHandler::SetTitle(const std::string& title)
{
    const CFStringRef text = CFStringCreateWithCString(nullptr, title.c_str(), kCFStringEncodingMacRoman);
    SetWindowTitleWithCFString(mDialog->GetMacWindow(), text);
    CFRelease(text);
}

bool StDialogHandler::Ask()
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Dialog;
    question.mDialog = this;
    mEndMessage = 0;
    return OBUserInteraction::Get().Ask(question).mChoice == OBAnswer::kOK;
}

std::int32_t StDialogHandler::RunModal()
{
    // Cleared on each run, so that an OK left from an earlier one cannot pass for the answer when
    // the loop ends without a message.
    mEndMessage = 0;
    mDialog->Show();
    mRunning = true;
    // Its destructor hides the window and clears mRunning on every way out of the loop, an
    // exception included.
    struct EndRun {
        StDialogHandler& self;
        ~EndRun()
        {
            self.mRunning = false;
            self.mDialog->Hide();
        }
    } endRun{*this};
    RunAppModalLoopForWindow(mDialog->GetMacWindow());
    // A loop ended by anything but OK, such as the window going, counts as Cancel.
    return mEndMessage == kOK ? kOK : kCancel;
}

LPane* StDialogHandler::FindPane(std::int32_t paneID) const
{
    return mDialog->FindPaneByID(static_cast<PaneIDT>(paneID));
}

std::int32_t StDialogHandler::GetValue(std::int32_t paneID) const
{
    // A missing pane or one that is no control reads as 0, the same as a control whose value is 0.
    const auto* control = dynamic_cast<const LControlPane*>(FindPane(paneID));
    return control ? control->GetValue() : 0;
}

std::string StDialogHandler::GetText(std::int32_t paneID) const
{
    LPane* pane = FindPane(paneID);
    // The popup is tried before the general control because its text is the chosen item's, not its
    // descriptor.
    if (const auto* popup = dynamic_cast<const LPopupButton*>(pane))
        return popup->GetMenuItemText(popup->GetValue());
    if (const auto* control = dynamic_cast<const LControlPane*>(pane))
        return control->GetDescriptor();
    return {};
}

bool StDialogHandler::IsEnabled(std::int32_t paneID) const
{
    const LPane* pane = FindPane(paneID);
    return pane && pane->IsEnabled();
}

bool StDialogHandler::SetValue(std::int32_t paneID, std::int32_t value)
{
    auto* control = dynamic_cast<LControlPane*>(FindPane(paneID));
    if (!control)
        return false;
    if (auto* popup = dynamic_cast<LPopupButton*>(control))
        popup->ChooseItem(value);
    else
        control->SetValue(value);
    return true;
}

bool StDialogHandler::SetText(std::int32_t paneID, const std::string& text)
{
    auto* control = dynamic_cast<LControlPane*>(FindPane(paneID));
    if (!control)
        return false;
    if (auto* popup = dynamic_cast<LPopupButton*>(control)) {
        // Items count from 1 and the first of several equal texts wins; with no match the choice
        // stays as it was.
        for (SInt32 item = 1; item <= popup->GetMenuItemCount(); ++item)
            if (popup->GetMenuItemText(item) == text) {
                popup->ChooseItem(item);
                return true;
            }
        return false;
    }
    control->SetDescriptor(text);
    // A typed change is told as a click is.
    control->SimulateHotSpotClick();
    return true;
}

void StDialogHandler::ListenToMessage(MessageT message, void* parameter)
{
    if (message == kOK || message == kCancel) {
        mEndMessage = message;
        // Outside a run the message is only recorded, and the next RunModal clears it.
        if (mRunning)
            QuitAppModalLoopForWindow(mDialog->GetMacWindow());
        return;
    }
    if (message != 0 && mHandler)
        mHandler(message, parameter);
}
