// The format assistant's windows from the program's layouts, driven as a user would.
#include "Macintosh/sheets-dialogs/OMFormatAssistantFactory.h"

#include "Common/proofreading/OBFormatAssistantOptionsDialog.h"
#include "Common/script-document/OBPreScanDialog.h"
#include "carbon-wrappers/OMCModalDialog.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Once the dialog runs, clicks its controls in order.
void ClickWhileModal(const OMCModalDialog& dialog, std::initializer_list<SInt32> controls)
{
    // The timer fires only once an event loop runs, so this has to be called before Run(), whose
    // loop then delivers the clicks. The IDs are copied into a vector because the initializer
    // list's array may be gone by then; the dialog is held by reference and must outlive the run.
    QTimer::singleShot(0, [&dialog, ids = std::vector<SInt32>(controls)] {
        for (const SInt32 id : ids)
            static_cast<QAbstractButton*>(dialog.GetControl(id).GetControlRef())->click();
    });
}

class OMFormatAssistantFactoryTest : public testing::Test {
protected:
    // Windows disposed of during a test go at the next pass.
    void TearDown() override
    {
        // The factory goes first, so that the pass below can finish off the windows it releases.
        mFactory.reset();
        RunLoop::Instance().RunUntilIdle();
    }

    std::unique_ptr<OMFormatAssistantFactory> mFactory = std::make_unique<OMFormatAssistantFactory>();
};

TEST_F(OMFormatAssistantFactoryTest, ThePreScanWindowAnswersItsBoxesAndWhetherTheUserChoseToCheck)
{
    // The last click in each list ends the dialog: 5 confirms and 4 declines. The click before it
    // turns on one box, 3 for stopRunning and 2 for stopAsking, so a mix-up of the two getters
    // shows.
    const struct {
        std::initializer_list<SInt32> clicks;
        bool confirmed;
        bool stopAsking;
        bool stopRunning;
    } cases[] = {{{3, 5}, true, false, true}, {{2, 4}, false, true, false}};
    for (const auto& test : cases) {
        const std::unique_ptr<OBPreScanDialogImp> dialog = mFactory->MakePreScanDialog();
        ClickWhileModal(dynamic_cast<OMCModalDialog&>(*dialog), test.clicks);
        EXPECT_EQ(dialog->Run(), test.confirmed);
        EXPECT_EQ(dialog->GetStopAsking(), test.stopAsking);
        EXPECT_EQ(dialog->GetStopRunning(), test.stopRunning);
    }
}

TEST_F(OMFormatAssistantFactoryTest, TheOptionsWindowShowsBothBoxesAndHandsBackTheUsersChoice)
{
    const std::unique_ptr<OBFormatAssistantOptionsDialogImp> dialog = mFactory->MakeOptionsDialog();
    dialog->SetRunFormatAssistant(true);
    dialog->SetRunFormatAssistantAsk(false);
    // Clicks on 1 and 2 flip the values set above, true to false and false to true, and 4 ends the
    // run with 0.
    ClickWhileModal(dynamic_cast<OMCModalDialog&>(*dialog), {1, 2, 4});
    EXPECT_EQ(dialog->Run(), 0);
    EXPECT_FALSE(dialog->GetRunFormatAssistant());
    EXPECT_TRUE(dialog->GetRunFormatAssistantAsk());

    // The same dialog object runs a second time, now left through 3, which has to give a nonzero
    // result.
    ClickWhileModal(dynamic_cast<OMCModalDialog&>(*dialog), {3});
    EXPECT_NE(dialog->Run(), 0);
}

TEST_F(OMFormatAssistantFactoryTest, ThePanelIsOneFloatingWindowMadeOnceAndClosingOnlyHidesIt)
{
    EXPECT_EQ(mFactory->GetPanel(), nullptr);
    mFactory->ShowPanel();
    OMFormatAssistantPanel* panel = mFactory->GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(GetWindowWidget(panel->GetWindowRef())->windowFlags().testFlag(Qt::Tool));

    panel->Close();
    EXPECT_FALSE(panel->IsVisible());
    mFactory->ShowPanel();
    // An equal pointer shows that Close() kept the panel and ShowPanel() reused it.
    EXPECT_EQ(mFactory->GetPanel(), panel);
    EXPECT_TRUE(panel->IsVisible());
}

} // namespace
