// A framework pane that holds other panes: it owns them, draws them inside its frame, and finds
// the one a point hits.
#pragma once

#include "platform/LPane.h"

#include <memory>
#include <vector>

class LView : public LPane {
public:
    using LPane::LPane;

    // Later panes lie above earlier ones.
    LPane* AddSubPane(std::unique_ptr<LPane> pane);
    const std::vector<std::unique_ptr<LPane>>& GetSubPanes() const { return mSubPanes; }

    // The deepest visible pane under the point (port coordinates), topmost first; null when
    // no sub-pane is hit.
    LPane* FindDeepSubPaneContaining(Drawing::Point portPoint) const;
    // This view or a pane below it with that identifier, depth first; null when none has it.
    LPane* FindPaneByID(PaneIDT paneID);

    void Draw(Drawing::Port& port, const Drawing::Region& portClip) override;

private:
    std::vector<std::unique_ptr<LPane>> mSubPanes;
};
