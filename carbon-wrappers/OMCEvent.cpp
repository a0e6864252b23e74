/*
 * Wraps toolbox events so that handlers read and write their parameters as typed values. An
 * existing event is retained and a new one starts with its creator's count, so the destructor's
 * single release balances either way. Command events copy their command once, at construction, and
 * later answer from that copy; mouse and wheel events query the event at each call.
 */
#include "carbon-wrappers/OMCEvent.h"

#include "carbon-wrappers/OMCMenu.h"

OMCEvent::OMCEvent(EventRef event) : mEvent(RetainEvent(event)) {}

OMCEvent::OMCEvent(UInt32 eventClass, UInt32 kind, EventAttributes attributes, EventTime when, void* allocator)
{
    CreateEvent(allocator, eventClass, kind, when, attributes, &mEvent);
}

OMCEvent::~OMCEvent()
{
    ReleaseEvent(mEvent);
}

OSStatus OMCEvent::GetParameter(EventParamName name, EventParamType type, UInt32 size, void* outData) const
{
    return GetEventParameter(mEvent, name, type, nullptr, size, nullptr, outData);
}

OSStatus OMCEvent::SetParameter(EventParamName name, EventParamType type, UInt32 size, const void* data)
{
    return SetEventParameter(mEvent, name, type, size, data);
}

OSStatus OMCEvent::SendToApplication()
{
    return SendEventToEventTarget(mEvent, GetApplicationEventTarget());
}

OMCCommandEvent::OMCCommandEvent(EventRef event) : OMCEvent(event)
{
    // The statuses can go unchecked since the fields start zeroed: a command without a menu
    // context simply reports context 0.
    GetParameter(kEventParamDirectObject, typeHICommand, sizeof(mCommand), &mCommand);
    GetParameter(kEventParamMenuContext, typeUInt32, sizeof(mMenuContext), &mMenuContext);
}

OMCCommandEvent::OMCCommandEvent(UInt32 commandID, UInt32 kind, const OMCMenuItem* item) : OMCEvent(kEventClassCommand, kind)
{
    mCommand.commandID = commandID;
    if (item) {
        mCommand.attributes = kHICommandFromMenu;
        mCommand.source.menu.menuRef = item->GetMenu().GetMenuRef();
        mCommand.source.menu.menuItemIndex = item->GetIndex();
    }
    // The filled-in copy has to be stored in the event, since receivers read the parameter and not
    // mCommand.
    SetParameter(kEventParamDirectObject, typeHICommand, sizeof(mCommand), &mCommand);
    SetEnabled(false);
}

void OMCCommandEvent::GetMenuAndIndex(MenuRef& outMenu, MenuItemIndex& outIndex) const
{
    // The source is a union: unless the attributes say menu, these bytes may hold a control, hence
    // null and 0.
    outMenu = IsFromMenu() ? mCommand.source.menu.menuRef : nullptr;
    outIndex = IsFromMenu() ? mCommand.source.menu.menuItemIndex : 0;
}

std::unique_ptr<OMCMenuItem> OMCCommandEvent::GetMenuItem() const
{
    MenuRef menu = nullptr;
    MenuItemIndex index = 0;
    GetMenuAndIndex(menu, index);
    // A command from elsewhere still yields an item, over a null menu with index 0, and not a null
    // pointer.
    return std::make_unique<OMCMenuItem>(menu, index);
}

void OMCCommandEvent::SetEnabled(bool enabled)
{
    const Boolean flag = enabled ? 1 : 0;
    SetParameter(kEventParamEnabled, typeBoolean, sizeof(flag), &flag);
}

OSStatus OMCCommandEvent::Process(UInt32 commandID, MenuRef menu, MenuItemIndex index)
{
    const HICommand command{menu ? kHICommandFromMenu : 0, commandID, {menu, index}};
    return ProcessHICommand(&command);
}

HIPoint OMCMouseEvent::GetLocation() const
{
    HIPoint location{0.0, 0.0};
    GetParameter(kEventParamMouseLocation, typeHIPoint, sizeof(location), &location);
    return location;
}

SInt32 OMCMouseWheelEvent::GetDelta() const
{
    SInt32 delta = 0;
    GetParameter(kEventParamMouseWheelDelta, typeSInt32, sizeof(delta), &delta);
    return delta;
}
