/*
 * Checks the behaviour document windows share: toolbar and ruler visibility, command routing,
 * activation notices and placement. A small window class stands in for a real document window, a
 * factory gives it a toolbar with one item, and a commander acts as the target that the item's
 * command should reach. Visibility choices are kept in the preferences, which outlive a window, so
 * the fixture clears them around each test. Most checks read the state back as the command status
 * a menu would see.
 */
#include "Macintosh/documents/OMDocumentWindow.h"

#include "Core/Common/prefs/OBPreference.h"
#include "Macintosh/script-window/OMRuler.h"
#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCToolbar.h"
#include "carbon-wrappers/OMCUtil.h"
#include "tests/support/PostCount.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr MenuCommand kToolbarCommand = 77;
const std::string kScriptToolbar = "test.scripttoolbar";
const std::string kTextToolbar = "test.texttoolbar";

// Every item it makes carries kToolbarCommand whatever its identifier, so the name "item" given to
// SetItems is arbitrary.
class Factory : public OMCToolbarFactoryInterface {
public:
    OMCToolbarItemImp* CreateItemImp(OMCToolbar&, CFStringRef, HIToolbarItemRef item) override
    {
        return new OMCCommandToolbarItem(item, "Command");
    }
    bool ConfigureItem(OMCToolbarItemWrapper& item) override
    {
        item.Configure("Command", nullptr, kToolbarCommand);
        return true;
    }
    // Both lists stay empty because CreateToolbar sets the toolbar's items itself.
    void GetDefaultIdentifiers(CFMutableArrayRef) override {}
    void GetAllowedIdentifiers(CFMutableArrayRef) override {}
    OMCToolbar* CreateToolbar(CFStringRef identifier) override
    {
        auto* toolbar = new OMCToolbar(OMCUtil::ToStdString(identifier), 0, *this);
        toolbar->InstallHandler();
        toolbar->SetItems({"item"});
        return toolbar;
    }
};

// Takes the toolbar's command while it is enabled.
class Target : public LCommander {
public:
    using LCommander::LCommander;
    // Counts the command whatever mEnabled says; mEnabled is read only when the status is asked
    // for.
    bool ObeyCommand(CommandT command, void* parameter) override
    {
        if (command != static_cast<CommandT>(kToolbarCommand))
            return LCommander::ObeyCommand(command, parameter);
        ++mObeyed;
        return true;
    }
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override
    {
        if (command == static_cast<CommandT>(kToolbarCommand))
            enabled = mEnabled;
        else
            LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
    int mObeyed = 0;
    bool mEnabled = true;
};

// A document window without any text: its text getters return null, and it has no ruler until
// AddRuler is called.
class TestWindow : public OMDocumentWindow {
public:
    // FinishCreate runs in this body, when the base and mRuler are already set up, so the
    // overrides are in force for whatever it calls.
    TestWindow() : OMDocumentWindow(NewWindow(), nullptr) { FinishCreate(); }

    using OMDocumentWindow::InstallToolbar;
    OMTxeTextPP* GetTextPane() override { return nullptr; }
    OBTextDisplay* GetTextDisplay() override { return nullptr; }
    OMTextView* GetTextView() override { return nullptr; }
    OBTxeText* GetText() override { return nullptr; }
    OMRuler* GetRuler() override { return mRuler; }
    // AddRuler must have been called before this, since mRuler is used without a null check.
    void SetRulerVisible(bool shown) override { shown ? mRuler->Show() : mRuler->Hide(); }

    void AddRuler()
    {
        // The window owns the ruler; mRuler is a borrowed pointer to it.
        mRuler = static_cast<OMRuler*>(AddSubPane(std::make_unique<OMRuler>(Drawing::Rect{0, 0, 300, 24})));
    }
    void AddToolbar(const std::string& identifier) { InstallToolbar(std::make_unique<Factory>(), identifier); }

private:
    static WindowRef NewWindow()
    {
        WindowRef window = nullptr;
        // A toolbox Rect is given as top, left, bottom, right, so the content is 300 wide and 200
        // high.
        CreateNewWindow(kWindowInWindowMenuAttribute, Rect{100, 100, 300, 400}, &window);
        return window;
    }

    OMRuler* mRuler = nullptr;
};

// Starts as disabled, unmarked and unnamed, so whatever no commander answers reads as off.
struct Status {
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = noMark;
    std::string name;
};

Status StatusOf(LCommander& commander, CommandT command)
{
    Status status;
    commander.ProcessCommandStatus(command, status.enabled, status.usesMark, status.mark, status.name);
    return status;
}

class OMDocumentWindowTest : public ::testing::Test {
protected:
    // Cleared before the test because a stored choice would change how its first window opens, and
    // again afterwards so that nothing is left for the next test.
    OMDocumentWindowTest() { ForgetChoices(); }
    ~OMDocumentWindowTest() override { ForgetChoices(); }

    static void ForgetChoices()
    {
        // A toolbar's choice is stored under its identifier with " Visible" added, which is what
        // lets windows of one kind share it and keeps the kinds apart.
        for (const std::string& key : {kScriptToolbar + " Visible", kTextToolbar + " Visible",
                                       std::string(OMDocumentWindow::kRulerShownKey)})
            OBPreference().Remove(key);
    }

    std::unique_ptr<TestWindow> Shown()
    {
        auto window = std::make_unique<TestWindow>();
        window->Show();
        return window;
    }
};

TEST_F(OMDocumentWindowTest, HidingAToolbarHidesItInTheNextWindowOfItsKindOnly)
{
    auto first = Shown();
    first->AddToolbar(kScriptToolbar);
    EXPECT_TRUE(first->IsToolbarVisible());
    // The name tells what the command would do next, so it reads Hide while the toolbar is
    // visible.
    EXPECT_EQ(StatusOf(*first, kCmdShowToolbar).name, "Hide Toolbar");
    first->ObeyCommand(kCmdShowToolbar, nullptr);
    EXPECT_FALSE(first->IsToolbarVisible());
    EXPECT_EQ(StatusOf(*first, kCmdShowToolbar).name, "Show Toolbar");

    // The first window is still open here: the new one starts hidden from the stored choice, not
    // by copying a closed window.
    auto sameKind = Shown();
    sameKind->AddToolbar(kScriptToolbar);
    EXPECT_FALSE(sameKind->IsToolbarVisible());
    auto otherKind = Shown();
    otherKind->AddToolbar(kTextToolbar);
    EXPECT_TRUE(otherKind->IsToolbarVisible());

    auto without = Shown();
    EXPECT_FALSE(StatusOf(*without, kCmdShowToolbar).enabled);
}

TEST_F(OMDocumentWindowTest, ShowRulerIsDisabledAndUnmarkedWithoutARulerAndTogglesAndRemembersOne)
{
    auto window = Shown();
    Status status = StatusOf(*window, kCmdShowRuler);
    EXPECT_FALSE(status.enabled);
    EXPECT_EQ(status.mark, noMark);

    window->AddRuler();
    status = StatusOf(*window, kCmdShowRuler);
    EXPECT_TRUE(status.enabled);
    EXPECT_EQ(status.mark, checkMark);
    window->ObeyCommand(kCmdShowRuler, nullptr);
    EXPECT_FALSE(window->GetRuler()->IsVisible());
    EXPECT_EQ(StatusOf(*window, kCmdShowRuler).mark, noMark);
    // Starts as true, so the false expected below can only come from the stored preference.
    bool remembered = true;
    OBPreference().GetBool(OMDocumentWindow::kRulerShownKey, remembered);
    EXPECT_FALSE(remembered);
}

TEST_F(OMDocumentWindowTest, AToolbarCommandGoesToTheTargetAndIsLeftToTheSystemWhenNoneTakesIt)
{
    auto window = Shown();
    // Has the window as its superior commander and, being declared later, is destroyed before it.
    Target target(window.get());
    window->AddToolbar(kScriptToolbar);
    SelectWindow(window->GetMacWindow());
    LCommander::SwitchTarget(&target);

    // Triggers the item's action as a click would; the command must travel from the toolbar to the
    // current target.
    HIToolbarGetQToolBar(window->GetToolbar()->GetToolbarRef())->actions().at(0)->trigger();
    EXPECT_EQ(target.mObeyed, 1);

    // The target does not know this number and passes it up the chain. When nobody takes it,
    // eventNotHandledErr lets the system go on looking for a handler.
    OMCCommandEvent unknown(kToolbarCommand + 1, kEventCommandProcess);
    EXPECT_EQ(window->HandleHICommand(unknown), eventNotHandledErr);
    // The same command that worked above is now left unhandled, and the count stays at 1.
    LCommander::SwitchTarget(nullptr);
    OMCCommandEvent withoutTarget(kToolbarCommand, kEventCommandProcess);
    EXPECT_EQ(window->HandleHICommand(withoutTarget), eventNotHandledErr);
    EXPECT_EQ(target.mObeyed, 1);
}

TEST_F(OMDocumentWindowTest, ToolbarItemsFollowTheStatusOfTheWindowsTarget)
{
    auto window = Shown();
    Target target(window.get());
    window->AddToolbar(kScriptToolbar);
    LCommander::SwitchTarget(&target);
    QAction* item = HIToolbarGetQToolBar(window->GetToolbar()->GetToolbarRef())->actions().at(0);
    target.mEnabled = false;
    // The item takes its state from the target's status during this update, so it is called after
    // each change of mEnabled.
    OMDocumentWindow::UpdateAllToolbars();
    EXPECT_FALSE(item->isEnabled());
    target.mEnabled = true;
    OMDocumentWindow::UpdateAllToolbars();
    EXPECT_TRUE(item->isEnabled());
    // The target is a local object, so it gives up its role before it goes out of scope.
    LCommander::SwitchTarget(nullptr);
}

TEST_F(OMDocumentWindowTest, ActivatingOrSelectingPostsThatTheDocumentWindowWasActivated)
{
    auto window = Shown();
    // Counting begins after the window has been shown, which keeps any post made by Show out of
    // the totals.
    const PostCount posts(OMDocumentWindow::kDocumentWindowActivated, static_cast<OBSubject*>(window.get()));
    window->Activate();
    EXPECT_EQ(posts.count, 1);
    window->Select();
    // Select must post at least once more, but the test leaves open whether it posts several
    // times.
    EXPECT_GE(posts.count, 2);
    EXPECT_EQ(window->GetDocument(), nullptr);
}

TEST_F(OMDocumentWindowTest, ANewWindowIsPlacedAfterTheFrontDocumentWindowAndKeptOnScreen)
{
    auto front = Shown();
    EXPECT_EQ(front->GetPositioningParent(), nullptr);
    // Made but not shown, so the first window is still the front document window when the new one
    // looks for its parent.
    TestWindow next;
    EXPECT_EQ(next.GetPositioningParent(), front.get());
    next.PlaceAfterFrontDocumentWindow();
    EXPECT_EQ(next.GetContentBounds().Left(), front->GetContentBounds().Left() + 24);

    // Far beyond any screen: the window must be moved back inside the available area with its
    // width of 300 kept, not cut down to fit.
    next.SetContentBounds({30000, 30000, 30300, 30200});
    Rect screen{};
    GetAvailableWindowPositioningBounds(next.GetMacWindow(), &screen);
    const OBGenericRect<std::int32_t> bounds = next.GetContentBounds();
    EXPECT_LE(bounds.Right(), screen.right);
    EXPECT_LE(bounds.Bottom(), screen.bottom);
    EXPECT_EQ(bounds.mDimension.mWidth, 300);
}

} // namespace
