/*
 * Exercises command dispatch along a chain of two event targets, a window's in front of the
 * application's. Test commanders attach to either target, and events reach them through
 * OMCCommandEvent::Process, which starts at the user focus, or by being sent straight to the
 * window. A commander that declines or throws lets the event go on to the next target, and
 * eventNotHandledErr comes back when none takes it. Status events follow the same route and carry
 * their answer back as a parameter, or as the enabled state of a menu item or control. The last
 * tests read events that lack the expected parameters.
 */
#include "carbon-wrappers/OMCCommander.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/toolbox/Controls.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr UInt32 kSave = FourCC("save");
constexpr UInt32 kPrint = FourCC("prnt");

// Handles a single command and hands the others to the base class, so the counters show exactly
// which commander in the chain was asked.
class Commander : public OMCCommander {
public:
    Commander(EventTargetRef target, UInt32 command) : OMCCommander(target), mCommand(command) {}

    OSStatus ObeyCommand(OMCCommandEvent& event) override
    {
        if (event.GetCommandID() != mCommand)
            return OMCCommander::ObeyCommand(event);
        // Counted before the throw, so a test can tell that a failing commander was reached.
        ++obeyed;
        if (throws)
            throw std::runtime_error("failed");
        return noErr;
    }

    OSStatus UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled) override
    {
        if (event.GetCommandID() != mCommand)
            return OMCCommander::UpdateCommandStatus(event, enabled);
        ++asked;
        enabled = enable;
        return noErr;
    }

    int obeyed = 0;
    int asked = 0;
    bool throws = false;
    bool enable = true;

private:
    UInt32 mCommand;
};

bool EnabledParameter(const OMCCommandEvent& event)
{
    // Starts as neither true nor false, so a parameter that was not written cannot pass for
    // enabled.
    Boolean enabled = 2;
    event.GetParameter(kEventParamEnabled, typeBoolean, sizeof(enabled), &enabled);
    return enabled == 1;
}

// A window's target in front of the application's, as the command chain runs.
class CommandChainTest : public testing::Test {
protected:
    // Process takes no target argument, so the window must hold the focus for its commander to be
    // asked before the application's.
    void SetUp() override { SetUserFocusEventTarget(window); }
    void TearDown() override { DisposeEventTarget(window); }

    // The application's target is the parent, which is where an event goes when the window leaves
    // it unhandled.
    EventTargetRef window = CreateEventTarget(GetApplicationEventTarget());
};

} // namespace

TEST_F(CommandChainTest, CommandGoesToTheFirstCommanderThatHandlesIt)
{
    Commander application(GetApplicationEventTarget(), kSave);
    Commander document(window, kPrint);
    // The document sits in front but only knows kPrint, so kSave passes through it to the
    // application.
    EXPECT_EQ(OMCCommandEvent::Process(kSave, nullptr, 0), noErr);
    EXPECT_EQ(application.obeyed, 1);
    EXPECT_EQ(OMCCommandEvent::Process(kPrint, nullptr, 0), noErr);
    EXPECT_EQ(document.obeyed, 1);
    EXPECT_EQ(OMCCommandEvent::Process(FourCC("none"), nullptr, 0), eventNotHandledErr);
}

TEST_F(CommandChainTest, ThrowingCommanderPassesTheCommandOn)
{
    Commander application(GetApplicationEventTarget(), kSave);
    Commander document(window, kSave);
    document.throws = true;
    // The exception does not escape Process: it counts as not handled, and the application's
    // commander still gets its turn, so both counters end at 1.
    EXPECT_EQ(OMCCommandEvent::Process(kSave, nullptr, 0), noErr);
    EXPECT_EQ(document.obeyed, 1);
    EXPECT_EQ(application.obeyed, 1);
}

TEST_F(CommandChainTest, UnknownCommandStatusIsDisabledExceptCommandZero)
{
    Commander document(window, kPrint);
    OMCMenu menu(1, 0);
    menu.InsertItemText("Save", 0, 0, kSave);
    const OMCMenuItem item(menu, 1);
    // Neither command is known to the document. For kSave the event comes back marked disabled,
    // while command 0 comes back marked enabled.
    for (const auto& [command, enabled] : {std::pair{kSave, false}, std::pair{0u, true}}) {
        OMCCommandEvent status(command, kEventCommandUpdateStatus, &item);
        // The answer is written into the event even though the result says that nobody handled it.
        EXPECT_EQ(SendEventToEventTarget(status.GetEventRef(), window), eventNotHandledErr);
        EXPECT_EQ(EnabledParameter(status), enabled) << command;
    }
    // The events carried this item, yet an unhandled status leaves it as it was.
    EXPECT_TRUE(IsMenuItemEnabled(menu.GetMenuRef(), 1));
}

TEST_F(CommandChainTest, HandledStatusEnablesTheMenuItem)
{
    Commander document(window, kPrint);
    OMCMenu menu(1, 0);
    menu.InsertItemText("Print", 0, 0, kPrint);
    // A new item starts enabled, so the refusal comes first; otherwise the enabled check could
    // pass without any update.
    document.enable = false;
    UpdateMenuItemStatus(menu.GetMenuRef());
    EXPECT_FALSE(IsMenuItemEnabled(menu.GetMenuRef(), 1));
    document.enable = true;
    UpdateMenuItemStatus(menu.GetMenuRef());
    EXPECT_TRUE(IsMenuItemEnabled(menu.GetMenuRef(), 1));
}

TEST_F(CommandChainTest, HandledStatusFromAControlEnablesIt)
{
    Commander document(window, kPrint);
    QPushButton button;
    HICommandExtended command{};
    // The attribute tells the receiver which member of the source union is valid, here the
    // control.
    command.attributes = kHICommandFromControl;
    command.commandID = kPrint;
    command.source.control = &button;
    // Builds a new event for each call, so no answer from the previous round is carried over.
    const auto sendStatus = [&] {
        OMCEvent status(kEventClassCommand, kEventCommandUpdateStatus);
        status.SetParameter(kEventParamDirectObject, typeHICommand, sizeof(command), &command);
        SendEventToEventTarget(status.GetEventRef(), window);
    };
    document.enable = false;
    sendStatus();
    EXPECT_FALSE(button.isEnabled());
    document.enable = true;
    sendStatus();
    EXPECT_TRUE(button.isEnabled());
}

TEST(OMCCommandEvent, ProcessMarksCommandsFromMenus)
{
    struct Recorder : OMCCommander {
        using OMCCommander::OMCCommander;
        OSStatus ObeyCommand(OMCCommandEvent& event) override
        {
            fromMenu = event.IsFromMenu();
            event.GetMenuAndIndex(menu, index);
            return noErr;
        }
        // Starts at the opposite of the first expected value, so the check for false also proves
        // that the handler ran.
        bool fromMenu = true;
        MenuRef menu = nullptr;
        MenuItemIndex index = 0;
    } recorder(GetApplicationEventTarget());
    // An index without a menu does not make the command count as coming from a menu.
    OMCCommandEvent::Process(kSave, nullptr, 3);
    EXPECT_FALSE(recorder.fromMenu);
    OMCMenu menu(1, 0);
    // The menu has no items; index 3 is handed through as given and not checked against the item
    // count.
    OMCCommandEvent::Process(kSave, menu.GetMenuRef(), 3);
    EXPECT_TRUE(recorder.fromMenu);
    EXPECT_EQ(recorder.menu, menu.GetMenuRef());
    EXPECT_EQ(recorder.index, 3);
}

TEST(OMCEvent, MissingParametersReadAsZero)
{
    const OMCMouseWheelEvent wheel(kEventClassMouse, kEventMouseWheelMoved);
    EXPECT_EQ(wheel.GetDelta(), 0);
    EXPECT_EQ(wheel.GetLocation().x, 0.0);
    // Wraps the mouse event's reference as a command event. It holds no command parameter, so the
    // getters fall back to 0 instead of failing.
    const OMCCommandEvent command(wheel.GetEventRef());
    EXPECT_EQ(command.GetCommandID(), 0u);
    EXPECT_EQ(command.GetMenuContext(), 0u);
}
