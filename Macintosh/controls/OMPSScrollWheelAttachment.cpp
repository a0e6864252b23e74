#include "Macintosh/controls/OMPSScrollWheelAttachment.h"

#include "Macintosh/script-window/OMTxeScrollerPP.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

void OMPSScrollWheelAttachment::ScrollWheel(bool vertical, int delta)
{
    auto* scroller = dynamic_cast<OMTxeScrollerPP*>(GetOwnerHost());
    OMTxeTextPP* pane = scroller ? scroller->TextPane() : nullptr;
    // The pane under the pointer scrolls while the keys are in another window or a palette; beside the pane of
    // its own window that has them, which is bound to the text they share, it waits for a click.
    auto* target = dynamic_cast<OMTxeTextPP*>(LCommander::GetTarget());
    if (!pane || (target && target != pane && target->GetWindow() == pane->GetWindow()))
        return;
    LScrollBar* bar = vertical ? mVerticalBar : mHorizontalBar;
    if (!bar)
        return;
    const SInt32 value = bar->GetValue() - delta;
    bar->SetValue(value);
    SScrollMessage message{bar, delta >= 0 ? kControlUpButtonPart : kControlDownButtonPart, value};
    bar->BroadcastMessage(msg_ScrollAction, &message);
    scroller->AdjustScrollBars();
}
