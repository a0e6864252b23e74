// A scene panel of a script window, the cards or the outline: the view around its scene pane ('TABL') in its
// scroller ('SCRL'), which it sets up for the window's script once the split view installs it, brings up to date
// whenever it shows, and scrolls one step for each turn of the mouse wheel.
#pragma once

#include "Macintosh/scene-panes/OMScenePaneScroller.h"
#include "Macintosh/script-window/OMView.h"
#include "platform/framework/URegistrar.h"

class OMIndexCardPane;
class OMScenePane;

class OMIndexCardsView : public OMView {
public:
    static constexpr ClassIDT class_ID = FourCC("SPix");
    static constexpr PaneIDT kTableID = FourCC("TABL");
    // One turn of the wheel scrolls one arrow step of the scroller.
    static constexpr int kWheelStep = OMScenePaneScroller::kLineStep;

    explicit OMIndexCardsView(LStream& stream);

    int GetPanelType() override;
    OBDisplayPane* GetDisplayPane() override;
    LCommander* GetTargetCommander() override;
    void EndEditing() override;
    void CommitEditing() override;
    bool IsTargeted() override;
    // The first time, the pane is set up for the window's script; every time, it shows the scenes as they are.
    void PanelInstalled() override;
    void Show() override;
    // Null when the layout lacks the table.
    OMScenePane* GetScenePane() const { return mPane; }
    // Null unless the table is the cards'.
    OMIndexCardPane* GetCardPane() const;
    // One step up for a delta of 0 or more, one down otherwise.
    void ScrollWheel(int delta);

protected:
    void FinishCreateSelf() override;
    // A click beside the cards gives them the keys.
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    void RefreshScenes();

    OMScenePane* mPane = nullptr;
    bool mSetUp = false;
};
