/*
 * Checks how a dialog swaps the panel behind its tab control. Choosing a tab builds that panel
 * anew inside the placeholder and removes the previous one; the dialog records each shown panel in
 * mShown and each control message it hears in mMessages. Tabs are clicked with real Qt mouse
 * events, so the whole path from widget to dialog is covered.
 */
#include "Core/Common/base/OBException.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LPlaceHolder.h"
#include "tests/support/TestDialogLayout.h"

#include <QMouseEvent>
#include <QTabBar>

namespace {

constexpr ResIDT kTabDialog = 1300;
constexpr MessageT kTabsMessage = OMTabPanelHandler::kTabsPaneID;

class OMTabPanelHandlerTest : public DialogLayoutTest {
protected:
    // Init already shows the first panel, so every test starts with 1301 in mShown.
    OMTabPanelHandlerTest() : mDialog(Make<TabDialog>(kTabDialog))
    {
        mDialog->Show();
        mDialog->Init();
    }

    void ClickTab(int index)
    {
        // The static cast is unchecked: the pane's widget has to be a QTabBar.
        auto* tabs = static_cast<QTabBar*>(Pane<LControlPane>(*mDialog, OMTabPanelHandler::kTabsPaneID).GetWidget());
        const QPoint where = tabs->tabRect(index).center();
        QMouseEvent press(QEvent::MouseButtonPress, where, tabs->mapToGlobal(where), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tabs, &press);
        // The last button argument is the state after the event, so a release carries no button.
        // sendEvent delivers at once, and the panel has changed by the time this returns.
        QMouseEvent release(QEvent::MouseButtonRelease, where, tabs->mapToGlobal(where), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(tabs, &release);
    }

    LPane* Occupant() { return Pane<LPlaceHolder>(*mDialog, OMTabPanelHandler::kPlaceHolderPaneID).GetOccupant(); }

    std::unique_ptr<TabDialog> mDialog;
};

TEST_F(OMTabPanelHandlerTest, InitShowsTheFirstPanelAndAClickOnTheThirdTabTheThird)
{
    EXPECT_EQ(mDialog->mShown, std::vector<PaneIDT>{1301});
    ClickTab(2);
    // Tab indexes count from zero, so index 2 leads to panel 1303.
    EXPECT_EQ(mDialog->mShown, (std::vector<PaneIDT>{1301, 1303}));
    ASSERT_NE(Occupant(), nullptr);
    EXPECT_EQ(Occupant()->GetPaneID(), 1303);
    EXPECT_EQ(mDialog->FindPaneByID(1301), nullptr);
    auto& field = Pane<LControlPane>(*mDialog, 33);
    ASSERT_NE(field.GetWidget(), nullptr);
    EXPECT_TRUE(field.GetWidget()->isVisible());
}

TEST_F(OMTabPanelHandlerTest, APanelsControlsReachTheDialogOnlyAfterItIsShown)
{
    // Filling the panel in PanelShown changed the arrows' value unheard.
    auto& arrows = Pane<LControlPane>(*mDialog, TabDialog::kArrowsInFirstPanel);
    EXPECT_EQ(arrows.GetValue(), 1);
    EXPECT_TRUE(mDialog->mMessages.empty());
    arrows.SetValue(5);
    EXPECT_EQ(mDialog->mMessages, std::vector<MessageT>{TabDialog::kArrowsInFirstPanel});
}

// The 7 is lost with the old panel, and the new one starts at 1 again. The arrows appear just once
// in the messages, for the 7, because refilling the panel goes unheard.
TEST_F(OMTabPanelHandlerTest, ChoosingTheShownTabBuildsItAnew)
{
    Pane<LControlPane>(*mDialog, TabDialog::kArrowsInFirstPanel).SetValue(7);
    ClickTab(0);
    EXPECT_EQ(mDialog->mShown, (std::vector<PaneIDT>{1301, 1301}));
    EXPECT_EQ(Pane<LControlPane>(*mDialog, TabDialog::kArrowsInFirstPanel).GetValue(), 1);
    EXPECT_EQ(mDialog->mMessages, (std::vector<MessageT>{TabDialog::kArrowsInFirstPanel, kTabsMessage}));
}

TEST_F(OMTabPanelHandlerTest, APanelThatCannotBeBuiltLeavesTheShownOneInPlace)
{
    ClickTab(1);
    // Emptied so that an entry could only come from one of the failing calls.
    mDialog->mShown.clear();
    EXPECT_THROW(mDialog->ShowPanel(1304), OBException);
    EXPECT_THROW(mDialog->ShowPanel(1399), OBException);
    ASSERT_NE(Occupant(), nullptr);
    EXPECT_EQ(Occupant()->GetPaneID(), 1302);
    EXPECT_EQ(mDialog->GetPanel(), Occupant());
    EXPECT_TRUE(mDialog->mShown.empty());
    EXPECT_EQ(mDialog->mWillChange, 2);
    // A switch that throws must not leave the dialog deaf to the controls of the panel that
    // stayed.
    EXPECT_TRUE(mDialog->IsListening());
}

} // namespace
