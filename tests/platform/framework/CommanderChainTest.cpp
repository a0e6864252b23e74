/*
 * Checks how commands travel through a chain of commanders: from the target, here the pane, up to
 * the window and then the application, until one obeys. Menus, key equivalents and direct calls
 * feed the same chain, and the menus ask it for each item's status, mark and name. Attachments can
 * stop a command before their host sees it. The target is state shared by all commanders, so the
 * fixture sets it before each test, and tests switch it to show what falls out of reach.
 */
#include "platform/framework/LApplication.h"
#include "platform/framework/LPeriodical.h"
#include "platform/toolbox/Menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr CommandT kCopy = 100;
constexpr CommandT kShowNotes = 200;
constexpr CommandT kAbout = 300;
constexpr CommandT kUnknown = 400;

// Obeys the commands it is given, counts them, and answers their status.
class Commander : public LCommander {
public:
    explicit Commander(LCommander* super) : LCommander(super) {}

    bool ObeyCommand(CommandT command, void* parameter) override
    {
        // A command it does not know goes to the base class, which passes it up the chain; without
        // that the application would never see commands sent to the pane.
        if (!knows.contains(command))
            return LCommander::ObeyCommand(command, parameter);
        ++obeyed[command];
        return true;
    }

    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override
    {
        if (!knows.contains(command))
            return LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
        enabled = true;
        usesMark = checked;
        mark = checkMark;
        name = knows[command];
    }

    std::map<CommandT, std::string> knows;
    std::map<CommandT, int> obeyed;
    bool checked = false;
};

class ChainApplication : public LApplication {
public:
    bool ObeyCommand(CommandT command, void* parameter) override
    {
        if (command != kAbout)
            return LApplication::ObeyCommand(command, parameter);
        ++aboutShown;
        return true;
    }
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override
    {
        if (command == kAbout)
            enabled = true;
        else
            LApplication::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
    int aboutShown = 0;
};

class SwallowCommand : public LAttachment {
public:
    // With false the host does not go on to obey the command once the attachment has run.
    explicit SwallowCommand(CommandT command) : LAttachment(command, false) {}
    int seen = 0;

protected:
    void ExecuteSelf(MessageT, void*) override { ++seen; }
};

class CommanderChainTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An empty name leaves the item's own text in place, while a filled one replaces it.
        window.knows = {{kCopy, ""}, {kShowNotes, "Hide Script Notes"}};
        window.checked = true;
        pane.knows = {{kCopy, ""}};
        CreateNewMenu(128, 0, &menu);
        for (CommandT command : {kCopy, kShowNotes, kAbout, kUnknown}) {
            const CFStringRef text = CFStringCreateWithCString(nullptr, "Item", kCFStringEncodingMacRoman);
            // Inserting after the last item appends, so the items are numbered 1 to 4 in the order
            // of the list.
            InsertMenuItemTextWithCFString(menu, text, CountMenuItems(menu), 0, static_cast<MenuCommand>(command));
            CFRelease(text);
        }
        SetMenuItemCommandKey(menu, 2, false, 'n');
        application.GetMenuBar().InstallMenu(menu);
        LCommander::SwitchTarget(&pane);
    }
    void TearDown() override { ReleaseMenu(menu); }

    // Menu items count from one, Qt's actions from zero.
    QAction* Item(int index) { return GetMenuQMenu(menu)->actions().at(index - 1); }

    void TypeInto(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        // Sent to the native window rather than the widget, so the widget must have been shown
        // first or there is no handle.
        QCoreApplication::sendEvent(widget.windowHandle(), &press);
    }

    // Each commander is declared after the one above it, so destruction runs from the pane upwards
    // and none outlives its superior.
    ChainApplication application;
    Commander window{&application};
    Commander pane{&window};
    MenuRef menu = nullptr;
};

} // namespace

TEST_F(CommanderChainTest, MenuItemStatusComesFromTheChainBeforeTheMenuOpens)
{
    // Emitting the signal stands in for opening the menu, which is when the items ask the chain
    // for their status.
    emit GetMenuQMenu(menu)->aboutToShow();
    EXPECT_TRUE(Item(1)->isEnabled());
    EXPECT_TRUE(Item(2)->isEnabled());
    EXPECT_TRUE(Item(2)->isChecked());
    EXPECT_EQ(Item(2)->text(), "Hide Script Notes");
    EXPECT_EQ(Item(1)->text(), "Item");
    EXPECT_TRUE(Item(3)->isEnabled());
    // No commander knows this command, so its item is disabled.
    EXPECT_FALSE(Item(4)->isEnabled());

    window.checked = false;
    // The chain now starts at the application, so the pane and window are no longer asked and
    // their commands go dark.
    LCommander::SwitchTarget(&application);
    emit GetMenuQMenu(menu)->aboutToShow();
    EXPECT_FALSE(Item(1)->isEnabled());
    EXPECT_FALSE(Item(2)->isEnabled());
}

TEST_F(CommanderChainTest, ChosenMenuItemIsObeyedByTheFirstCommanderThatTakesIt)
{
    Item(1)->trigger();
    Item(3)->trigger();
    // The window knows Copy too, but the pane is the target and is asked first.
    EXPECT_EQ(pane.obeyed[kCopy], 1);
    EXPECT_EQ(window.obeyed[kCopy], 0);
    EXPECT_EQ(application.aboutShown, 1);
    EXPECT_FALSE(Item(1)->isChecked());
}

TEST(SyntheticCommandTest, AMenuAndItemRoundTripAndNothingElseIsSynthetic)
{
    SInt16 menuID = 0;
    UInt16 item = 0;
    ASSERT_TRUE(LCommander::IsSyntheticCommand(LCommander::SyntheticCommand(163, 2), menuID, item));
    EXPECT_EQ(menuID, 163);
    EXPECT_EQ(item, 2);
    ASSERT_TRUE(LCommander::IsSyntheticCommand(LCommander::SyntheticCommand(0x7FFF, 0), menuID, item));
    EXPECT_EQ(menuID, 0x7FFF);
    EXPECT_EQ(item, 0);
    for (const CommandT command : {CommandT{-1}, CommandT{-5}, CommandT{0}, CommandT{402}}) {
        // Set beforehand to show that a refused command leaves the menu number untouched.
        menuID = 9;
        EXPECT_FALSE(LCommander::IsSyntheticCommand(command, menuID, item)) << command;
        EXPECT_EQ(menuID, 9);
    }
}

// The items of a submenu without numbers of their own, as a colour menu's are.
TEST_F(CommanderChainTest, AnItemWithoutANumberReachesTheChainAsItsMenuAndItem)
{
    MenuRef colors = nullptr;
    CreateNewMenu(164, 0, &colors);
    for (const char* name : {"Red", "Blue"}) {
        const CFStringRef text = CFStringCreateWithCString(nullptr, name, kCFStringEncodingMacRoman);
        InsertMenuItemTextWithCFString(colors, text, CountMenuItems(colors), 0, kMenuItemSyntheticCommand);
        CFRelease(text);
    }
    InsertMenuItemTextWithCFString(menu, CFSTR("Color"), CountMenuItems(menu), 0, 0);
    ASSERT_EQ(SetMenuItemHierarchicalMenu(menu, CountMenuItems(menu), colors), noErr);
    // Gives up only the reference made here; the parent menu still holds the submenu, as the next
    // checks rely on.
    ReleaseMenu(colors);
    EXPECT_EQ(GetMenuItemHierarchicalMenu(menu, CountMenuItems(menu)), colors);
    // The search goes down into submenus, and an absent number gives null.
    EXPECT_EQ(FindMenuWithID(menu, 164), colors);
    EXPECT_EQ(FindMenuWithID(menu, 165), nullptr);

    // Item 2 of menu 164 is "Blue", so only that item is enabled and only its choice reaches the
    // pane.
    const CommandT blue = LCommander::SyntheticCommand(164, 2);
    pane.knows = {{blue, ""}};
    emit GetMenuQMenu(colors)->aboutToShow();
    EXPECT_FALSE(GetMenuQMenu(colors)->actions().at(0)->isEnabled());
    EXPECT_TRUE(GetMenuQMenu(colors)->actions().at(1)->isEnabled());
    GetMenuQMenu(colors)->actions().at(1)->trigger();
    EXPECT_EQ(pane.obeyed[blue], 1);
}

TEST_F(CommanderChainTest, KeyEquivalentSendsItsCommandAlongTheChain)
{
    QWidget widget;
    widget.show();
    // Control turns N, the fourteenth letter, into the character 14, which is the text such a key
    // press carries.
    TypeInto(widget, Qt::Key_N, Qt::ControlModifier, "\x0e");
    EXPECT_EQ(window.obeyed[kShowNotes], 1);
    TypeInto(widget, Qt::Key_N, Qt::NoModifier, "n");
    // The count stays at one because a plain N is typing, not the key equivalent.
    EXPECT_EQ(window.obeyed[kShowNotes], 1);

    LCommander::SwitchTarget(&application);
    TypeInto(widget, Qt::Key_N, Qt::ControlModifier, "\x0e");
    EXPECT_EQ(window.obeyed[kShowNotes], 1); // disabled away from the window
}

TEST_F(CommanderChainTest, ModalWindowKeepsItsKeysFromTheMenus)
{
    QWidget dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    TypeInto(dialog, Qt::Key_N, Qt::ControlModifier, "\x0e");
    EXPECT_EQ(window.obeyed[kShowNotes], 0);
}

TEST_F(CommanderChainTest, AttachmentThatKeepsTheCommandFromItsHost)
{
    auto swallow = std::make_unique<SwallowCommand>(kCopy);
    SwallowCommand& attachment = *swallow;
    pane.AddAttachment(std::move(swallow));
    // False although the pane knows Copy, since the attachment ran and kept it.
    EXPECT_FALSE(pane.ProcessCommand(kCopy));
    EXPECT_EQ(attachment.seen, 1);
    EXPECT_EQ(pane.obeyed[kCopy], 0);
    // The attachment is bound to one command, so others still climb to the application.
    EXPECT_TRUE(pane.ProcessCommand(kAbout));
}

TEST_F(CommanderChainTest, ASharedAttachmentLeavesEveryHostWhenEitherGoesFirst)
{
    {
        SwallowCommand shared(kCopy);
        // Passed by reference, so neither host owns it and it dies with the inner block.
        pane.AddAttachment(shared);
        window.AddAttachment(shared);
        EXPECT_FALSE(pane.ProcessCommand(kCopy));
        EXPECT_EQ(shared.seen, 1);
    }
    // Gone before its hosts: neither runs it again.
    EXPECT_TRUE(pane.ProcessCommand(kCopy));
    EXPECT_EQ(pane.obeyed[kCopy], 1);

    // The opposite order: the host goes first, and the attachment must forget it and remain usable
    // on another.
    SwallowCommand outliving(kCopy);
    {
        Commander host(&application);
        host.AddAttachment(outliving);
    }
    pane.AddAttachment(outliving);
    EXPECT_FALSE(pane.ProcessCommand(kCopy));
    EXPECT_EQ(outliving.seen, 1);
}

TEST_F(CommanderChainTest, TargetMovesUpWhenItsBranchGoesAndComesBackThroughTheLatentChain)
{
    auto dialog = std::make_unique<Commander>(&application);
    auto field = std::make_unique<Commander>(dialog.get());
    LCommander::SwitchTarget(field.get());
    EXPECT_TRUE(dialog->IsOnDuty());
    EXPECT_FALSE(window.IsOnDuty());
    // The target, the field, still exists, but its branch has lost its top, so the target moves up
    // to the application.
    dialog.reset();
    EXPECT_EQ(LCommander::GetTarget(), &application);
    // The window remembers the pane, which was the target beneath it before the dialog took over.
    window.RestoreTarget();
    EXPECT_EQ(LCommander::GetTarget(), &pane);
    EXPECT_TRUE(window.IsOnDuty());
}

TEST_F(CommanderChainTest, QuitCommandEndsTheLoopWhenEveryCommanderAgrees)
{
    // Neither the pane nor the window knows Quit, so it climbs to the application.
    EXPECT_TRUE(pane.ProcessCommand(cmd_Quit));
    EXPECT_EQ(application.GetState(), LApplication::ProgramState::Quitting);
}

TEST(LPeriodical, RepeatersAndIdlersGetTimeOnEachPassUntilStopped)
{
    struct Counter : LPeriodical {
        void SpendTime(const EventRecord&) override
        {
            // Stops itself from within its own turn, so the pass must bear a repeater leaving
            // while it is being served; the third pass then no longer reaches it.
            if (++spent == 2)
                StopRepeating();
        }
        int spent = 0;
    } counter;
    LApplication application;
    counter.StartRepeating();
    for (int pass = 0; pass < 3; ++pass)
        application.RunUntilIdle();
    EXPECT_EQ(counter.spent, 2);
    EXPECT_FALSE(LPeriodical::AnyPeriodicals());
}
