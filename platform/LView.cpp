/*
 * Keeps sub-panes in back-to-front order: drawing runs forward through the list and hit testing
 * runs backward, so the pane drawn last is the first to be hit.
 */
#include "platform/LView.h"

#include <ranges>

LPane* LView::AddSubPane(std::unique_ptr<LPane> pane)
{
    pane->mSuperView = this;
    mSubPanes.push_back(std::move(pane));
    mSubPanes.back()->Refresh();
    return mSubPanes.back().get();
}

LPane* LView::FindDeepSubPaneContaining(Drawing::Point portPoint) const
{
    for (const auto& pane : std::views::reverse(mSubPanes)) {
        if (!pane->mVisible || !pane->PointIsInFrame(portPoint))
            continue;
        // A nested view is asked for something deeper first; if none of its own panes is hit, the
        // view itself is the answer.
        if (const auto* view = dynamic_cast<const LView*>(pane.get()))
            if (LPane* deeper = view->FindDeepSubPaneContaining(portPoint))
                return deeper;
        return pane.get();
    }
    return nullptr;
}

LPane* LView::FindPaneByID(PaneIDT paneID)
{
    if (GetPaneID() == paneID)
        return this;
    for (const auto& pane : mSubPanes) {
        auto* view = dynamic_cast<LView*>(pane.get());
        // A view checks its own identifier as it recurses. With duplicate identifiers the first in
        // depth-first order wins.
        LPane* found = view ? view->FindPaneByID(paneID) : (pane->GetPaneID() == paneID ? pane.get() : nullptr);
        if (found)
            return found;
    }
    return nullptr;
}

void LView::Draw(Drawing::Port& port, const Drawing::Region& portClip)
{
    // Returning here leaves out the whole subtree, whatever the visibility of the panes within.
    if (!IsVisible())
        return;
    LPane::Draw(port, portClip);
    const Drawing::Region clip = ClipToFrame(portClip);
    for (const auto& pane : mSubPanes)
        pane->Draw(port, clip);
}
