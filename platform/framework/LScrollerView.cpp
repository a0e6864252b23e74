/*
 * Ties two scroll bars to the edges of a view and turns their messages into scroll calls on the
 * scroller. FinishCreateSelf finds the scrolling view, makes both bars through AddBar and only
 * then calls AdjustScrollBars, so that an override finds the pointers set.
 */
#include "platform/framework/LScrollerView.h"

#include "platform/framework/URegistrar.h"

LScrollerView::LScrollerView(LStream& stream)
    : LView(stream.RequireFrame(), stream.ReadPaneID()), mScrollingViewID(stream.ReadCode("scrollingView"))
{
}

void LScrollerView::FinishCreateSelf()
{
    // An identifier of 0 skips the search. The pointer also stays null when the pane found is no
    // LView.
    if (mScrollingViewID != 0)
        mScrollingView = dynamic_cast<LView*>(FindPaneByID(mScrollingViewID));
    const int width = GetFrame().Width();
    const int height = GetFrame().Height();
    // Frames run top, left, bottom, right. Both bars stop short of the shared corner: 200 wide and
    // 100 high gives {0, 185, 85, 200} here and {85, 0, 100, 185} below.
    mVerticalBar = AddBar({0, width - kBarThickness, height - kBarThickness, width}, LScrollBar::Orientation::Vertical,
                          {false, true, true, true});
    mHorizontalBar = AddBar({height - kBarThickness, 0, height, width - kBarThickness},
                            LScrollBar::Orientation::Horizontal, {true, false, true, true});
    AdjustScrollBars();
}

LScrollBar* LScrollerView::AddBar(const Drawing::Rect& frame, LScrollBar::Orientation orientation,
                                  const SBooleanRect& binding)
{
    auto* bar = static_cast<LScrollBar*>(AddSubPane(std::make_unique<LScrollBar>(frame, orientation)));
    bar->SetFrameBinding(binding);
    bar->AddListener(this);
    bar->FinishCreate();
    return bar;
}

void LScrollerView::ListenToMessage(MessageT message, void* parameter)
{
    const auto& scroll = *static_cast<SScrollMessage*>(parameter);
    if (message == msg_ThumbDragged)
        ThumbScroll(scroll.scrollBar, scroll.value);
    else if (message == msg_ScrollAction && scroll.scrollBar == mVerticalBar)
        VertScroll(scroll.hotSpot);
    else if (message == msg_ScrollAction && scroll.scrollBar == mHorizontalBar)
        HorizScroll(scroll.hotSpot);
}

void LScrollerView::SubImageChanged()
{
    AdjustScrollBars();
}

void LScrollerView::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    LView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    AdjustScrollBars();
}
