/*
 * Drives a multi-panel view and a command placard inside a dialog built from a test layout.
 * Listeners record what the view broadcasts, and the dialog and a stand-alone commander record
 * what controls send, so each test compares whole lists in order. The view stays silent until
 * StartPanelMessages is called, so tests of its messages must call that first. Panels are numbered
 * from 1, while messages name them by view resource, 1401 for the first and 1402 for the second.
 */
#include "Macintosh/controls/OMCmdPlacard.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "tests/support/TestDialogLayout.h"

#include <QMouseEvent>

namespace {

constexpr ResIDT kPanelDialog = 1400;
constexpr PaneIDT kPanels = 40;
constexpr PaneIDT kPlacard = 41;
constexpr PaneIDT kFirstPanelButton = 42;
constexpr PaneIDT kSecondPanelButton = 43;
constexpr CommandT kPlacardCommand = 777;

// Hears the panel messages with the view resource each names.
class PanelListener : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override
    {
        // Copies the id out at once. The cast holds only for broadcasters whose parameter points
        // to a ResIDT, as the panel messages' does.
        mHeard.emplace_back(message, *static_cast<const ResIDT*>(parameter));
    }
    std::vector<std::pair<MessageT, ResIDT>> mHeard;
};

class CommandRecorder : public LCommander {
public:
    bool ObeyCommand(CommandT command, void*) override
    {
        mCommands.push_back(command);
        // Reports the command as handled.
        return true;
    }
    std::vector<CommandT> mCommands;
};

class OMMultiPanelViewTest : public DialogLayoutTest {
protected:
    // mPanels refers to a pane inside the dialog, so mDialog must stay declared before it: members
    // are initialised in order of declaration.
    OMMultiPanelViewTest() : mDialog(Make<RecordingDialog>(kPanelDialog)), mPanels(Pane<OMMultiPanelView>(*mDialog, kPanels))
    {
        // Qt counts a widget as visible only when its ancestors are shown too, which the isVisible
        // checks rely on.
        mDialog->Show();
        mPanels.AddListener(&mListener);
    }

    std::unique_ptr<RecordingDialog> mDialog;
    OMMultiPanelView& mPanels;
    PanelListener mListener;
};

TEST_F(OMMultiPanelViewTest, NothingIsToldBeforeThePanelMessagesStart)
{
    mPanels.CreateAllPanels();
    mPanels.SwitchToPanel(2);
    mPanels.SwitchToPanel(1);
    EXPECT_TRUE(mListener.mHeard.empty());
    EXPECT_TRUE(Pane<LControlPane>(*mDialog, kFirstPanelButton).GetWidget()->isVisible());
    EXPECT_FALSE(Pane<LControlPane>(*mDialog, kSecondPanelButton).GetWidget()->isVisible());
}

TEST_F(OMMultiPanelViewTest, PanelsAreAnnouncedAsMadeShownLeftAndActivated)
{
    using Heard = std::vector<std::pair<MessageT, ResIDT>>;
    mPanels.StartPanelMessages();
    EXPECT_EQ(mListener.mHeard, (Heard{{OMMultiPanelView::msg_PanelInitialised, 1401}}));
    mListener.mHeard.clear();
    mPanels.SwitchToPanel(2);
    // The panel being left is told first. Panel 2 is made by this first switch, so it is announced
    // as initialised rather than shown.
    EXPECT_EQ(mListener.mHeard, (Heard{{OMMultiPanelView::msg_PanelHidden, 1401}, {OMMultiPanelView::msg_PanelInitialised, 1402}}));
    mListener.mHeard.clear();
    mPanels.SwitchToPanel(1);
    EXPECT_EQ(mListener.mHeard, (Heard{{OMMultiPanelView::msg_PanelHidden, 1402}, {OMMultiPanelView::msg_PanelShown, 1402}}));
    mListener.mHeard.clear();
    mDialog->ActivatePanes();
    EXPECT_EQ(mListener.mHeard, (Heard{{OMMultiPanelView::msg_PanelActivated, 1401}}));
}

TEST_F(OMMultiPanelViewTest, APanelIsSizedToTheViewAndItsControlsTalkToTheWindow)
{
    mPanels.SwitchToPanel(2);
    EXPECT_EQ(mPanels.GetPanel(2)->GetFrame(), (Drawing::Rect{0, 0, 240, 380}));
    Pane<LControlPane>(*mDialog, kSecondPanelButton).SimulateHotSpotClick();
    // The button's message carries the same number as its pane id.
    EXPECT_EQ(mDialog->mMessages, std::vector<MessageT>{kSecondPanelButton});
}

TEST_F(OMMultiPanelViewTest, APlacardSendsItsCommandOnlyWhenReleasedOverItWithATarget)
{
    CommandRecorder target;
    QWidget* placard = Pane<OMCmdPlacard>(*mDialog, kPlacard).GetWidget();
    // The press always lands inside the placard and only the release point varies. sendEvent
    // delivers synchronously, so the result can be checked straight after a click.
    const auto click = [placard](QPoint releasedAt) {
        const QPoint inside(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, inside, placard->mapToGlobal(inside), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(placard, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, releasedAt, placard->mapToGlobal(releasedAt), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(placard, &release);
    };
    LCommander::SwitchTarget(&target);
    click(QPoint(200, 5));
    EXPECT_TRUE(target.mCommands.empty());
    click(QPoint(10, 10));
    EXPECT_EQ(target.mCommands, std::vector<CommandT>{kPlacardCommand});
    // Clears the pointer to the local recorder and sets up the case without a target, where the
    // count must stay at 1.
    LCommander::SwitchTarget(nullptr);
    EXPECT_NO_THROW(click(QPoint(10, 10)));
    EXPECT_EQ(target.mCommands.size(), 1u);
}

} // namespace
