// Holders of toolbox events and the command, mouse and mouse-wheel kinds the handlers read.
#pragma once

#include "platform/toolbox/CarbonEvents.h"

#include <memory>

class OMCMenuItem;

// Owns one count of its event.
class OMCEvent {
public:
    explicit OMCEvent(EventRef event);
    OMCEvent(UInt32 eventClass, UInt32 kind, EventAttributes attributes = 0, EventTime when = 0.0, void* allocator = nullptr);
    virtual ~OMCEvent();
    OMCEvent(const OMCEvent&) = delete;
    OMCEvent& operator=(const OMCEvent&) = delete;

    EventRef GetEventRef() const { return mEvent; }
    UInt32 GetKind() const { return GetEventKind(mEvent); }
    UInt32 GetClass() const { return GetEventClass(mEvent); }
    OSStatus GetParameter(EventParamName name, EventParamType type, UInt32 size, void* outData) const;
    OSStatus SetParameter(EventParamName name, EventParamType type, UInt32 size, const void* data);
    OSStatus SendToApplication();

private:
    EventRef mEvent = nullptr;
};

class OMCCommandEvent : public OMCEvent {
public:
    // Reads the command; missing parameters leave their fields at 0.
    explicit OMCCommandEvent(EventRef event);
    // A new command event, from the menu item when one is given.
    OMCCommandEvent(UInt32 commandID, UInt32 kind, const OMCMenuItem* item = nullptr);

    UInt32 GetCommandID() const { return mCommand.commandID; }
    bool IsFromMenu() const { return mCommand.attributes & kHICommandFromMenu; }
    bool IsFromControl() const { return mCommand.attributes & kHICommandFromControl; }
    void GetMenuAndIndex(MenuRef& outMenu, MenuItemIndex& outIndex) const;
    ControlRef GetControl() const { return IsFromControl() ? mCommand.source.control : nullptr; }
    UInt32 GetMenuContext() const { return mMenuContext; }
    // An item over the command's menu that does not own the menu.
    std::unique_ptr<OMCMenuItem> GetMenuItem() const;
    void SetEnabled(bool enabled);

    // Sends the command to the command chain as coming from the menu item (a null menu: from nowhere).
    static OSStatus Process(UInt32 commandID, MenuRef menu, MenuItemIndex index);

private:
    HICommandExtended mCommand{};
    UInt32 mMenuContext = 0;
};

class OMCMouseEvent : public OMCEvent {
public:
    using OMCEvent::OMCEvent;
    // (0, 0) when the event has no location.
    HIPoint GetLocation() const;
};

class OMCMouseWheelEvent : public OMCMouseEvent {
public:
    using OMCMouseEvent::OMCMouseEvent;
    // 0 when the event has no delta.
    SInt32 GetDelta() const;
};
