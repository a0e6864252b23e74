/*
 * Delivers events to handlers installed on targets, which are linked into chains by their parents.
 * A send asks one target's handlers, then those of its parent and so on, until a handler returns
 * anything but eventNotHandledErr; that status goes back to the sender. Commands take the same
 * path, starting from the user focus or, when none is set, from the application's target. Handlers
 * run before the send returns and may remove handlers or dispose of targets, which is why handler
 * records are shared and carry a removed mark.
 */
#include "platform/toolbox/CarbonEvents.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

struct OpaqueEventRef {
    struct Parameter {
        EventParamType type;
        // A copy of the caller's data, which may therefore go as soon as the parameter is set.
        std::vector<unsigned char> bytes;
    };

    UInt32 eventClass;
    UInt32 kind;
    int retainCount = 1;
    std::map<EventParamName, Parameter> parameters;
};

struct OpaqueEventHandlerRef {
    // Lets RemoveEventHandler find the list to erase from, given only the handler.
    EventTargetRef target;
    EventHandlerUPP handler;
    std::vector<EventTypeSpec> types;
    void* userData;
    // Erasing a handler from its target does not reach the copy a running send is walking; this
    // mark does.
    bool removed = false;

    // Class and kind must both match one listed pair, so a handler installed with no types is
    // never called.
    bool Accepts(EventRef event) const
    {
        return std::any_of(types.begin(), types.end(), [event](const EventTypeSpec& type) {
            return type.eventClass == event->eventClass && type.eventKind == event->kind;
        });
    }
};

struct OpaqueEventTargetRef {
    EventTargetRef parent;
    // Newest first, the order in which they are asked.
    std::vector<std::shared_ptr<OpaqueEventHandlerRef>> handlers;
};

namespace {

// Null while no focus is set; the application's target then stands in.
EventTargetRef sUserFocus = nullptr;

// Touches the target only to copy its list, before any handler runs, so the target may be disposed
// of during the walk.
OSStatus SendToOneTarget(EventRef event, EventTargetRef target)
{
    // A handler may remove itself or others while it runs: walk a copy, skip the removed.
    const auto handlers = target->handlers;
    for (const auto& entry : handlers) {
        if (entry->removed || !entry->Accepts(event))
            continue;
        const OSStatus status = entry->handler(nullptr, event, entry->userData);
        // Errors stop the walk as well as success: only eventNotHandledErr passes the event on.
        if (status != eventNotHandledErr)
            return status;
    }
    return eventNotHandledErr;
}

// The event is released once the handlers have run, so a handler that wants to keep it must retain
// it.
OSStatus SendCommandEvent(UInt32 kind, const HICommandExtended& command)
{
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassCommand, kind, 0.0, 0, &event);
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof(command), &command);
    const OSStatus status = SendEventToEventTarget(event, GetUserFocusEventTarget());
    ReleaseEvent(event);
    return status;
}

} // namespace

OSStatus CreateEvent(void*, UInt32 eventClass, UInt32 kind, EventTime, EventAttributes, EventRef* outEvent)
{
    if (!outEvent)
        return paramErr;
    *outEvent = new OpaqueEventRef{eventClass, kind, 1, {}};
    return noErr;
}

EventRef RetainEvent(EventRef event)
{
    if (event)
        ++event->retainCount;
    return event;
}

void ReleaseEvent(EventRef event)
{
    if (event && --event->retainCount == 0)
        delete event;
}

UInt32 GetEventClass(EventRef event)
{
    return event->eventClass;
}

UInt32 GetEventKind(EventRef event)
{
    return event->kind;
}

// The type must be the one it was stored under; nothing is converted. The outputs may each be
// null, so a caller can ask for the size alone first.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType type, EventParamType* outActualType,
                           UInt32 size, UInt32* outActualSize, void* outData)
{
    const auto found = event->parameters.find(name);
    if (found == event->parameters.end() || found->second.type != type)
        return eventParameterNotFoundErr;
    const auto& bytes = found->second.bytes;
    if (outActualType)
        *outActualType = found->second.type;
    if (outActualSize)
        *outActualSize = static_cast<UInt32>(bytes.size());
    // Copies no more than the caller has room for: 16 stored bytes into a buffer of 4 gives the
    // first 4 and noErr, with 16 as the actual size.
    if (outData)
        std::memcpy(outData, bytes.data(), std::min<std::size_t>(size, bytes.size()));
    return noErr;
}

OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, UInt32 size, const void* data)
{
    const auto* begin = static_cast<const unsigned char*>(data);
    // A second value under the same name replaces the first, its type included.
    event->parameters[name] = {type, std::vector<unsigned char>(begin, begin + size)};
    return noErr;
}

EventTargetRef GetApplicationEventTarget()
{
    static OpaqueEventTargetRef application{nullptr, {}};
    return &application;
}

EventTargetRef GetUserFocusEventTarget()
{
    return sUserFocus ? sUserFocus : GetApplicationEventTarget();
}

void SetUserFocusEventTarget(EventTargetRef target)
{
    sUserFocus = target;
}

EventTargetRef CreateEventTarget(EventTargetRef parent)
{
    return new OpaqueEventTargetRef{parent, {}};
}

// Marks the handlers before the target goes, so a send still walking its copy skips the rest of
// them. A target that has this one as its parent must not be sent events afterwards.
void DisposeEventTarget(EventTargetRef target)
{
    if (sUserFocus == target)
        sUserFocus = nullptr;
    for (const auto& entry : target->handlers)
        entry->removed = true;
    delete target;
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, UInt32 typeCount, const EventTypeSpec* types,
                             void* userData, EventHandlerRef* outRef)
{
    if (!target || !handler)
        return paramErr;
    auto entry = std::make_shared<OpaqueEventHandlerRef>(
        OpaqueEventHandlerRef{target, handler, std::vector<EventTypeSpec>(types, types + typeCount), userData});
    // Put at the front, so a newer handler is asked before older ones and can keep an event from
    // them.
    target->handlers.insert(target->handlers.begin(), entry);
    // A bare pointer to a record the target owns; it is no longer valid once the handler is
    // removed or the target disposed of.
    if (outRef)
        *outRef = entry.get();
    return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef handler)
{
    if (!handler)
        return paramErr;
    // Marked before it is erased, since erasing may drop the last reference and free the record.
    handler->removed = true;
    auto& handlers = handler->target->handlers;
    std::erase_if(handlers, [handler](const auto& entry) { return entry.get() == handler; });
    return noErr;
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target)
{
    // A null target ends the walk at once, and the event counts as not handled.
    while (target) {
        // A handler may dispose of its own target (a window closing itself).
        const EventTargetRef parent = target->parent;
        const OSStatus status = SendToOneTarget(event, target);
        if (status != eventNotHandledErr)
            return status;
        target = parent;
    }
    return eventNotHandledErr;
}

OSStatus ProcessHICommand(const HICommand* command)
{
    // Starts zeroed, so fields that the shorter command lacks hold nothing stray.
    HICommandExtended extended{};
    extended.attributes = command->attributes;
    extended.commandID = command->commandID;
    extended.source.menu.menuRef = command->menu.menuRef;
    extended.source.menu.menuItemIndex = command->menu.menuItemIndex;
    return SendCommandEvent(kEventCommandProcess, extended);
}

OSStatus UpdateCommandStatus(MenuRef menu, MenuItemIndex index, MenuCommand command)
{
    HICommandExtended extended{};
    // Tells handlers that the menu reference and item index in the source are filled in.
    extended.attributes = kHICommandFromMenu;
    extended.commandID = command;
    extended.source.menu.menuRef = menu;
    extended.source.menu.menuItemIndex = index;
    return SendCommandEvent(kEventCommandUpdateStatus, extended);
}
