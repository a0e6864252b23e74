// Event targets with handler chains and the events they carry, in place of the toolbox's event manager.
// An event sent to a target goes to its handlers, newest first, then to its parent target, until one
// answers something other than eventNotHandledErr.
#pragma once

#include "platform/toolbox/MacTypes.h"

struct OpaqueEventRef;
struct OpaqueEventTargetRef;
struct OpaqueEventHandlerRef;
struct OpaqueMenuRef;
class QWidget;

using EventRef = OpaqueEventRef*;
using EventTargetRef = OpaqueEventTargetRef*;
using EventHandlerRef = OpaqueEventHandlerRef*;
using EventHandlerCallRef = void*;
using EventHandlerUPP = OSStatus (*)(EventHandlerCallRef, EventRef, void*);
using EventParamName = OSType;
using EventParamType = OSType;
using EventTime = double;
using EventAttributes = UInt32;
using MenuRef = OpaqueMenuRef*;
using MenuItemIndex = UInt16;
using MenuCommand = UInt32;
// Toolbox controls are Qt widgets.
using ControlRef = QWidget*;

struct EventTypeSpec {
    OSType eventClass;
    UInt32 eventKind;
};

struct HIPoint {
    double x;
    double y;
};

constexpr OSType kEventClassCommand = FourCC("cmds");
constexpr UInt32 kEventCommandProcess = 1;
constexpr UInt32 kEventCommandUpdateStatus = 2;
constexpr OSType kEventClassMouse = FourCC("mous");
constexpr UInt32 kEventMouseWheelMoved = 10;

constexpr EventParamName kEventParamDirectObject = FourCC("----");
constexpr EventParamName kEventParamMenuContext = FourCC("mctx");
constexpr EventParamName kEventParamEnabled = FourCC("enab");
constexpr EventParamName kEventParamMouseLocation = FourCC("mloc");
constexpr EventParamName kEventParamMouseWheelDelta = FourCC("mwdl");
constexpr EventParamType typeHICommand = FourCC("hcmd");
constexpr EventParamType typeUInt32 = FourCC("magn");
constexpr EventParamType typeBoolean = FourCC("bool");
constexpr EventParamType typeHIPoint = FourCC("hipt");
constexpr EventParamType typeSInt32 = FourCC("long");

constexpr UInt32 kHICommandFromMenu = 1 << 0;
constexpr UInt32 kHICommandFromControl = 1 << 1;

struct HICommand {
    UInt32 attributes;
    UInt32 commandID;
    struct {
        MenuRef menuRef;
        MenuItemIndex menuItemIndex;
    } menu;
};

struct HICommandExtended {
    UInt32 attributes;
    UInt32 commandID;
    union {
        ControlRef control;
        struct {
            MenuRef menuRef;
            MenuItemIndex menuItemIndex;
        } menu;
    } source;
};

OSStatus CreateEvent(void* allocator, UInt32 eventClass, UInt32 kind, EventTime when, EventAttributes attributes, EventRef* outEvent);
EventRef RetainEvent(EventRef event);
void ReleaseEvent(EventRef event);
UInt32 GetEventClass(EventRef event);
UInt32 GetEventKind(EventRef event);
// Copies at most `size` bytes; eventParameterNotFoundErr when the event lacks the parameter or
// holds it under another type.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType type, EventParamType* outActualType,
                           UInt32 size, UInt32* outActualSize, void* outData);
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, UInt32 size, const void* data);

EventTargetRef GetApplicationEventTarget();
// Where command events start: the focused window's target, or the application's.
EventTargetRef GetUserFocusEventTarget();
void SetUserFocusEventTarget(EventTargetRef target);
// A target whose unhandled events go on to `parent` (null: nowhere). Windows and controls make theirs here.
EventTargetRef CreateEventTarget(EventTargetRef parent);
void DisposeEventTarget(EventTargetRef target);

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, UInt32 typeCount, const EventTypeSpec* types,
                             void* userData, EventHandlerRef* outRef);
OSStatus RemoveEventHandler(EventHandlerRef handler);
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);

// Sends a command-process event for the command to the user focus target.
OSStatus ProcessHICommand(const HICommand* command);
// Asks the chain from the user focus target for the status of a menu item's command; handlers
// enable, check and name the item themselves.
OSStatus UpdateCommandStatus(MenuRef menu, MenuItemIndex index, MenuCommand command);
