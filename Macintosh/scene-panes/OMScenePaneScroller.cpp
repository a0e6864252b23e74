/*
 * Keeps a vertical scroll bar and the image of a scene table in step. The table holds the
 * position: clicks on the bar ask the table to scroll, and AdjustScrollBars copies position, range
 * and view height back to the bar. If creation finds no table, these methods do nothing.
 */
#include "Macintosh/scene-panes/OMScenePaneScroller.h"

#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "Macintosh/scene-panes/OMScenePane.h"

#include <algorithm>

OMScenePaneScroller::OMScenePaneScroller(LStream& stream) : LScrollerView(stream) {}

void OMScenePaneScroller::FinishCreateSelf()
{
    // Set before the base class finishes, since AdjustScrollBars returns early while it is null.
    mScenePane = dynamic_cast<OMScenePane*>(FindPaneByID(OMIndexCardsView::kTableID));
    LScrollerView::FinishCreateSelf();
    GetHScrollbar()->Hide();
    GetVScrollbar()->ResizeFrameBy(0, kBarThickness, false);
    AdjustScrollBars();
}

void OMScenePaneScroller::AdjustScrollBars()
{
    LScrollBar* bar = GetVScrollbar();
    if (bar == nullptr || mScenePane == nullptr)
        return;
    const int visible = mScenePane->GetFrame().Height();
    bar->SetMinValue(0);
    // An image of 1000 in a view of 400 ends the bar at 600; an image shorter than the view gives
    // 0 rather than a negative end.
    bar->SetMaxValue(std::max(0, mScenePane->GetImageHeight() - visible));
    bar->SetValue(mScenePane->GetScrollPosition());
    bar->SetScrollViewSize(visible);
}

void OMScenePaneScroller::VertScroll(SInt16 part)
{
    if (mScenePane == nullptr)
        return;
    // A page keeps one line of what showed.
    const int page = std::max(kLineStep, mScenePane->GetFrame().Height() - kLineStep);
    int step = 0;
    switch (part) {
    case kControlUpButtonPart:
        step = -kLineStep;
        break;
    case kControlDownButtonPart:
        step = kLineStep;
        break;
    case kControlPageUpPart:
        step = -page;
        break;
    case kControlPageDownPart:
        step = page;
        break;
    default:
        return;
    }
    mScenePane->ScrollImageTo(mScenePane->GetScrollPosition() + step);
    // The bar takes the position the table reached, which can fall short of the step at the
    // image's end.
    AdjustScrollBars();
}

void OMScenePaneScroller::ThumbScroll(LScrollBar*, SInt32 value)
{
    if (mScenePane != nullptr)
        mScenePane->ScrollImageTo(value);
}
