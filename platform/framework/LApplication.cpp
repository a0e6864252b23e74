/*
 * Drives the program: each pass of the run loop handles events, then gives time to periodicals,
 * idle work and menu titles, until a quit is agreed to. Input is offered to the attachments first,
 * then matched against the menu bar's key equivalents, and otherwise left to the focused widget.
 * Command events arrive through a handler on the application's event target and go to the current
 * target commander, or to the application when there is none. The Qt application object must exist
 * before this one is constructed.
 */
#include "platform/framework/LApplication.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/AppleEvents.h"
#include "platform/framework/LPeriodical.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/Menus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QObject>

#include <chrono>
#include <iostream>
#include <new>

namespace {

// How long a pass waits for an event at most, so that idle time and time handlers keep coming.
constexpr std::chrono::milliseconds kLongestWait{50};

// The handler takes any kind other than process for a status query, so a kind added here needs a
// branch there.
const EventTypeSpec kCommandEvents[] = {{kEventClassCommand, kEventCommandProcess},
                                        {kEventClassCommand, kEventCommandUpdateStatus}};

EventRecord NullEvent()
{
    EventRecord event;
    event.what = nullEvent;
    event.when = OBClock::Ticks();
    return event;
}

} // namespace

// Passes Qt's activation changes on to the application; every state but active, such as hidden or
// inactive, counts as suspended. The watcher is the connection's context object, so destroying it
// ends the calls.
class LApplication::StateWatcher : public QObject {
public:
    explicit StateWatcher(LApplication& application)
    {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [&application](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                application.Resume();
            else
                application.Suspend();
        });
    }
};

LApplication* LApplication::sCurrent = nullptr;

LApplication::LApplication() : mStateWatcher(std::make_unique<StateWatcher>(*this))
{
    sCurrent = this;
    // Installed first, so asked last: the handlers of windows and of the application's own
    // toolbox commanders come before the commander chain.
    InstallEventHandler(GetApplicationEventTarget(), &CommandEventHandler, std::size(kCommandEvents), kCommandEvents, this,
                        &mCommandHandler);
    mInputListener = RunLoop::Instance().AddInputListener([this](const EventRecord& event) { return HandleInput(event); });
}

// The listener and the handler both hold a pointer to this object, so they must be removed before
// it goes.
LApplication::~LApplication()
{
    RunLoop::Instance().RemoveInputListener(mInputListener);
    RemoveEventHandler(mCommandHandler);
    if (sCurrent == this)
        sCurrent = nullptr;
}

// A failure during setup ends Run before the first pass. Later failures cost only the pass they
// occur in. The state is tested between passes, so a quit agreed to within a pass still lets that
// pass finish.
void LApplication::Run()
{
    try {
        MakeMenuBar();
        Initialize();
        SwitchTarget(this);
        mState = ProgramState::ProcessingEvents;
    } catch (...) {
        return;
    }
    while (mState == ProgramState::ProcessingEvents) {
        try {
            ProcessNextEvent();
        } catch (const OBException& exception) {
            CatchException(exception);
        } catch (...) {
            // Out of memory or a foreign failure in one pass: the next pass may well succeed.
        }
    }
}

void LApplication::ProcessNextEvent()
{
    RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, kLongestWait);
    DevoteTime();
}

void LApplication::RunUntilIdle()
{
    RunLoop::Instance().RunUntilIdle([this] { DevoteTime(); });
}

// Runs after events even when the wait timed out with none, so periodicals get time at least once
// per pass.
void LApplication::DevoteTime()
{
    const EventRecord event = NullEvent();
    LPeriodical::DevoteTimeToRepeaters(event);
    LPeriodical::DevoteTimeToIdlers(event);
    IdleTime();
    if (GetUpdateCommandStatus()) {
        // Cleared before the update, so that a request made while the menus are updated is kept
        // for the next pass.
        SetUpdateCommandStatus(false);
        UpdateMenus();
    }
}

// Climbs from the target to the nearest enclosing window and updates that one only; with no target
// or no window above it, nothing happens.
void LApplication::UpdateMenus()
{
    for (const LCommander* commander = GetTarget(); commander; commander = commander->GetSuperCommander())
        if (const auto* window = dynamic_cast<const LWindow*>(commander)) {
            window->UpdateMenuTitles();
            return;
        }
}

// A refused quit leaves the state alone, and the loop goes on.
void LApplication::DoQuit(SInt32 saveOption)
{
    if (AttemptQuit(saveOption))
        mState = ProgramState::Quitting;
}

bool LApplication::ObeyCommand(CommandT command, void* parameter)
{
    if (command != cmd_Quit)
        return LCommander::ObeyCommand(command, parameter);
    // Quitting from the menu or its key asks about unsaved changes, as any quit does.
    DoQuit(kAEAsk);
    // The command counts as handled even when the quit was refused, so nobody else is asked to
    // obey it.
    return true;
}

void LApplication::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (command == cmd_Quit)
        enabled = true;
    else
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool LApplication::IsModalWindowUp()
{
    return QApplication::activeModalWidget() != nullptr;
}

void LApplication::CatchException(const OBException& exception)
{
    std::cerr << exception.GetMessage() << " (" << exception.GetCode() << ")" << std::endl;
}

LCommander& LApplication::CommandTarget()
{
    LCommander* target = GetTarget();
    return target ? *target : *this;
}

OSStatus LApplication::CommandEventHandler(EventHandlerCallRef, EventRef event, void* application)
{
    HICommandExtended command{};
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof(command), nullptr, &command) != noErr)
        return eventNotHandledErr;
    auto& self = *static_cast<LApplication*>(application);
    if (GetEventKind(event) == kEventCommandProcess)
        return self.ProcessCommandEvent(command);
    return self.UpdateCommandStatusEvent(event, command);
}

// The menu part of the source is read only when the command came from a menu. Any other command,
// including a synthetic one from elsewhere, keeps its number.
CommandT LApplication::CommandOf(const HICommandExtended& command)
{
    if (command.commandID != kMenuItemSyntheticCommand || !(command.attributes & kHICommandFromMenu))
        return static_cast<CommandT>(command.commandID);
    return SyntheticCommand(GetMenuID(command.source.menu.menuRef), command.source.menu.menuItemIndex);
}

// An unobeyed command is reported as not handled, so the event can travel on.
OSStatus LApplication::ProcessCommandEvent(const HICommandExtended& command)
{
    return CommandTarget().ProcessCommand(CommandOf(command)) ? noErr : eventNotHandledErr;
}

// Starts from disabled, unmarked and unnamed, so a command that no commander claims ends up
// disabled. The answer goes into the event for whoever asked, and onto the menu item when there is
// one.
OSStatus LApplication::UpdateCommandStatusEvent(EventRef event, const HICommandExtended& command)
{
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = noMark;
    std::string name;
    CommandTarget().ProcessCommandStatus(CommandOf(command), enabled, usesMark, mark, name);
    const Boolean enabledFlag = enabled ? 1 : 0;
    SetEventParameter(event, kEventParamEnabled, typeBoolean, 1, &enabledFlag);
    if (!(command.attributes & kHICommandFromMenu))
        return noErr;
    const MenuRef menu = command.source.menu.menuRef;
    const MenuItemIndex index = command.source.menu.menuItemIndex;
    enabled ? EnableMenuItem(menu, index) : DisableMenuItem(menu, index);
    // An item whose command uses no mark keeps the check it has, and an empty name below keeps its
    // text.
    if (usesMark)
        CheckMenuItem(menu, index, mark != noMark);
    if (!name.empty()) {
        const CFStringRef text = CFStringCreateWithCString(kCFAllocatorDefault, name.c_str(), kCFStringEncodingMacRoman);
        SetMenuItemTextWithCFString(menu, index, text);
        CFRelease(text);
    }
    return noErr;
}

// Returning true consumes the input; false lets it go on to the widget. Attachments work on a
// copy, so the original remains for comparison.
bool LApplication::HandleInput(const EventRecord& event)
{
    EventRecord record = event;
    if (!ExecuteAttachments(msg_Event, &record))
        return true;
    // Tested before the modal check, so a rewritten key reaches the target even while a modal
    // window is up.
    if (IsRewrittenKey(event, record))
        return DeliverRewrittenKey(record);
    // A modal window keeps its keys: the menus behind it are out of reach, as their bar is.
    MenuRef menu = nullptr;
    MenuItemIndex index = 0;
    if (QApplication::activeModalWidget() || !mMenuBar.FindKeyItem(record, menu, index))
        return false;
    // A disabled key equivalent is an ordinary key for the focused widget.
    MenuCommand command = 0;
    GetMenuItemCommandID(menu, index, &command);
    // The item's state may date from an earlier query, so it is refreshed before it decides
    // whether the key is taken.
    UpdateCommandStatus(menu, index, command);
    if (!IsMenuItemEnabled(menu, index))
        return false;
    ChooseMenuItem(menu, index);
    return true;
}

// Only a changed message counts: altering the modifiers alone leaves the key to take the ordinary
// path.
bool LApplication::IsRewrittenKey(const EventRecord& original, const EventRecord& record)
{
    const bool key = record.what == keyDown || record.what == autoKey;
    return key && record.message != original.message;
}

// The key is consumed even when there is no target, or the widget would still type the original.
bool LApplication::DeliverRewrittenKey(const EventRecord& record)
{
    // The widget would type the key it was given: the key the attachment made goes to the target itself.
    if (LCommander* target = LCommander::GetTarget())
        target->ProcessKeyPress(record);
    return true;
}
