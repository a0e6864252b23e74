// A framework pane that holds other panes: it owns them, draws them inside its frame, and finds
// the one a point hits.
#pragma once

#include "platform/framework/LPane.h"

#include <memory>
#include <vector>

class LView : public LPane {
public:
    using LPane::LPane;

    // Later panes lie above earlier ones.
    LPane* AddSubPane(std::unique_ptr<LPane> pane);
    // Null when the pane is not a sub-pane of this view.
    std::unique_ptr<LPane> RemoveSubPane(LPane* pane);
    const std::vector<std::unique_ptr<LPane>>& GetSubPanes() const { return mSubPanes; }

    // The deepest visible pane under the point (port coordinates), topmost first; null when
    // no sub-pane is hit.
    LPane* FindDeepSubPaneContaining(Drawing::Point portPoint) const;
    // The frames (port coordinates) of the visible panes inside this view that fill them, as far as the views
    // around them let them draw.
    std::vector<Drawing::Rect> FilledFrames() const;
    // This view or a pane below it with that identifier, depth first; null when none has it.
    LPane* FindPaneByID(PaneIDT paneID);

    void Draw(Drawing::Port& port, const Drawing::Region& portClip) override;
    // Goes on to the visible sub-pane hit, topmost first; a click that hits none is the view's own.
    void Click(const EventRecord& event, Drawing::Point portPoint) override;
    // This view and every pane below it hear that their window became active.
    void ActivatePanes();
    // Sub-panes move and show with their view.
    void PlaceChanged() override;
    // Sub-panes follow by their frame bindings.
    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;

protected:
    void AdaptSubPanes(int widthDelta, int heightDelta, bool refresh);

private:
    std::vector<std::unique_ptr<LPane>> mSubPanes;
};
