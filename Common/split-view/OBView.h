// What the split view and the commands know of a panel view: its kind and the pane that does its work, whatever
// the view's class.
#pragma once

#include "TxeText/Common/editing/OBDisplayPane.h"

class OBView {
public:
    static constexpr int kScriptPanel = 1; // a script or a rich text
    static constexpr int kIndexCardsPanel = 3;
    static constexpr int kOutlinePanel = 5;

    virtual ~OBView() = default;

    virtual int GetPanelType() = 0;
    // Null when the view has no pane that shows a document.
    virtual OBDisplayPane* GetDisplayPane() = 0;
    // The view's pane draws again at the next update.
    virtual void Refresh() = 0;
};

// The display mode of the panel's display pane; 0 without one.
inline int GetPanelDisplayMode(OBView& panel)
{
    OBDisplayPane* pane = panel.GetDisplayPane();
    return pane ? pane->GetDisplayMode() : 0;
}

// Nothing when the panel has no display pane.
inline void SetPanelDisplayMode(OBView& panel, int mode)
{
    if (OBDisplayPane* pane = panel.GetDisplayPane())
        pane->SetDisplayMode(mode);
}
