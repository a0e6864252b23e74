// The scroller of a text pane: its bars show the pane's scroll position and extent rather than an image's, and
// their arrows, pages and thumbs scroll the pane. The mouse wheel over it scrolls it through its bars.
#pragma once

#include "platform/framework/LAttachment.h"
#include "platform/framework/LScrollerView.h"
#include "platform/framework/URegistrar.h"

class OMTxeTextPP;

class OMTxeScrollerPP : public LScrollerView, public LAttachable {
public:
    static constexpr ClassIDT class_ID = FourCC("OMsr");

    explicit OMTxeScrollerPP(LStream& stream);

    // Null unless the scrolling view is a text pane.
    OMTxeTextPP* TextPane() const;
    // Nothing while a thumb drag is being applied: the thumb is where the change comes from.
    void AdjustScrollBars() override;

protected:
    void FinishCreateSelf() override;
    void VertScroll(SInt16 part) override { ScrollBarAction(*GetVScrollbar(), part, true); }
    void HorizScroll(SInt16 part) override { ScrollBarAction(*GetHScrollbar(), part, false); }
    void ThumbScroll(LScrollBar* bar, SInt32 value) override;

private:
    void ScrollBarAction(const LScrollBar& bar, SInt16 part, bool vertical);

    bool mInThumbTrack = false;
};
