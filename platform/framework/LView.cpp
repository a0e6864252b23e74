/*
 * Keeps sub-panes in a vector whose order is their stacking: drawing walks it forwards and hit
 * tests walk it backwards, so the pane painted last gets the click. Searches, activation and
 * filled frames go down the tree by telling nested views from plain panes with a dynamic_cast.
 * Points stay in port coordinates all the way, while clips narrow at each view.
 */
#include "platform/framework/LView.h"

#include <algorithm>

namespace {

// Rectangles apart from each other give an inverted result: {0, 0, 10, 10} and {20, 0, 30, 10}
// make {20, 0, 10, 10}, whose bottom lies above its top. Users must read that as empty.
Drawing::Rect Intersection(const Drawing::Rect& one, const Drawing::Rect& other)
{
    return {std::max(one.top, other.top), std::max(one.left, other.left), std::min(one.bottom, other.bottom),
            std::min(one.right, other.right)};
}

} // namespace

LPane* LView::AddSubPane(std::unique_ptr<LPane> pane)
{
    // The link comes first, so that the pane already has its view when it hears of its place.
    pane->mSuperView = this;
    mSubPanes.push_back(std::move(pane));
    mSubPanes.back()->PlaceChanged();
    mSubPanes.back()->Refresh();
    return mSubPanes.back().get();
}

std::unique_ptr<LPane> LView::RemoveSubPane(LPane* pane)
{
    const auto found = std::ranges::find_if(mSubPanes, [pane](const auto& sub) { return sub.get() == pane; });
    if (found == mSubPanes.end())
        return nullptr;
    // Refresh must run while the pane still has its place in this view.
    pane->Refresh();
    // Ownership is taken out before the erase, which would otherwise destroy the pane.
    std::unique_ptr<LPane> removed = std::move(*found);
    mSubPanes.erase(found);
    removed->mSuperView = nullptr;
    removed->PlaceChanged();
    return removed;
}

void LView::ActivatePanes()
{
    ActivateSelf();
    for (const auto& pane : mSubPanes) {
        // A nested view calls its own ActivateSelf, so it is told once only.
        if (auto* view = dynamic_cast<LView*>(pane.get()))
            view->ActivatePanes();
        else
            pane->ActivateSelf();
    }
}

void LView::PlaceChanged()
{
    for (const auto& pane : mSubPanes)
        pane->PlaceChanged();
}

LPane* LView::FindDeepSubPaneContaining(Drawing::Point portPoint) const
{
    // The frontmost pane, the last added, is hit first.
    for (auto it = mSubPanes.rbegin(); it != mSubPanes.rend(); ++it) {
        const auto& pane = *it;
        // A hidden view is passed over together with everything inside it.
        if (!pane->mVisible || !pane->PointIsInFrame(portPoint))
            continue;
        if (const auto* view = dynamic_cast<const LView*>(pane.get()))
            if (LPane* deeper = view->FindDeepSubPaneContaining(portPoint))
                return deeper;
        // A view hit where none of its sub-panes lies is itself the answer.
        return pane.get();
    }
    return nullptr;
}

std::vector<Drawing::Rect> LView::FilledFrames() const
{
    std::vector<Drawing::Rect> frames;
    if (!IsVisible())
        return frames;
    // Drawing is clipped to every view on the way down.
    const Drawing::Rect clip = CalcPortFrameRect();
    for (const auto& pane : mSubPanes) {
        if (pane->FillsFrame() && pane->IsVisible())
            frames.push_back(Intersection(pane->CalcPortFrameRect(), clip));
        // The nested frames are already clipped to their own view; here they are clipped to this
        // one too.
        if (const auto* view = dynamic_cast<const LView*>(pane.get()))
            for (const Drawing::Rect& frame : view->FilledFrames())
                frames.push_back(Intersection(frame, clip));
    }
    return frames;
}

void LView::Click(const EventRecord& event, Drawing::Point portPoint)
{
    for (auto it = mSubPanes.rbegin(); it != mSubPanes.rend(); ++it)
        if ((*it)->mVisible && (*it)->PointIsInFrame(portPoint)) {
            (*it)->Click(event, portPoint);
            return;
        }
    LPane::Click(event, portPoint);
}

LPane* LView::FindPaneByID(PaneIDT paneID)
{
    if (GetPaneID() == paneID)
        return this;
    for (const auto& pane : mSubPanes) {
        auto* view = dynamic_cast<LView*>(pane.get());
        // A nested view tests its own identifier in the recursion, a plain pane is tested here.
        // With duplicates the first one added wins, after its own sub-panes have been searched.
        LPane* found = view ? view->FindPaneByID(paneID) : (pane->GetPaneID() == paneID ? pane.get() : nullptr);
        if (found)
            return found;
    }
    return nullptr;
}

void LView::Draw(Drawing::Port& port, const Drawing::Region& portClip)
{
    if (!IsVisible())
        return;
    // The view draws itself first, so that its sub-panes paint over it.
    LPane::Draw(port, portClip);
    const Drawing::Region clip = ClipToFrame(portClip);
    for (const auto& pane : mSubPanes)
        pane->Draw(port, clip);
}

void LView::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    LPane::ResizeFrameBy(widthDelta, heightDelta, refresh);
    // LWindow also calls this step alone, after setting its frame itself.
    AdaptSubPanes(widthDelta, heightDelta, refresh);
}

void LView::AdaptSubPanes(int widthDelta, int heightDelta, bool refresh)
{
    for (const auto& pane : mSubPanes)
        pane->AdaptToSuperFrameSize(widthDelta, heightDelta, refresh);
}
