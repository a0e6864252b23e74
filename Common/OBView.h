// What the split view and the commands know of a panel view: its kind and the pane that does its work, whatever
// the view's class.
#pragma once

class OBDisplayPane;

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
