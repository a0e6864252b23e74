// A view that shows one of several panels, each a view made from its own view resource when
// first asked for. Panels are numbered from 1; 0 means none.
#pragma once

#include "platform/framework/LView.h"

#include <vector>

class LStream;

using ResIDT = SInt16;

class LMultiPanelView : public LView {
public:
    // "panels": the view resource of each panel, in order; "current": the panel shown at first
    // (made when the pane is finished), none when absent.
    explicit LMultiPanelView(LStream& stream);

    UInt16 GetPanelCount() const { return static_cast<UInt16>(mPanels.size()); }
    UInt16 GetCurrentIndex() const { return mCurrentIndex; }
    // Null for an index outside 1 … count or a panel not made yet.
    LView* GetPanel(UInt16 index) const;
    // 0 for an index outside 1 … count.
    ResIDT GetPanelResID(UInt16 index) const;

    // Makes the panel when it has no view yet; the panel is sized to this view. Null for an
    // index outside 1 … count; a view resource that cannot be made throws OBException.
    virtual LView* CreatePanel(UInt16 index);
    // Hides the current panel and shows the one at the index; an index outside 1 … count does nothing.
    virtual void SwitchToPanel(UInt16 index);

protected:
    void FinishCreateSelf() override;

private:
    struct Panel {
        ResIDT resID;
        LView* view;
    };
    std::vector<Panel> mPanels;
    UInt16 mCurrentIndex = 0;
    UInt16 mInitialIndex;
};
