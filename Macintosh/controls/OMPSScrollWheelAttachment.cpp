/*
 * Moves the bar of the wheel's axis and broadcasts the matching arrow action; without a scroller
 * host that has a text pane, nothing happens.
 */
#include "Macintosh/controls/OMPSScrollWheelAttachment.h"

#include "Macintosh/script-window/OMTxeScrollerPP.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

void OMPSScrollWheelAttachment::ScrollWheel(bool vertical, int delta)
{
    auto* scroller = dynamic_cast<OMTxeScrollerPP*>(GetOwnerHost());
    OMTxeTextPP* pane = scroller ? scroller->TextPane() : nullptr;
    // The pane under the pointer scrolls, wherever the keys are.
    if (!pane)
        return;
    LScrollBar* bar = vertical ? mVerticalBar : mHorizontalBar;
    if (!bar)
        return;
    // A positive delta lowers the value and so counts as the up arrow.
    const SInt32 value = bar->GetValue() - delta;
    bar->SetValue(value);
    SScrollMessage message{bar, delta >= 0 ? kControlUpButtonPart : kControlDownButtonPart, value};
    bar->BroadcastMessage(msg_ScrollAction, &message);
    // Comes last, once the listeners have handled the scroll.
    scroller->AdjustScrollBars();
}
