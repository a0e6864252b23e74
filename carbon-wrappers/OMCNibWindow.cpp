/*
 * Connects a toolbox window to both the framework's window class and the toolbox command chain.
 * The constructor installs one handler on the window's event target, and HandleEvent turns what
 * arrives into calls on the object: a close becomes a framework command, an activation a call to
 * Activate, wheel and bounds events the virtual hooks. Those hooks decline the event unless a
 * subclass overrides them.
 */
#include "carbon-wrappers/OMCNibWindow.h"

#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/toolbox/MacMemory.h"

#include <iterator>

namespace {

constexpr UInt32 kWindowCloseCommand = FourCC("clos");

constexpr EventTypeSpec kNibWindowEvents[] = {
    {kEventClassWindow, kEventWindowClose},
    {kEventClassWindow, kEventWindowActivated},
    {kEventClassMouse, kEventMouseWheelMoved},
    {kEventClassWindow, kEventWindowBoundsChanged},
};

} // namespace

OMCNibWindow::OMCNibWindow(WindowRef window, LCommander* superCommander)
    : LWindow(window, superCommander), OMCCommander(GetWindowEventTarget(window))
{
    InstallEventHandler(GetWindowEventTarget(window), HandleEvent, std::size(kNibWindowEvents), kNibWindowEvents, this,
                        &mHandler);
}

OMCNibWindow::~OMCNibWindow()
{
    // Goes before the base classes are torn down, since the handler holds a plain pointer to this
    // object.
    RemoveEventHandler(mHandler);
}

CFStringRef OMCNibWindow::CopyTitle() const
{
    CFStringRef title = nullptr;
    CopyWindowTitleAsCFString(GetMacWindow(), &title);
    return title;
}

std::string OMCNibWindow::GetTitle() const
{
    return OMCString(CopyTitle(), true).ToStdString();
}

void OMCNibWindow::SetFocus(const OMCControl& control, ControlPartCode part)
{
    if (SetKeyboardFocus(GetMacWindow(), control.GetControlRef(), part) != noErr)
        DebugStr(" could not focus part");
}

OMCControl OMCNibWindow::GetFocus() const
{
    ControlRef control = nullptr;
    GetKeyboardFocus(GetMacWindow(), &control);
    return OMCControl(control);
}

OSStatus OMCNibWindow::UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled)
{
    if (event.GetCommandID() != kWindowCloseCommand)
        return OMCCommander::UpdateCommandStatus(event, enabled);
    WindowAttributes attributes = kWindowNoAttributes;
    // If the call fails, the attributes stay at none and the close command is disabled.
    GetWindowAttributes(GetMacWindow(), &attributes);
    enabled = (attributes & kWindowCloseBoxAttribute) ? 1 : 0;
    return noErr;
}

OSStatus OMCNibWindow::BoundsChanged(EventRef /*event*/)
{
    return eventNotHandledErr;
}

OSStatus OMCNibWindow::MouseWheel(OMCMouseWheelEvent& /*event*/)
{
    return eventNotHandledErr;
}

std::string OMCNibWindow::GetDescription() const
{
    return "OMCNibWindow\nTitle: " + GetTitle() + "\n";
}

CFStringRef OMCNibWindow::CopyDescription() const
{
    return OMCUtil::CreateCFString(GetDescription());
}

void OMCNibWindow::Show()
{
    LWindow::Show();
    // Draws the controls at once instead of leaving them to the next update event.
    DrawControls(GetMacWindow());
}

OSStatus OMCNibWindow::HandleEvent(EventHandlerCallRef /*next*/, EventRef event, void* window)
{
    // The cast must name the type whose pointer was installed: with two base classes, a base
    // pointer could have another address.
    auto& self = *static_cast<OMCNibWindow*>(window);
    // Event kinds are numbered separately within each class, so the class is settled before the
    // switch reads the kind as a window event.
    if (GetEventClass(event) == kEventClassMouse) {
        OMCMouseWheelEvent wheel(event);
        return self.MouseWheel(wheel);
    }
    switch (GetEventKind(event)) {
    case kEventWindowClose:
        // Attachments see the close first; then the framework's close path runs.
        self.ProcessCommand(cmd_Close);
        // Reporting the close as handled keeps it from the toolbox's standard handler, which would
        // dispose of the window itself.
        return noErr;
    case kEventWindowActivated:
        self.Activate();
        // Later handlers still see the activation.
        return eventNotHandledErr;
    default:
        return self.BoundsChanged(event);
    }
}
