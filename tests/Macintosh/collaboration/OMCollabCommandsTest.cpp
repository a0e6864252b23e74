// The collaboration's commands as the user reaches them in the program: the File menu's Collaboration submenu of a
// script window, hosting that window's script and joining on a new script, and what a running session holds back.
#include "tests/Macintosh/collaboration/CollabParticipant.h"

#include "Common/script-text/OBSPText.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/ShownTitle.h"
#include "tests/support/WindowMenuItem.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The using lines make the two start-up steps public, so that the fixture can run them itself.
class CollabApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
};

// The program's factory, whose controller works with the test's user.
class UserCollabFactory : public OMCollabFactory {
public:
    // Keeps a reference only, so the user must outlive the factory's use of it.
    explicit UserCollabFactory(OBCollabSurroundings& user) : mUser(user) {}

protected:
    std::unique_ptr<OBCollabSession> MakeController() override { return std::make_unique<OBCollabController>(mUser); }

private:
    OBCollabSurroundings& mUser;
};

// The titles by which WindowMenuItem finds an item: the menu's, then the item's.
struct HeldBackItem {
    QString menu;
    QString item;
};

// An application started as the program starts it, with its untitled script in front.
class OMCollabCommandsTest : public ::testing::Test {
protected:
    // The menu bar is made before Initialize, and the idle run lets start-up finish, so a test
    // begins with the untitled script already open.
    OMCollabCommandsTest()
    {
        app.MakeMenuBar();
        app.Initialize();
        app.RunUntilIdle();
    }
    ~OMCollabCommandsTest() override
    {
        // A copy, because closing a document may change the application's own list while the loop
        // runs.
        const std::vector<LCommander*> commanders = app.GetSubCommanders();
        for (LCommander* commander : commanders)
            if (auto* document = dynamic_cast<OMDocument*>(commander))
                document->DoClose();
        app.SetState(LApplication::ProgramState::Quitting);
        // Runs what the closing left pending while app still exists; members are destroyed only
        // after this body ends.
        RunLoop::Instance().RunUntilIdle();
    }

    // Keeps the order of the application's subcommanders; the hosting test relies on a new script
    // being last.
    std::vector<OMSPDocument*> Scripts() const
    {
        std::vector<OMSPDocument*> scripts;
        for (LCommander* commander : app.GetSubCommanders())
            if (auto* script = dynamic_cast<OMSPDocument*>(commander))
                scripts.push_back(script);
        return scripts;
    }
    static QWidget* WidgetOf(const OMSPDocument& script) { return GetWindowWidget(script.GetOMWindow()->GetMacWindow()); }
    // Needs a controller to exist already, so the tests call it only after choosing Host or Join
    // from the menu.
    static OBCollabController& Session() { return *OMCollabFactory::SessionController(); }

    // The item of the File menu's Collaboration submenu, its status asked as when it opens.
    static QAction* CollaborationItem(QWidget* window, const QString& text)
    {
        QAction* submenu = WindowMenuItem(window, "File", "Collaboration");
        if (!submenu || !submenu->menu())
            return nullptr;
        // Items get their enabled state when the menu is about to show, so without this signal a
        // test could read a stale one. It works under a disabled submenu too, which the hosting
        // test uses for the second script.
        emit submenu->menu()->aboutToShow();
        for (QAction* item : submenu->menu()->actions())
            if (item->text() == text)
                return item;
        return nullptr;
    }
    // Both checks come before the trigger, so a missing or disabled item fails the test instead of
    // being chosen in a way the user could not.
    static void Choose(QAction* item)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }
    // Counts only visible widgets that belong to a toolbox window, so other top-level widgets with
    // the same title do not match.
    static bool IsShown(const QString& title)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && GetWindowFromWidget(widget) && ShownTitle(*widget) == title)
                return true;
        return false;
    }

    // The order matters: setAside precedes the new factory, user precedes the factory that refers
    // to it, and app comes last so that it is built with the factory in place and destroyed first.
    const StSingletonSetAside<OBCollabFactory> setAside;
    CollabUser user{"Ann", nullptr};
    UserCollabFactory& factory = *new UserCollabFactory(user);
    CollabApp app;
};

TEST_F(OMCollabCommandsTest, HostingFromTheMenuShowsTheScriptAloneAndHoldsBackWhatWouldChangeItsLayout)
{
    ASSERT_EQ(Scripts().size(), 1u);
    OMSPDocument& script = *Scripts().front();
    QWidget* window = WidgetOf(script);
    script.GetSPDocument()->GetSPText()->Data().Data().mLockedPageMgr.LockPages();
    // Split beforehand, so that finding no split after hosting shows that hosting removed it.
    Choose(WindowMenuItem(window, "View", "Split Horizontally"));
    OMSplitView& split = *script.GetSPWindow()->GetSplitView();
    ASSERT_TRUE(split.IsSplit());
    const std::vector<HeldBackItem> heldBack = {{"File", "Collaboration"},
                                            {"View", "Page"},
                                            {"View", "Normal"},
                                            {"View", "Split Horizontally"},
                                            {"View", "Split Vertically"},
                                            {"Script", "Add Locked Page Break"},
                                            {"Script", "Remove Locked Page Break"}};
    // Every item must be enabled at this point, or finding it disabled during the session would
    // prove nothing.
    for (const HeldBackItem& each : heldBack)
        EXPECT_TRUE(WindowMenuItem(window, each.menu, each.item)->isEnabled()) << each.item.toStdString();

    Choose(CollaborationItem(window, "Host Collaboration…"));
    ASSERT_TRUE(Session().IsActive());
    EXPECT_TRUE(Session().IsHost());
    EXPECT_TRUE(Session().IsSessionDocument(*script.GetSPDocument()));
    EXPECT_EQ(user.Chat().title, "Host: 127.0.0.1:" + std::to_string(Session().GetAddress().mPort));
    // Taken after hosting, so it describes the layout the session imposed: one script panel in
    // page mode.
    const OBSplitViewState shown(split);
    EXPECT_FALSE(split.IsSplit());
    EXPECT_EQ(shown.GetFirstPanelType(), OBSplitViewState::kScriptPanel);
    EXPECT_EQ(shown.GetFirstDisplayMode(), OBSPWindow::kPageMode);
    for (const HeldBackItem& each : heldBack)
        EXPECT_FALSE(WindowMenuItem(window, each.menu, each.item)->isEnabled()) << each.item.toStdString();
    // One collaboration at a time: no other script hosts, and none joins.
    app.ObeyCommand(kCmdNew, nullptr);
    app.RunUntilIdle();
    ASSERT_EQ(Scripts().size(), 2u);
    QWidget* other = WidgetOf(*Scripts().back());
    // The submenu and its two items are checked apart, since a disabled submenu does not by itself
    // show that the commands in it are off.
    EXPECT_FALSE(WindowMenuItem(other, "File", "Collaboration")->isEnabled());
    EXPECT_FALSE(CollaborationItem(other, "Host Collaboration…")->isEnabled());
    EXPECT_FALSE(CollaborationItem(other, "Join Collaboration…")->isEnabled());

    Session().EndSession();
    app.RunUntilIdle();
    // Only the commands are checked to come back, not the earlier split.
    for (const HeldBackItem& each : heldBack)
        EXPECT_TRUE(WindowMenuItem(window, each.menu, each.item)->isEnabled()) << each.item.toStdString();
}

TEST_F(OMCollabCommandsTest, JoiningFromTheMenuMakesANewScriptThatTakesTheHostsScriptAndTitle)
{
    CollabParticipant hal("Hal", nullptr);
    ASSERT_TRUE(hal.Start());
    // Set before the menu item is chosen, because the join needs to know which host to go to.
    user.joinHost = &hal.controller;
    Choose(CollaborationItem(WidgetOf(*Scripts().front()), "Join Collaboration…"));
    ASSERT_TRUE(Session().IsActive());
    EXPECT_FALSE(Session().IsHost());
    // The untouched script of the start gave way to it.
    ASSERT_EQ(Scripts().size(), 1u);
    EXPECT_TRUE(Session().IsSessionDocument(*Scripts().front()->GetSPDocument()));
    // Until the host shares, the joined script goes by string 222; once sharing has begun, the
    // window takes the host's title, Pilot.
    EXPECT_TRUE(IsShown(QString::fromStdString(OBStringResource(222).GetString())));
    // Hal must see Ann in the session before he starts sharing.
    ASSERT_TRUE(RunUntil([&] { return hal.Chat().Users().contains("Ann"); }));

    hal.answers.push_back(OBAnswer::kOK);
    hal.Chat().HandleCommand(OBCollabChatDialog::kStart);
    ASSERT_TRUE(RunUntil([] { return Session().IsDocumentShared(); }));
    EXPECT_TRUE(IsShown("Pilot"));
    EXPECT_TRUE(hal.unscripted.empty());
}

// The writer's untouched start-up script stays in its window until a join succeeds.
TEST_F(OMCollabCommandsTest, AJoinCancelledOrRefusedLeavesNoNewScriptAndKeepsTheWritersOwn)
{
    ASSERT_EQ(Scripts().size(), 1u);
    // Holds the document pointers themselves, so the comparison below also fails if the script was
    // replaced by another untitled one.
    const std::vector<OMSPDocument*> had = Scripts();
    CollabParticipant hal("Hal", nullptr);
    ASSERT_TRUE(hal.Start());
    user.joinHost = &hal.controller;
    // One way for a join to fail: how the user behaves, and the explanations the user should then
    // have been shown.
    struct Row {
        const char* what;
        bool confirms;
        std::string codeSuffix;
        std::vector<std::string> told;
    };
    const std::vector<Row> rows = {
        {"cancelled", false, "", {}},
        {"a wrong code", true, "7", {OBGetXMLString("kCollabCodeRefused")}},
    };
    for (const Row& row : rows) {
        user.confirms = row.confirms;
        user.codeSuffix = row.codeSuffix;
        user.asked.clear();
        // Queued for both rows, though the cancelled one asks nothing and leaves it unused; the
        // clear at the end of the loop keeps it from reaching the next row.
        user.answers.push_back(OBAnswer::kOK);
        Choose(CollaborationItem(WidgetOf(*had.front()), "Join Collaboration…"));
        app.RunUntilIdle();
        EXPECT_FALSE(Session().IsActive()) << row.what;
        std::vector<std::string> told;
        for (const OBQuestion& question : user.asked)
            told.push_back(question.mExplanation);
        EXPECT_EQ(told, row.told) << row.what;
        // String 222 is the title a joined script carries before sharing, so no window may show it
        // after a failed join.
        EXPECT_FALSE(IsShown(QString::fromStdString(OBStringResource(222).GetString()))) << row.what;
        ASSERT_EQ(Scripts(), had) << row.what;
        EXPECT_TRUE(WidgetOf(*had.front())->isVisible()) << row.what;
        user.answers.clear();
    }
    // With the queue cleared after each row, this catches a question that came when no answer was
    // waiting.
    EXPECT_TRUE(user.unscripted.empty());
}

} // namespace
