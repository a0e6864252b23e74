/*
 * Swaps the panel shown in a dialog's placeholder when its tab control changes. Panel view
 * resources are numbered from the dialog's pane ID, and Init must run first to listen to the tabs
 * and show the first panel.
 */
#include "Macintosh/sheets-dialogs/OMTabPanelHandler.h"

#include "platform/framework/LControls.h"
#include "platform/framework/LPlaceHolder.h"
#include "platform/framework/LDialogBox.h"
#include "platform/framework/UReanimator.h"

OMTabPanelHandler::OMTabPanelHandler(LDialogBox& dialog) : mBaseID(dialog.GetPaneID()), mWindow(dialog) {}

void OMTabPanelHandler::Init()
{
    mPanel = nullptr;
    if (auto* tabs = dynamic_cast<LControlPane*>(mWindow.FindPaneByID(kTabsPaneID))) {
        tabs->StartBroadcasting();
        tabs->AddListener(&mWindow);
    }
    ShowPanel(static_cast<ResIDT>(mBaseID + 1));
}

void OMTabPanelHandler::ListenToMessage(MessageT message, void* parameter)
{
    // With a base of 400, tab value 2 shows view 402.
    if (message == kTabsPaneID && parameter)
        ShowPanel(static_cast<ResIDT>(mBaseID + *static_cast<const SInt32*>(parameter)));
}

void OMTabPanelHandler::ShowPanel(ResIDT viewID)
{
    auto* placeHolder = dynamic_cast<LPlaceHolder*>(mWindow.FindPaneByID(kPlaceHolderPaneID));
    if (!mWindow.FindPaneByID(kTabsPaneID) || !placeHolder)
        return;
    {
        const StStopListening quiet(mWindow);
        // Built before the old panel goes, so that a panel that cannot be built leaves it shown.
        LView* panel = UReanimator::CreateView(viewID, *placeHolder);
        // Kept hidden until it is installed and linked, so that a half-prepared panel is not seen.
        panel->Hide();
        // At this point mPanel and the placeholder still have the outgoing panel; on the first
        // showing mPanel is null.
        PanelWillChange();
        placeHolder->RemoveOccupant();
        placeHolder->InstallOccupant(*panel);
        mPanel = panel;
        UReanimator::LinkListenerToBroadcasters(mWindow, *panel, static_cast<ResIDT>(panel->GetPaneID() & 0xFFFF));
        PanelShown();
    }
    // Outside the block, so the window is listening again.
    mPanel->Show();
    placeHolder->Refresh();
}
