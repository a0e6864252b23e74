/*
 * Wraps a Carbon window in an object that receives its events, draws it and obeys the close
 * command. InstallHandlers registers two static functions with the object as their data, and these
 * turn events into calls to methods such as Activated and BoundsChanged. The window's close event
 * and the close command both end in Close, which deletes the object. So the object must come from
 * new, and nobody may use it after Close.
 */
#include "carbon-wrappers/OMCWindow.h"

#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/MacMemory.h"

#include <iterator>

namespace {

constexpr UInt32 kCloseCommand = FourCC("clos");

const EventTypeSpec kMouseEvents[] = {{kEventClassMouse, kEventMouseWheelMoved}};
const EventTypeSpec kWindowEvents[] = {{kEventClassWindow, kEventWindowDrawContent},
                                       {kEventClassWindow, kEventWindowClose},
                                       {kEventClassWindow, kEventWindowActivated},
                                       {kEventClassWindow, kEventWindowDeactivated},
                                       {kEventClassWindow, kEventWindowBoundsChanged}};

Rect RectParameter(const OMCEvent& event, EventParamName name)
{
    Rect rect{};
    event.GetParameter(name, typeQDRectangle, sizeof(rect), &rect);
    return rect;
}

} // namespace

OMCWindowHolder::~OMCWindowHolder()
{
    if (mWindow)
        DisposeWindow(mWindow);
}

OMCWindow::OMCWindow(WindowRef window) : OMCWindowHolder(window), OMCCommander(GetWindowEventTarget(window))
{
    InstallHandlers();
}

// Both temporary strings last until the delegated constructor returns, so their references stay
// valid while the nib is read.
OMCWindow::OMCWindow(const std::string& nibName, const std::string& windowName)
    : OMCWindow(OMCString(nibName).Get(), OMCString(windowName).Get())
{
}

OMCWindow::OMCWindow(CFStringRef nibName, CFStringRef windowName) : OMCWindowHolder(OMCNibManager::CreateWindowFromNib(windowName, nibName))
{
    // Without a window from the nib, mWindow is null and no handler is installed; a caller has to
    // check for that before using the object.
    if (!mWindow)
        return;
    // The window exists only once the nib has been read, so the commander gets its event target
    // here and not in its constructor.
    Install(GetWindowEventTarget(mWindow));
    InstallHandlers();
}

// Runs before the holder's destructor disposes of the window, so the disposal sends no event to an
// object already partly destroyed.
OMCWindow::~OMCWindow()
{
    if (mMouseHandler)
        RemoveEventHandler(mMouseHandler);
    if (mWindowHandler)
        RemoveEventHandler(mWindowHandler);
}

void OMCWindow::InstallHandlers()
{
    const EventTargetRef target = GetWindowEventTarget(mWindow);
    InstallEventHandler(target, &HandleMouse, std::size(kMouseEvents), kMouseEvents, this, &mMouseHandler);
    InstallEventHandler(target, &HandleWindow, std::size(kWindowEvents), kWindowEvents, this, &mWindowHandler);
    // Lets code that has only the WindowRef get back to this object.
    SetWRefCon(mWindow, this);
}

OSStatus OMCWindow::ObeyCommand(OMCCommandEvent& event)
{
    if (event.GetCommandID() != kCloseCommand)
        return eventNotHandledErr;
    Close();
    return noErr;
}

OSStatus OMCWindow::UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled)
{
    if (event.GetCommandID() != kCloseCommand)
        return eventNotHandledErr;
    // A window without a close box reports the command as disabled, yet still as handled.
    enabled = (GetAttributes() & kWindowCloseBoxAttribute) ? 1 : 0;
    return noErr;
}

void OMCWindow::Show()
{
    ShowWindow(mWindow);
}

void OMCWindow::Hide()
{
    HideWindow(mWindow);
}

bool OMCWindow::IsVisible() const
{
    return IsWindowVisible(mWindow);
}

void OMCWindow::Close()
{
    Hide();
    // No member may be touched after this; ObeyCommand and DispatchWindowEvent return a constant
    // straight after calling Close.
    delete this;
}

// The leading :: reaches the toolbox function, which this method's own name hides.
void OMCWindow::DrawControls()
{
    ::DrawControls(mWindow);
}

void OMCWindow::SetFocus(const OMCControl& control, ControlPartCode part)
{
    SetFocus(control.GetControlRef(), part);
}

void OMCWindow::SetFocus(ControlRef control, ControlPartCode part)
{
    if (SetKeyboardFocus(mWindow, control, part) != noErr)
        DebugStr(" could not focus part");
}

OMCControl OMCWindow::GetFocus() const
{
    // Stays null when nothing in the window has the focus; the OMCControl returned is then made
    // from null.
    ControlRef control = nullptr;
    GetKeyboardFocus(mWindow, &control);
    return OMCControl(control);
}

OSStatus OMCWindow::MouseWheel(OMCMouseWheelEvent&)
{
    return eventNotHandledErr;
}

void OMCWindow::DrawContent()
{
    // Controls come first, so whatever DrawExtra paints lies over them.
    DrawControls();
    DrawExtra();
}

void OMCWindow::Select()
{
    SelectWindow(mWindow);
    Selected();
}

WindowAttributes OMCWindow::GetAttributes() const
{
    WindowAttributes attributes = kWindowNoAttributes;
    GetWindowAttributes(mWindow, &attributes);
    return attributes;
}

void OMCWindow::ClearAttributes(WindowAttributes attributes)
{
    // The call takes the attributes to set, then those to clear; none are set here.
    ChangeWindowAttributes(mWindow, kWindowNoAttributes, attributes);
}

void OMCWindow::RunAppModal()
{
    // Does not return until the modal loop for this window is ended, as QuitAppModal does.
    RunAppModalLoopForWindow(mWindow);
}

void OMCWindow::QuitAppModal()
{
    QuitAppModalLoopForWindow(mWindow);
}

Rect OMCWindow::GetBounds(WindowRegionCode region) const
{
    Rect bounds{};
    GetWindowBounds(mWindow, region, &bounds);
    return bounds;
}

void OMCWindow::SetBounds(WindowRegionCode region, const Rect& bounds)
{
    SetWindowBounds(mWindow, region, &bounds);
}

void OMCWindow::MoveStructure(SInt16 left, SInt16 top)
{
    MoveWindowStructure(mWindow, left, top);
}

void OMCWindow::SetTitle(CFStringRef title)
{
    SetWindowTitleWithCFString(mWindow, title);
}

void OMCWindow::SetTitle(const std::string& title)
{
    const OMCString text(title);
    SetTitle(text.Get());
}

OSStatus OMCWindow::HandleMouse(EventHandlerCallRef, EventRef event, void* window)
{
    if (GetEventKind(event) != kEventMouseWheelMoved)
        return eventNotHandledErr;
    OMCMouseWheelEvent wheel(event);
    static_cast<OMCWindow*>(window)->MouseWheel(wheel);
    return noErr;
}

OSStatus OMCWindow::HandleWindow(EventHandlerCallRef, EventRef event, void* window)
{
    return static_cast<OMCWindow*>(window)->DispatchWindowEvent(event);
}

OSStatus OMCWindow::DispatchWindowEvent(EventRef event)
{
    // The kind alone is enough, as kWindowEvents lists events of a single class.
    switch (GetEventKind(event)) {
    case kEventWindowClose:
        // Answering noErr afterwards keeps the standard handler from disposing of the window a
        // second time.
        Close();
        return noErr;
    case kEventWindowDrawContent:
        DrawContent();
        return noErr;
    case kEventWindowActivated:
        Activated();
        return noErr;
    case kEventWindowDeactivated:
        Deactivated();
        return noErr;
    case kEventWindowBoundsChanged:
        ReportBoundsChanged(event);
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

void OMCWindow::ReportBoundsChanged(EventRef event)
{
    const OMCEvent bounds(event);
    BoundsChanged(RectParameter(bounds, kEventParamOriginalBounds), RectParameter(bounds, kEventParamPreviousBounds),
                  RectParameter(bounds, kEventParamCurrentBounds));
}
