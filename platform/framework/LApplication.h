// The application object of the framework: the top commander, owner of the menu bar, and the
// run loop's driver. Menu commands, key equivalents and status queries reach the commander chain
// through its handler on the application's event target, after the targets in front of it.
#pragma once

#include "Core/Common/base/OBException.h"
#include "platform/toolbox/CarbonEvents.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LMenuBar.h"
#include "platform/toolbox/RunLoop.h"

#include <memory>

class LApplication : public LCommander {
public:
    enum class ProgramState { StartingUp, ProcessingEvents, Quitting };

    LApplication();
    ~LApplication() override;

    // The one application object, or null.
    static LApplication* GetCurrent() { return sCurrent; }

    // Makes the menu bar, initialises, becomes the target, then runs passes until quitting.
    void Run();
    // One pass: events (waiting for one), timers, periodicals and idle time.
    virtual void ProcessNextEvent();
    // Passes that never wait, until nothing more happens: what modal code and tests call.
    void RunUntilIdle();

    ProgramState GetState() const { return mState; }
    void SetState(ProgramState state) { mState = state; }
    // Quits when every commander agrees.
    void DoQuit(SInt32 saveOption);

    LMenuBar& GetMenuBar() { return mMenuBar; }
    // True while a modal dialog or alert of any kind is up.
    static bool IsModalWindowUp();

    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

protected:
    virtual void MakeMenuBar() {}
    virtual void Initialize() {}
    virtual void IdleTime() {}
    // Brings the titles of the target window's menus up to date; runs after an event that asked for it.
    virtual void UpdateMenus();
    virtual void Suspend() {}
    virtual void Resume() {}
    // An exception that escaped a pass; the loop goes on. The default writes it to the error stream.
    virtual void CatchException(const OBException& exception);

private:
    static OSStatus CommandEventHandler(EventHandlerCallRef, EventRef event, void* application);
    // A menu item without a number of its own gives its synthetic command.
    static CommandT CommandOf(const HICommandExtended& command);
    OSStatus ProcessCommandEvent(const HICommandExtended& command);
    OSStatus UpdateCommandStatusEvent(EventRef event, const HICommandExtended& command);
    // The application's event attachments see every input first; a key one of them rewrote goes to the target.
    bool HandleInput(const EventRecord& event);
    static bool IsRewrittenKey(const EventRecord& original, const EventRecord& record);
    static bool DeliverRewrittenKey(const EventRecord& record);
    void DevoteTime();
    LCommander& CommandTarget();

    class StateWatcher;

    ProgramState mState = ProgramState::StartingUp;
    LMenuBar mMenuBar;
    EventHandlerRef mCommandHandler = nullptr;
    RunLoop::ListenerID mInputListener = 0;
    std::unique_ptr<StateWatcher> mStateWatcher;

    static LApplication* sCurrent;
};
