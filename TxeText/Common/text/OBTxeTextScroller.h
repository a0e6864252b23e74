// The scrolling of one styled text: each request becomes the engine's scroll calls, bracketed by the text's change
// notifications. It also pulls the view back when the text has become shorter than where it was scrolled to.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "TxeText/Common/text/OBScrollable.h"

class OBTxeText;

class OBTxeTextScroller : public OBScrollable, public OBObserver {
public:
    // The text owns the scroller and outlives it.
    explicit OBTxeTextScroller(OBTxeText* text);
    ~OBTxeTextScroller() override;
    OBTxeTextScroller(const OBTxeTextScroller&) = delete;
    OBTxeTextScroller& operator=(const OBTxeTextScroller&) = delete;

    void ScrollToSelectionStart() override;
    void RevealAnchor() override;
    bool CanAutoScrollHorizontally() override;
    void SetAutoScrollHorizontally(bool allowed) override;
    bool CanAutoScrollVertically() override;
    void SetAutoScrollVertically(bool allowed) override;
    // Mode 1 centres the start in a third of the view; 2 brings it just inside when it is not visible; 3 puts it an
    // eighth below the top; any other mode at the top.
    void ScrollToRange(std::int32_t mode, const OBGenericRange<int>& range) override;
    void ScrollByParts(std::int32_t horizontalPart, std::int32_t verticalPart) override;
    void ScrollByPixels(std::int32_t dx, std::int32_t dy) override;
    // Keeps the caret out from under a rectangle that covers part of the view, moving it into the larger free band.
    void RevealRangeOutside(const OBGenericRect<int>& rect, const OBGenericRange<int>& range) override;
    OBGenericPoint<int> ScrollPosition() override;
    void ScrollToPosition(const OBGenericPoint<int>& position) override;
    void SetScrollPosition(const OBGenericPoint<int>& position) override;
    OBGenericPoint<int> MaxScrollPosition() override;
    // The pixels one scroll position stands for: a long text's positions are scaled down to fit the bars.
    OBGenericPoint<int> ScrollBarDivisors();
    std::int32_t VerticalScrollUnit() override;
    std::int32_t HorizontalScrollUnit() override;

    void Notify(const OBNotification& notification) override;

    // Whether a scroll value beyond the maximum was pulled back.
    bool PinScrollToMaximum();

private:
    bool IsAttributeClear(std::uint32_t bit) const;
    void SetAttribute(std::uint32_t bit, bool set);
    // The text's drawing mode for an engine call that may redraw.
    std::int16_t DrawMode(std::int16_t mode) const;
    void PostScrolled() const;
    // The anchored end, moved off a line end where its caret would show on the neighbouring line.
    std::int32_t AnchorOffsetOnItsLine();
    // Bounds in the text's coordinates.
    OBGenericRect<int> TextRect(const OBGenericRect<int>& rect) const;
    std::int32_t ToTextUnits(std::int32_t delta) const;

    OBTxeText* mText;
};
