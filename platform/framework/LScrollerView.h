// A view that frames one scrolling view with a vertical scroll bar on its right and a horizontal one along its
// bottom. It hears its bars and hands each action to its scroll operations, which subclasses give meaning; its bars
// are brought up to date whenever the scrolling view's image changes or the scroller is resized.
#pragma once

#include "platform/framework/LScrollBar.h"
#include "platform/framework/LView.h"

class LStream;

class LScrollerView : public LView, public LListener {
public:
    static constexpr int kBarThickness = 15;

    // "scrollingView" names the pane identifier of the scrolling view among the scroller's panes.
    explicit LScrollerView(LStream& stream);

    // Null when the scroller's panes have none of that identifier.
    LView* GetScrollingView() const { return mScrollingView; }
    LScrollBar* GetVScrollbar() const { return mVerticalBar; }
    LScrollBar* GetHScrollbar() const { return mHorizontalBar; }

    void ListenToMessage(MessageT message, void* parameter) override;
    // The scrolling view's image (what it shows, how far it is scrolled, how large it is) changed.
    void SubImageChanged();
    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;

    // Sets the bars' ranges and values from the scrolling view; nothing here.
    virtual void AdjustScrollBars() {}

protected:
    void FinishCreateSelf() override;
    // An arrow or page part of a bar was clicked.
    virtual void VertScroll(SInt16 /*part*/) {}
    virtual void HorizScroll(SInt16 /*part*/) {}
    // The thumb of a bar was dragged to a value.
    virtual void ThumbScroll(LScrollBar* /*bar*/, SInt32 /*value*/) {}

private:
    LScrollBar* AddBar(const Drawing::Rect& frame, LScrollBar::Orientation orientation, const SBooleanRect& binding);

    PaneIDT mScrollingViewID;
    LView* mScrollingView = nullptr;
    LScrollBar* mVerticalBar = nullptr;
    LScrollBar* mHorizontalBar = nullptr;
};
