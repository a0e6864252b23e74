// A toolbox window that is no framework window (plain dialogs, sheets, progress windows): a
// commander on the window's event target that turns its window events into virtual operations.
// It owns its window; Close deletes the object, so nobody may use it after a close.
#pragma once

#include "carbon-wrappers/OMCCommander.h"
#include "carbon-wrappers/OMCControl.h"
#include "platform/toolbox/MacWindows.h"

#include <string>

class OMCMouseWheelEvent;

// Holds the window so that it is disposed of only after the commander has left its target.
class OMCWindowHolder {
protected:
    explicit OMCWindowHolder(WindowRef window) : mWindow(window) {}
    ~OMCWindowHolder();
    OMCWindowHolder(const OMCWindowHolder&) = delete;
    OMCWindowHolder& operator=(const OMCWindowHolder&) = delete;

    WindowRef mWindow;
};

class OMCWindow : private OMCWindowHolder, public OMCCommander {
public:
    // Takes ownership of the window.
    explicit OMCWindow(WindowRef window);
    // The window of that name from the layout of that name; a missing one leaves a null window.
    OMCWindow(const std::string& nibName, const std::string& windowName);
    OMCWindow(CFStringRef nibName, CFStringRef windowName);
    ~OMCWindow() override;

    // "clos" closes the window when it has a close box.
    OSStatus ObeyCommand(OMCCommandEvent& event) override;
    OSStatus UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled) override;

    virtual void Show();
    virtual void Hide();
    virtual bool IsVisible() const;
    virtual void Activated() {}
    virtual void Deactivated() {}
    virtual void BoundsChanged(const Rect& /*original*/, const Rect& /*previous*/, const Rect& /*current*/) {}
    // Hides the window and deletes this object.
    virtual void Close();
    virtual void DrawControls();
    virtual void SetFocus(const OMCControl& control, ControlPartCode part);
    virtual void SetFocus(ControlRef control, ControlPartCode part);
    // A null holder when no control has the focus.
    virtual OMCControl GetFocus() const;
    // Wheel events over these windows are consumed whatever this answers.
    virtual OSStatus MouseWheel(OMCMouseWheelEvent& event);
    // Draws into the window's port: the controls, then DrawExtra.
    virtual void DrawContent();
    virtual void DrawExtra() {}
    virtual void Selected() {}

    WindowRef GetWindowRef() const { return mWindow; }
    void Select();
    WindowAttributes GetAttributes() const;
    void ClearAttributes(WindowAttributes attributes);
    void RunAppModal();
    void QuitAppModal();
    Rect GetBounds(WindowRegionCode region = kWindowContentRgn) const;
    void SetBounds(WindowRegionCode region, const Rect& bounds);
    void MoveStructure(SInt16 left, SInt16 top);
    void SetTitle(CFStringRef title);
    void SetTitle(const std::string& title);
    OMCControl GetControl(SInt32 id) const { return OMCControl(mWindow, id); }

private:
    void InstallHandlers();
    static OSStatus HandleMouse(EventHandlerCallRef, EventRef event, void* window);
    static OSStatus HandleWindow(EventHandlerCallRef, EventRef event, void* window);
    OSStatus DispatchWindowEvent(EventRef event);
    void ReportBoundsChanged(EventRef event);

    EventHandlerRef mMouseHandler = nullptr;
    EventHandlerRef mWindowHandler = nullptr;
};
