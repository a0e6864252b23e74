/*
 * Builds a window around one text view and passes requests for the pane, text and ruler on to it,
 * answering null when the view could not be made. After FollowSelectionAfterPauses, the ruler's
 * refreshes are held back and SpendTime, called repeatedly, lets them through once the user has
 * paused. ConnectTextView has to come after the view has its text, because the view's controls
 * have nothing to show before that.
 */
#include "Macintosh/documents/OMSinglePanelWindow.h"

#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/base/OBEvent.h"
#include "Macintosh/documents/OMRTView.h"
#include "Macintosh/documents/OMRTWindow.h"
#include "Macintosh/documents/OMTitlePageDlg.h"
#include "Macintosh/script-window/OMRuler.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/Layouts.h"
#include "platform/framework/UReanimator.h"

#include <chrono>
#include <utility>

OMSinglePanelWindow::OMSinglePanelWindow(LStream& stream) : OMDocumentWindow(CreateWindowFromStream(stream), nullptr)
{
    SetPaneID(stream.ReadPaneID());
}

void OMSinglePanelWindow::RegisterClasses()
{
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMSinglePanelWindow>);
    URegistrar::RegisterClass(OMRTView::class_ID, &CreateFromStream<OMRTView>);
    URegistrar::RegisterClass(OMRTWindow::class_ID, &CreateFromStream<OMRTWindow>);
    OMTitlePageDlg::RegisterClasses();
}

void OMSinglePanelWindow::FinishCreateSelf()
{
    OMDocumentWindow::FinishCreateSelf();
    mTextView = dynamic_cast<OMRTView*>(UReanimator::CreateView(kTextViewID, *this));
    if (!mTextView)
        return;
    const Drawing::Rect frame = mTextView->GetFrame();
    // The view's frame is made to match the window's. A view at 10, 20 that is 300 wide in a
    // window 400 wide moves by -10, -20 and grows by 100.
    mTextView->MoveBy(-frame.left, -frame.top, false);
    mTextView->ResizeFrameBy(GetFrame().Width() - frame.Width(), GetFrame().Height() - frame.Height(), false);
    mTextView->SetSuperCommander(this);
    if (OMTxeTextPP* pane = GetTextPane())
        AdoptTextPane(*pane, *mTextView);
}

OMTxeTextPP* OMSinglePanelWindow::GetTextPane()
{
    return mTextView ? mTextView->GetTextPane() : nullptr;
}

OBTextDisplay* OMSinglePanelWindow::GetTextDisplay()
{
    return dynamic_cast<OBTextDisplay*>(GetTextPane());
}

OMTextView* OMSinglePanelWindow::GetTextView()
{
    return mTextView;
}

OBTxeText* OMSinglePanelWindow::GetText()
{
    return mTextView ? mTextView->GetText() : nullptr;
}

OMRuler* OMSinglePanelWindow::GetRuler()
{
    return mTextView ? mTextView->GetRuler() : nullptr;
}

void OMSinglePanelWindow::SetRulerVisible(bool shown)
{
    if (mTextView)
        mTextView->SetRulerVisible(shown);
}

void OMSinglePanelWindow::ConnectTextView()
{
    if (!mTextView)
        return;
    mTextView->AttachRuler();
    OMTxeTextPP* pane = GetTextPane();
    if (!pane)
        return;
    pane->ImageChanged();
    mTextView->UpdateControls();
}

void OMSinglePanelWindow::FollowSelectionAfterPauses()
{
    // The view's own timed handler is stopped, as SpendTime now does the catching up.
    if (mTextView)
        OBTimeHandler::Unschedule(mTextView);
    HoldRuler(true);
    StartRepeating();
}

void OMSinglePanelWindow::HoldRuler(bool hold)
{
    if (OMRuler* ruler = GetRuler())
        ruler->HoldRefresh(hold);
}

void OMSinglePanelWindow::SpendTime(const EventRecord&)
{
    const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(OBEvent::TicksSinceLastAction());
    // Both sides are multiplied out to avoid a rounding division: 500 ms gives 30000, not above 30
    // * 1000, while 501 ms gives 30060 and counts as a pause.
    const bool paused = pause.count() * 60 > kPauseTicks * 1000;
    if (!paused || !IsVisible() || !IsOnDuty() || !mTextView) {
        // Any action, or losing the front, ends the pause, so the next one updates the controls
        // again.
        mCaughtUp = false;
        return;
    }
    // Releasing the hold runs a refresh it kept back, if any; the next keys are held again.
    HoldRuler(false);
    HoldRuler(true);
    // The exchange lets only the first call in a pause update the controls.
    if (!std::exchange(mCaughtUp, true))
        mTextView->UpdateControls();
}
