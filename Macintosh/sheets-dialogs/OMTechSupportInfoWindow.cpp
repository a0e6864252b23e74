/*
 * Shows a single technical support window and answers its buttons. Open selects the window that
 * sOpen points to, or has a new one built from its view resource. FinishCreateSelf then fills in
 * the version, links the buttons and records the window in sOpen. DoClose and the destructor both
 * clear that pointer, so a later Open builds a fresh window.
 */
#include "Macintosh/sheets-dialogs/OMTechSupportInfoWindow.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Macintosh/app/OMWebLink.h"
#include "carbon-wrappers/OMCBundle.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/toolbox/SystemInfo.h"
#include "platform/framework/UReanimator.h"

#include <memory>

OMTechSupportInfoWindow* OMTechSupportInfoWindow::sOpen = nullptr;

namespace {

std::string ApplicationVersion()
{
    return OMCBundle().GetInfoString(CFSTR("CFBundleVersion"));
}

} // namespace

void OMTechSupportInfoWindow::Open()
{
    if (sOpen != nullptr) {
        sOpen->Select();
        return;
    }
    // The unique_ptr holds the window until the cast has proved its class, so a window of another
    // class is deleted when the exception leaves.
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    if (dynamic_cast<OMTechSupportInfoWindow*>(window.get()) == nullptr)
        throw OBException("The technical support window is missing from the program's installation", -1);
    // From here no smart pointer owns the window; the timer set in DoClose deletes it.
    window.release();
}

OMTechSupportInfoWindow::OMTechSupportInfoWindow(LStream& stream) : LDialogBox(stream)
{
}

OMTechSupportInfoWindow::~OMTechSupportInfoWindow()
{
    // The pointer may already name a newer window, opened after DoClose cleared it and before this
    // one was deleted, and that entry must stay.
    if (sOpen == this)
        sOpen = nullptr;
}

void OMTechSupportInfoWindow::FinishCreateSelf()
{
    LDialogBox::FinishCreateSelf();
    UReanimator::LinkListenerToBroadcasters(*this, *this, kViewID);
    if (auto* version = dynamic_cast<LControlPane*>(FindPaneByID(kVersionID)))
        version->SetDescriptor(ApplicationVersion());
    sOpen = this;
    Show();
}

void OMTechSupportInfoWindow::ListenToMessage(MessageT message, void* /*parameter*/)
{
    switch (message) {
    case msg_SystemInfo:
        // No report program exists here; the note says what one would have shown first.
        OBShowAlert("About this computer", OBMacRoman::FromUTF8(SystemReport()).text, 0, OBDialogTypeNote);
        break;
    case msg_SupportPage: OpenWebLink(kCmdSupportPage); break;
    case msg_HelpPage: OpenWebLink(kCmdHelpPage); break;
    case msg_OK:
    case msg_Cancel: DoClose(); break;
    default: break;
    }
}

void OMTechSupportInfoWindow::FindCommandStatus(CommandT command, bool& enabled, bool&, UInt16&, std::string&)
{
    enabled = command == kCmdAbout;
}

void OMTechSupportInfoWindow::DoClose()
{
    Hide();
    // Cleared now rather than left to the destructor, so an Open before the timer runs builds a
    // new window instead of selecting this hidden one.
    if (sOpen == this)
        sOpen = nullptr;
    // The close comes from this window's own button, which must finish before the window goes.
    Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this] { delete this; });
}

std::string OMTechSupportInfoWindow::SystemReport()
{
    const std::string system = OperatingSystemName();
    return "Ombrel " + OMCBundle().GetInfoString(CFSTR("CFBundleGetInfoString")) + "\nQt " + QtRuntimeVersion() + "\n" + KernelRelease() + "\n" +
           (system.empty() ? std::string("Unknown system") : system);
}
