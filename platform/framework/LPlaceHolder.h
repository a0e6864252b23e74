// A view that stands where another pane is put later: its occupant, one of its sub-panes,
// fills the placeholder's frame.
#pragma once

#include "platform/framework/LView.h"

class LStream;

class LPlaceHolder : public LView {
public:
    using LView::LView;
    explicit LPlaceHolder(LStream& stream);

    // `occupant` must be a sub-pane already; it takes the placeholder's place and size.
    void InstallOccupant(LPane& occupant);
    // The occupant, out of the view; null when there is none.
    std::unique_ptr<LPane> RemoveOccupant();
    LPane* GetOccupant() const { return mOccupant; }

private:
    LPane* mOccupant = nullptr;
};
