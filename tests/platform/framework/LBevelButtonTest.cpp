/*
 * Builds bevel buttons, a command button and a pop-up from the test layout and checks which menu
 * item they hold and what they send out. The fixture fills a window through UReanimator; a test
 * then fetches a pane by ID, attaches a recording listener or command target, and clicks the pane
 * or sets its item. A chooser callback answers in place of a user when a menu pops up. Layout and
 * chooser are set through static or free functions, not on the window, so the fixture withdraws
 * both when it goes.
 */
#include "platform/framework/LBevelButton.h"

#include "platform/toolbox/ContextualMenus.h"
#include "platform/framework/FrameworkClasses.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/UReanimator.h"
#include "tests/support/TestLayoutBundle.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr ResIDT kViewID = 1;
constexpr PaneIDT kZoomID = FourCC("ZOOM");
constexpr PaneIDT kElementID = FourCC("SPel");
constexpr PaneIDT kPageID = FourCC("PAGE");
constexpr PaneIDT kSizeID = FourCC("SIZE");

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override
    {
        // The value is copied out during the call. The cast means this listener fits only senders
        // whose parameter points to an SInt32; a null or differently typed parameter cannot be
        // read here.
        messages.emplace_back(message, *static_cast<SInt32*>(parameter));
    }
    std::vector<std::pair<MessageT, SInt32>> messages;
};

class Target : public LCommander {
public:
    bool ObeyCommand(CommandT command, void* /*parameter*/) override
    {
        commands.push_back(command);
        return true;
    }
    std::vector<CommandT> commands;
};

class LBevelButtonTest : public ::testing::Test {
protected:
    LBevelButtonTest()
    {
        // Classes come first, because CreateView can make panes only of classes already
        // registered.
        RegisterFrameworkClasses();
        CreateNibReferenceWithCFBundle(TestLayoutBundle(), CFSTR("Buttons"), &mNib);
        UReanimator::UseLayout(mNib);
        // The rectangle runs top, left, bottom, right, so the content is 100 high and 400 wide.
        CreateNewWindow(0, Rect{100, 100, 200, 500}, &mWindowRef);
        mWindow = std::make_unique<LWindow>(mWindowRef, nullptr);
        UReanimator::CreateView(kViewID, *mWindow);
    }
    ~LBevelButtonTest() override
    {
        SetContextualMenuChooser({});
        // The window and its panes go before the layout they were made from is withdrawn and
        // disposed of.
        mWindow.reset();
        UReanimator::UseLayout(nullptr);
        DisposeNibReference(mNib);
    }

    // The ID must be in the layout, since the result of FindPaneByID is dereferenced unchecked. A
    // pane of another class makes the reference cast throw std::bad_cast, which fails the test.
    template <class T> T& Pane(PaneIDT paneID) { return dynamic_cast<T&>(*mWindow->FindPaneByID(paneID)); }

    // Clicks the button's widget while the user would choose `item` from a menu that pops up (0 dismisses it).
    void ClickChoosing(LControlPane& button, MenuItemIndex item)
    {
        SetContextualMenuChooser([item](MenuRef) { return item; });
        // click() runs its handlers before it returns, so messages and the current item can be
        // checked straight afterwards.
        static_cast<QAbstractButton*>(button.GetWidget())->click();
    }

    IBNibRef mNib = nullptr;
    WindowRef mWindowRef = nullptr;
    std::unique_ptr<LWindow> mWindow;
};

TEST_F(LBevelButtonTest, AMenuButtonTakesItsNumberedMenuFromTheLayoutsAndChecksItsCurrentItem)
{
    auto& zoom = Pane<LBevelButton>(kZoomID);
    ASSERT_NE(zoom.GetMacMenuHandle(), nullptr);
    EXPECT_EQ(GetMenuID(zoom.GetMacMenuHandle()), 140);
    EXPECT_EQ(CountMenuItems(zoom.GetMacMenuHandle()), 3);
    EXPECT_EQ(zoom.GetCurrentMenuItem(), 3);
    EXPECT_TRUE(IsMenuItemChecked(zoom.GetMacMenuHandle(), 3));
    EXPECT_EQ(zoom.GetDescriptor(), "100%");

    // No layout describes the element menu: the owner fills an empty one.
    auto& element = Pane<LBevelButton>(kElementID);
    ASSERT_NE(element.GetMacMenuHandle(), nullptr);
    EXPECT_EQ(GetMenuID(element.GetMacMenuHandle()), 143);
    EXPECT_EQ(CountMenuItems(element.GetMacMenuHandle()), 0);

    EXPECT_EQ(Pane<LBevelButton>(kPageID).GetMacMenuHandle(), nullptr);
}

TEST_F(LBevelButtonTest, EveryItemChosenBecomesCurrentAndIsBroadcastTheCurrentOneToo)
{
    auto& zoom = Pane<LBevelButton>(kZoomID);
    Heard heard;
    zoom.AddListener(&heard);
    ClickChoosing(zoom, 1);
    ClickChoosing(zoom, 1);
    // Dismissing the menu adds no third message and leaves item 1 current, while the second choice
    // of item 1 was still broadcast.
    ClickChoosing(zoom, 0);
    EXPECT_EQ(heard.messages, (std::vector<std::pair<MessageT, SInt32>>{{140, 1}, {140, 1}}));
    EXPECT_EQ(zoom.GetCurrentMenuItem(), 1);
    EXPECT_TRUE(IsMenuItemChecked(zoom.GetMacMenuHandle(), 1));
    EXPECT_FALSE(IsMenuItemChecked(zoom.GetMacMenuHandle(), 3));
}

TEST_F(LBevelButtonTest, SettingTheCurrentItemChecksItAloneWithoutABroadcast)
{
    auto& zoom = Pane<LBevelButton>(kZoomID);
    Heard heard;
    zoom.AddListener(&heard);
    zoom.SetCurrentMenuItem(2);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(zoom.GetCurrentMenuItem(), 2);
    EXPECT_FALSE(IsMenuItemChecked(zoom.GetMacMenuHandle(), 3));
    // Items count from 1, so 0 means none: the check comes off item 2.
    zoom.SetCurrentMenuItem(0);
    EXPECT_FALSE(IsMenuItemChecked(zoom.GetMacMenuHandle(), 2));
}

TEST_F(LBevelButtonTest, ACommandButtonBroadcastsAndSendsItsCommandToTheTarget)
{
    auto& page = Pane<LCmdBevelButton>(kPageID);
    Heard heard;
    page.AddListener(&heard);
    Target target;
    LCommander::SwitchTarget(&target);
    // This button has no menu, so the 0 dismisses nothing; the click itself sends the command.
    ClickChoosing(page, 0);
    // Withdrawn while the local target still exists, so the shared target does not outlast this
    // test.
    LCommander::SwitchTarget(nullptr);
    EXPECT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(target.commands, std::vector<CommandT>{1234});
}

TEST_F(LBevelButtonTest, ButtonsAndPopUpsTakeNoKeyboardFocus)
{
    for (const PaneIDT paneID : {kZoomID, kPageID, kSizeID})
        EXPECT_EQ(Pane<LControlPane>(paneID).GetWidget()->focusPolicy(), Qt::NoFocus) << paneID;
}

TEST_F(LBevelButtonTest, APopUpBroadcastsAChoiceThatChangesItsValue)
{
    auto& size = Pane<LPopupButton>(kSizeID);
    Heard heard;
    size.AddListener(&heard);
    size.ChooseItem(2);
    // Unlike a bevel button's menu, choosing the value already held sends nothing, and neither
    // does item 0, which leaves the single message for 2.
    size.ChooseItem(2);
    size.ChooseItem(0);
    EXPECT_EQ(heard.messages, (std::vector<std::pair<MessageT, SInt32>>{{kSizeID, 2}}));
}

} // namespace
