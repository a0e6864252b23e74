/*
 * Turns the life of a panel into broadcasts that carry its resource number. CreatePanel links a
 * new panel to the window before announcing it, and SwitchToPanel announces the panel being left.
 * Every message passes through Announce, which stays silent until StartPanelMessages has run.
 */
#include "Macintosh/script-window/OMMultiPanelView.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/StDialogHandler.h"
#include "platform/framework/UReanimator.h"

OMMultiPanelView::OMMultiPanelView(LStream& stream) : LMultiPanelView(stream) {}

void OMMultiPanelView::StartPanelMessages()
{
    mSendPanelMessages = true;
    Announce(msg_PanelInitialised, GetCurrentIndex());
}

OMMultiPanelView& OMMultiPanelView::HeardBy(StDialogHandler& handler, PaneIDT id, const std::string& dialogName)
{
    auto* panels = dynamic_cast<OMMultiPanelView*>(handler.GetDialog().FindPaneByID(id));
    if (!panels)
        throw OBException("The " + dialogName + " has no panels", -1);
    panels->AddListener(&handler);
    return *panels;
}

void OMMultiPanelView::CreateAllPanels()
{
    // Panels are numbered from 1; index 0 stands for no panel, and Announce ignores it.
    for (UInt16 index = 1; index <= GetPanelCount(); ++index)
        CreatePanel(index);
}

LView* OMMultiPanelView::CreatePanel(UInt16 index)
{
    // Asked before the base class runs, since afterwards a new panel looks like an old one.
    const bool isNew = GetPanel(index) == nullptr;
    LView* panel = LMultiPanelView::CreatePanel(index);
    if (!panel)
        return nullptr;
    if (!isNew) {
        Announce(msg_PanelShown, GetCurrentIndex());
        return panel;
    }
    if (auto* window = dynamic_cast<LListener*>(GetWindow())) {
        AddListener(window);
        UReanimator::LinkListenerToBroadcasters(*window, *panel, GetPanelResID(index));
    }
    if (mSendPanelMessages) {
        Announce(msg_PanelInitialised, index);
        panel->Show();
    }
    return panel;
}

void OMMultiPanelView::SwitchToPanel(UInt16 index)
{
    // Must come before the base class switches, while the current index still names the panel
    // being left.
    if (GetCurrentIndex() != 0)
        Announce(msg_PanelHidden, GetCurrentIndex());
    LMultiPanelView::SwitchToPanel(index);
}

void OMMultiPanelView::ActivateSelf()
{
    Announce(msg_PanelActivated, GetCurrentIndex());
}

void OMMultiPanelView::Announce(MessageT message, UInt16 index)
{
    if (!mSendPanelMessages || index == 0)
        return;
    ResIDT resID = GetPanelResID(index);
    // The pointer is to a local, so a listener must copy the number before it returns.
    BroadcastMessage(message, &resID);
}
