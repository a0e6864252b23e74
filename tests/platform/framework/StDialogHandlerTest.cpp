/*
 * Runs one modal dialog from the test layout in two ways: on screen, where a timer clicks its
 * controls while Ask blocks, and through a scripted responder that answers with prepared steps.
 * Ask returns true for OK and false for Cancel; the messages of other controls go to the handler
 * the fixture installs, which notes them in mHeard. Neither the on-screen service nor the
 * responder is passed to the dialog handler, so a test creates it before calling Ask.
 */
#include "platform/framework/StDialogHandler.h"

#include "platform/framework/FrameworkClasses.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LWindow.h"
#include "platform/qt-hosts/QtUserInteraction.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/UReanimator.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TestLayoutBundle.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr ResIDT kViewID = 10;
constexpr PaneIDT kBoldID = FourCC("BOLD");
constexpr PaneIDT kNameID = FourCC("NAME");
constexpr PaneIDT kKindID = FourCC("KIND");
constexpr MessageT kOtherMessage = 3;

class StDialogHandlerTest : public testing::Test {
protected:
    StDialogHandlerTest()
    {
        RegisterFrameworkClasses();
        CreateNibReferenceWithCFBundle(TestLayoutBundle(), CFSTR("ModalDialog"), &mNib);
        UReanimator::UseLayout(mNib);
        // The constructor is given just the view's ID, so the layout must already be in use.
        mHandler = std::make_unique<StDialogHandler>(kViewID, nullptr);
        mHandler->SetMessageHandler([this](MessageT message, void*) { mHeard.push_back(message); });
    }
    ~StDialogHandlerTest() override
    {
        // Reset by hand, because mHeard is declared after mHandler and would otherwise be
        // destroyed first, while the message handler still refers to it.
        mHandler.reset();
        // Runs what is still queued once the dialog has gone, before its layout is withdrawn.
        RunLoop::Instance().RunUntilIdle();
        UReanimator::UseLayout(nullptr);
        DisposeNibReference(mNib);
    }

    LControlPane& Control(PaneIDT paneID) const
    {
        // Buttons are found by the number they send: 1 is OK, 2 is Cancel, and kOtherMessage is a
        // pane ID too.
        return dynamic_cast<LControlPane&>(*mHandler->GetDialog().FindPaneByID(paneID));
    }

    IBNibRef mNib = nullptr;
    std::unique_ptr<StDialogHandler> mHandler;
    std::vector<MessageT> mHeard;
};

TEST_F(StDialogHandlerTest, RunOnScreenItHandsOnTheControlsMessagesUntilOKOrCancel)
{
    QtUserInteraction service;
    // Queued beforehand, since Ask does not return until the dialog is closed; the timer fires
    // inside its loop.
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(mHandler->GetDialog().IsVisible());
        Control(kBoldID).SetValue(1);
        Control(kOtherMessage).SimulateHotSpotClick();
        Control(1).SimulateHotSpotClick();
    });
    EXPECT_TRUE(mHandler->Ask());
    // The OK click ends Ask and does not reach the handler.
    EXPECT_EQ(mHeard, (std::vector<MessageT>{kBoldID, kOtherMessage}));
    EXPECT_FALSE(mHandler->GetDialog().IsVisible());

    QTimer::singleShot(0, [this] { Control(2).SimulateHotSpotClick(); });
    EXPECT_FALSE(mHandler->Ask());
}

TEST_F(StDialogHandlerTest, AScriptedUserSetsControlsByPaneIDAndSendsMessages)
{
    ScriptedResponder user;
    using Step = ScriptedResponder::DialogStep;
    // Look runs against the untouched dialog, before the step's changes. Each change sends its
    // control's message, and the empty last step answers OK.
    user.ThenDialog({Step()
                         .Look([](const OBModalDialog& dialog) {
                             EXPECT_EQ(dialog.GetText(kNameID), "first");
                             EXPECT_EQ(dialog.GetText(kKindID), "One");
                             EXPECT_EQ(dialog.GetValue(kBoldID), 0);
                             EXPECT_TRUE(dialog.IsEnabled(kBoldID));
                             EXPECT_FALSE(dialog.IsEnabled(FourCC("none")));
                         })
                         .Value(kBoldID, 1)
                         .Text(kNameID, "second")
                         .Text(kKindID, "Two")
                         .Send(kOtherMessage),
                     Step()});
    EXPECT_TRUE(mHandler->Ask());
    EXPECT_EQ(mHeard, (std::vector<MessageT>{kBoldID, kNameID, kKindID, kOtherMessage}));
    EXPECT_EQ(Control(kBoldID).GetValue(), 1);
    EXPECT_EQ(Control(kNameID).GetDescriptor(), "second");
    // Setting the text "Two" selects the second choice, so the value becomes 2.
    EXPECT_EQ(Control(kKindID).GetValue(), 2);

    user.ThenDialog({Step().Value(kBoldID, 0).Send(OBModalDialog::kCancel)});
    EXPECT_FALSE(mHandler->Ask());
    EXPECT_EQ(mHeard.back(), kBoldID);
}

TEST_F(StDialogHandlerTest, AMixedCheckBoxShowsItsThirdStateAndAClickTurnsItOnThenOff)
{
    LControlPane& box = Control(kBoldID);
    box.SetValue(2);
    auto& widget = static_cast<QCheckBox&>(*box.GetWidget());
    EXPECT_EQ(widget.checkState(), Qt::PartiallyChecked);
    // SetValue may have sent a message of its own, so the list starts afresh for the clicks.
    mHeard.clear();
    // The third click matters: a three-state QCheckBox left to itself goes from unchecked to
    // partly checked, whereas here 0 must lead to 1. The pane's mixed value 2 is not reached by
    // clicking.
    for (const auto& [value, shown] : {std::pair{1, Qt::Checked}, std::pair{0, Qt::Unchecked}, std::pair{1, Qt::Checked}}) {
        widget.click();
        EXPECT_EQ(box.GetValue(), value);
        EXPECT_EQ(widget.checkState(), shown);
    }
    EXPECT_EQ(mHeard, (std::vector<MessageT>{kBoldID, kBoldID, kBoldID}));
}

} // namespace
