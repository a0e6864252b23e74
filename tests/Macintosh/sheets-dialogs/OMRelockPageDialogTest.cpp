/*
 * Runs the relock page dialog on three page labels and checks the answer for each way of ending
 * it. Run blocks until the dialog is closed, so a test puts its action on a timer first, and the
 * dialog's own event loop fires it. The action finds the window through mDialog, picks a row and
 * presses a button, after which Run returns the result. Table rows count from 1 while the answered
 * index counts from 0. AsChooser runs the same dialog but gives an optional index, empty when
 * nothing was chosen.
 */
#include "Core/Macintosh/controls/OMTableView.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/sheets-dialogs/OMRelockPageDialog.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LDialogBox.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/RunLoop.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::vector<std::string> kLabels = {"12", "12A", "13"};

class OMRelockPageDialogTest : public testing::Test {
protected:
    // Done once before the first test, since the dialog's panes can only be built from classes
    // that are registered.
    static void SetUpTestSuite() { RegisterDialogClasses(); }
    // The body runs before mDialog is destroyed, so work still waiting in the run loop finds the
    // dialog alive.
    ~OMRelockPageDialogTest() override { RunLoop::Instance().RunUntilIdle(); }

    // Runs the dialog, doing the step once it is up.
    OBRelockPageDialog::Result RunWith(std::function<void(LWindow&, OMTableView&)> step)
    {
        // The timer has to be set before Run, which doesn't return until the step has closed the
        // dialog. The step is moved into the timer's function because it is used after this
        // statement has ended.
        QTimer::singleShot(0, [this, step = std::move(step)] {
            LWindow& window = *mDialog.GetDialog();
            step(window, dynamic_cast<OMTableView&>(*window.FindPaneByID(FourCC("TABL"))));
        });
        return mDialog.Run(kLabels);
    }

    static void ClickRow(OMTableView& table, UInt32 row, UInt32 when)
    {
        // Aims at the middle of the row. Row 2 lies one row height down, so its middle is at one
        // and a half row heights.
        const OBGenericPoint<int> port = table.LocalToPort({20, int(row - 1) * table.GetRowHeight() + table.GetRowHeight() / 2});
        const OBGenericPoint<int> global = table.PortToGlobal(port);
        EventRecord event;
        event.what = mouseDown;
        event.when = when;
        // A toolbox point holds the vertical part first, hence mY before mX.
        event.where = {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
        table.Click(event, {port.mX, port.mY});
    }

    static void Press(LWindow& window, PaneIDT buttonID)
    {
        dynamic_cast<LControlPane&>(*window.FindPaneByID(buttonID)).SimulateHotSpotClick();
    }

    OMRelockPageDialog mDialog;
};

TEST_F(OMRelockPageDialogTest, TheLabelsAreListedWithTheFirstPickedAndOKAnswersThePickedIndex)
{
    const auto result = RunWith([](LWindow& window, OMTableView& table) {
        EXPECT_EQ(table.GetRowCount(), 3u);
        EXPECT_EQ(table.GetCellData({2, 1}), "12A");
        EXPECT_EQ(table.GetFirstSelectedCell().row, 1u);
        // Row 3 is the label "13" and comes back as index 2.
        table.SelectCell({3, 1});
        Press(window, FourCC("DFLT"));
    });
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.index, 2);
    EXPECT_EQ(mDialog.GetDialog(), nullptr);
}

TEST_F(OMRelockPageDialogTest, ADoubleClickAnswersThatRowAsOKWould)
{
    const auto result = RunWith([](LWindow&, OMTableView& table) {
        // The times are given by hand, one tick apart, so the two clicks count as a double click
        // however slowly the test runs.
        ClickRow(table, 2, 100);
        ClickRow(table, 2, 101);
    });
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.index, 1);
}

TEST_F(OMRelockPageDialogTest, CancelAnswersCancelledAndIndexZero)
{
    const auto result = RunWith([](LWindow& window, OMTableView& table) {
        // Row 3 is picked before Cancel, so the index of 0 shows that the pick is dropped and not
        // handed back.
        table.SelectCell({3, 1});
        Press(window, msg_Cancel);
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.index, 0);
}

TEST_F(OMRelockPageDialogTest, AsTheRelockChooserACancelChoosesNothing)
{
    // The first row is picked when the dialog opens, so OK alone chooses index 0. A cancelled
    // result also has index 0, and only the empty optional tells the two apart.
    QTimer::singleShot(0, [this] { Press(*mDialog.GetDialog(), FourCC("DFLT")); });
    EXPECT_EQ(mDialog.AsChooser()(kLabels), std::optional<std::size_t>(0));
    QTimer::singleShot(0, [this] { Press(*mDialog.GetDialog(), msg_Cancel); });
    EXPECT_EQ(mDialog.AsChooser()(kLabels), std::nullopt);
}

TEST_F(OMRelockPageDialogTest, OKWithNoRowPickedAnswersMinusOneWhichChoosesNothing)
{
    const OBRelockPageDialog::Result result = RunWith([](LWindow& window, OMTableView& table) {
        // The dialog opens with a row picked, so the state without one has to be made first. OK is
        // still accepted then and doesn't count as a cancel.
        table.UnselectAllCells();
        Press(window, FourCC("DFLT"));
    });
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.index, -1);
    // The same steps once more through the chooser, which turns -1 into an empty optional, so the
    // caller never gets it as an index.
    QTimer::singleShot(0, [this] {
        dynamic_cast<OMTableView&>(*mDialog.GetDialog()->FindPaneByID(FourCC("TABL"))).UnselectAllCells();
        Press(*mDialog.GetDialog(), FourCC("DFLT"));
    });
    EXPECT_EQ(mDialog.AsChooser()(kLabels), std::nullopt);
}

} // namespace
