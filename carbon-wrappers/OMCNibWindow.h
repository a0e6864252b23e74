// A window made from a layout description that is a full framework window and also takes part in
// the toolbox's command chain; the splash window is one.
#pragma once

#include "carbon-wrappers/OMCCommander.h"
#include "carbon-wrappers/OMCControl.h"
#include "platform/framework/LWindow.h"

#include <string>

class OMCMouseWheelEvent;

class OMCNibWindow : public LWindow, public OMCCommander {
public:
    // Adopts the window; close, activation, wheel and bounds events of the window reach this object.
    OMCNibWindow(WindowRef window, LCommander* superCommander);
    ~OMCNibWindow() override;

    OMCControl GetControl(SInt32 id) const { return OMCControl(GetMacWindow(), id); }
    // Owned by the caller.
    CFStringRef CopyTitle() const;
    std::string GetTitle() const;

    virtual void SetFocus(const OMCControl& control, ControlPartCode part);
    virtual OMCControl GetFocus() const;
    // Enables the close command exactly when the window has a close box.
    OSStatus UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled) override;
    virtual OSStatus BoundsChanged(EventRef event);
    virtual OSStatus MouseWheel(OMCMouseWheelEvent& event);

    std::string GetDescription() const override;
    CFStringRef CopyDescription() const override;

    void Show() override;

private:
    static OSStatus HandleEvent(EventHandlerCallRef next, EventRef event, void* window);

    EventHandlerRef mHandler = nullptr;
};
