// A multi-panel view that tells its window which panel is being made, shown, left or activated,
// and links each new panel's controls to the window. Nothing is told before StartPanelMessages.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LMultiPanelView.h"
#include "platform/framework/URegistrar.h"

#include <string>

class StDialogHandler;

class OMMultiPanelView : public LMultiPanelView, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("OMMP");
    // Each is broadcast with a pointer to the panel's 16-bit view resource number.
    static constexpr MessageT msg_PanelInitialised = FourCC("MiNT");
    static constexpr MessageT msg_PanelShown = FourCC("MsHO");
    static constexpr MessageT msg_PanelHidden = FourCC("MhID");
    static constexpr MessageT msg_PanelActivated = FourCC("MaCT");

    explicit OMMultiPanelView(LStream& stream);

    // Announces the current panel as made.
    void StartPanelMessages();
    // The modal dialog's view of that ID, the dialog's handler listening to it; throws OBException naming the dialog
    // when it has none.
    static OMMultiPanelView& HeardBy(StDialogHandler& handler, PaneIDT id, const std::string& dialogName);
    void CreateAllPanels();

    LView* CreatePanel(UInt16 index) override;
    void SwitchToPanel(UInt16 index) override;

protected:
    void ActivateSelf() override;

private:
    void Announce(MessageT message, UInt16 index);

    bool mSendPanelMessages = false;
};
