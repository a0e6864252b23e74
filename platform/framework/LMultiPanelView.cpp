/*
 * Keeps resource numbers and lazily made views side by side, so a panel costs nothing until it is
 * asked for. SwitchToPanel goes through CreatePanel, and finishing the pane takes the same path
 * for the initial index.
 */
#include "platform/framework/LMultiPanelView.h"

#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"


LMultiPanelView::LMultiPanelView(LStream& stream)
    : LView(stream.RequireFrame(), stream.ReadPaneID()), mInitialIndex(static_cast<UInt16>(stream.ReadCode("current")))
{
    for (const SInt32 resID : stream.ReadCodes("panels"))
        mPanels.push_back({static_cast<ResIDT>(resID), nullptr});
}

LView* LMultiPanelView::GetPanel(UInt16 index) const
{
    return index >= 1 && index <= GetPanelCount() ? mPanels[index - 1].view : nullptr;
}

ResIDT LMultiPanelView::GetPanelResID(UInt16 index) const
{
    return index >= 1 && index <= GetPanelCount() ? mPanels[index - 1].resID : 0;
}

LView* LMultiPanelView::CreatePanel(UInt16 index)
{
    if (index < 1 || index > GetPanelCount())
        return nullptr;
    Panel& panel = mPanels[index - 1];
    if (!panel.view) {
        panel.view = UReanimator::CreateView(panel.resID, *this);
        // A new panel starts hidden, since CreatePanel may be called without a switch to it.
        panel.view->Hide();
    }
    const Drawing::Rect frame = GetFrame();
    // Checked on every request, so a panel made earlier takes this view's present size.
    if (panel.view->GetFrame().Width() != frame.Width() || panel.view->GetFrame().Height() != frame.Height())
        panel.view->SetFrame({0, 0, frame.Height(), frame.Width()});
    return panel.view;
}

void LMultiPanelView::SwitchToPanel(UInt16 index)
{
    if (index < 1 || index > GetPanelCount())
        return;
    LView* panel = CreatePanel(index);
    // Selecting the current panel again skips the hiding; at index 0 there is no view to hide.
    if (LView* current = GetPanel(mCurrentIndex); current && current != panel)
        current->Hide();
    mCurrentIndex = index;
    panel->Show();
}

void LMultiPanelView::FinishCreateSelf()
{
    SwitchToPanel(mInitialIndex);
}
