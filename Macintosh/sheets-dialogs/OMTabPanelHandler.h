// Switches the panels of a tabbed dialog: the dialog holds a tabs control 'TABS' and a placeholder
// 'PHDR', and tab n shows the view resource numbered the dialog's pane identifier plus n, built
// into the placeholder in place of the panel shown before. Dialogs derive from it to fill a
// panel once it is shown.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LPane.h"
#include "platform/framework/URegistrar.h"

class LDialogBox;
class LView;

using ResIDT = SInt16;

class OMTabPanelHandler {
public:
    static constexpr PaneIDT kTabsPaneID = FourCC("TABS");
    static constexpr PaneIDT kPlaceHolderPaneID = FourCC("PHDR");

    // The dialog is also the listener that the panels' controls are linked to.
    explicit OMTabPanelHandler(LDialogBox& dialog);
    // The window's view hierarchy disposes of the panel shown.
    virtual ~OMTabPanelHandler() = default;
    OMTabPanelHandler(const OMTabPanelHandler&) = delete;
    OMTabPanelHandler& operator=(const OMTabPanelHandler&) = delete;

    // Links the tabs to the window and shows the first panel; called once the dialog's own
    // controls are ready.
    void Init();
    // The dialog passes every message on; only the tabs' message is taken.
    void ListenToMessage(MessageT message, void* parameter);
    // Builds the panel anew, even when it is the one shown. A dialog without the tabs or the
    // placeholder gets no panel. A panel that cannot be built throws OBException and leaves the
    // panel shown before in place.
    void ShowPanel(ResIDT viewID);

    // Null before the first panel is shown.
    LView* GetPanel() const { return mPanel; }

protected:
    // Before the shown panel is replaced by one already built.
    virtual void PanelWillChange() = 0;
    // After the new panel is in place, its controls linked to the dialog but not yet heard.
    virtual void PanelShown() = 0;

private:
    PaneIDT mBaseID;
    LView* mPanel = nullptr;
    LDialogBox& mWindow;
};
