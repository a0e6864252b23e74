/*
 * Most requests take one course: the text is warned with NotifyWillChange, the engine is called
 * with a drawing mode the text has agreed to, and the move is reported by kScrolled, by
 * kScrollPositionChanged or by both. Which reports go out differs by method, and for some the text
 * sends the rest itself. No scroll state is kept here: positions, limits and auto-scroll bits are
 * read from the engine's document on each call. Requests about a range carry layout as far as that
 * range before measuring it. Between construction and destruction the scroller also listens for
 * kCheckMaxScrollChanged and answers by clamping the scroll.
 */
#include "TxeText/Common/text/OBTxeTextScroller.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeScrolling.h"
#include "text-engine/txeSelection.h"

#include <algorithm>

namespace {

// The engine's unit and page steps count towards the start.
std::int16_t StepOfPart(std::int32_t part)
{
    // Parts 1 and 3 step towards the start, and 2 and 4 are the same steps negated. Any part
    // outside 1 to 6 gives no step, so ScrollByParts can move one axis while the other is passed
    // 0.
    switch (part) {
    case 1:
        return kTxeScrollUnit;
    case 2:
        return -kTxeScrollUnit;
    case 3:
        return kTxeScrollPage;
    case 4:
        return -kTxeScrollPage;
    case 5:
        return kTxeScrollToStart;
    case 6:
        return kTxeScrollToEnd;
    default:
        return kTxeScrollNone;
    }
}

// Whether clamping the scroll to the text's height would move it.
bool ScrolledPastEnd(txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    // The limits follow from the document's height, so the height is brought up to date before
    // they are asked for.
    txeUpdateDocumentHeight(document.get(), txeLayOutLast::No);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document.get(), &greatestH, &greatestV);
    // Standing exactly at the maximum is not past it.
    return document->scrollPosition.v > greatestV || document->scrollPosition.h > greatestH;
}

// The least move, vertical then horizontal, that puts the rectangle inside the margin.
OBGenericPoint<int> MoveInto(const OBGenericRect<int>& rect, const OBGenericRect<int>& margin)
{
    // Each axis gets at most one correction, and the near edge is tested first. With a margin from
    // 10 to 100, a rectangle from 95 to 115 moves by -15; one that sticks out on both sides is
    // lined up with the top or left.
    OBGenericPoint<int> move;
    if (rect.Top() < margin.Top())
        move.mY = margin.Top() - rect.Top();
    else if (rect.Bottom() > margin.Bottom())
        move.mY = margin.Bottom() - rect.Bottom();
    if (rect.Left() < margin.Left())
        move.mX = margin.Left() - rect.Left();
    else if (rect.Right() > margin.Right())
        move.mX = margin.Right() - rect.Right();
    return move;
}

} // namespace

OBTxeTextScroller::OBTxeTextScroller(OBTxeText* text) : mText(text)
{
    // Observers are matched by a plain address, so the text is registered as the same base class
    // that PostScrolled and PostFromText send; a pointer to another base could differ.
    const void* sender = text ? static_cast<OBTextInterface*>(text) : nullptr;
    OBNotificationCenter::Instance().AddObserver(this, kCheckMaxScrollChanged, sender);
}

OBTxeTextScroller::~OBTxeTextScroller()
{
    // Ends the constructor's registration, so that no notification reaches a destroyed scroller.
    OBNotificationCenter::Instance().RemoveObserver(this, std::string());
}

std::int16_t OBTxeTextScroller::DrawMode(std::int16_t mode) const
{
    return mText->EffectiveDrawMode(mode);
}

void OBTxeTextScroller::PostScrolled() const
{
    OBNotificationCenter::Instance().Post(kScrollPositionChanged, static_cast<OBTextInterface*>(mText));
}

// Told as every other scroll is, so that a pane scrolled from elsewhere, such as the spelling panel, shows it.
void OBTxeTextScroller::ScrollToSelectionStart()
{
    const OBGenericPoint<int> before = ScrollPosition();
    mText->NotifyWillChange();
    txeScrollToOffset(mText->EngineDocument(), -1, 0, 0, txeLineAlign::No, DrawMode(kTxeDrawDefault));
    // Equal bar values before and after count as no move, and then neither report goes out.
    if (ScrollPosition() == before)
        return;
    mText->NotifyChanged(OBTextChangeNotifier::kScrolled, false);
    PostScrolled();
}

std::int32_t OBTxeTextScroller::AnchorOffsetOnItsLine()
{
    const std::int32_t anchor = mText->GetRange(OBAnchoredRangeSpec(OBAnchoredRangeSpec::kAnchoredEnd)).mStart;
    const std::int32_t moving = mText->GetRange(OBAnchoredRangeSpec(OBAnchoredRangeSpec::kFreeEnd)).mStart;
    const OBGenericRect<int> area = mText->PageAreaBounds();
    // The selection was made backwards and the anchor closes a line. With a line of 0 to 20, the
    // anchor at 20 and the moving end at 5, a caret left of the page area means 20 is shown on the
    // next line, so 19 is used. As the anchor is greater than the moving end, stepping back cannot
    // pass that end.
    if (anchor > moving && mText->GetLineRange(anchor - 1).mEnd == anchor &&
        mText->CaretRect(anchor).Left() < area.Left())
        return anchor - 1;
    // The mirror case: an anchor that opens a line but shows its caret beyond the right edge steps
    // forward, from 20 to 21. An empty selection meets neither test and keeps its offset.
    if (anchor < moving && mText->GetLineRange(anchor).mStart == anchor &&
        mText->CaretRect(anchor).Left() > area.Right())
        return anchor + 1;
    return anchor;
}

void OBTxeTextScroller::RevealAnchor()
{
    if (!CanAutoScrollVertically())
        return;
    // The guard lasts to the end of the method, so the scroll and its notification both fall
    // inside it.
    const OBTextUpdateGuard guard(*mText, 0);
    if (txeScrollToOffset(mText->EngineDocument(), AnchorOffsetOnItsLine(), 0, 1, txeLineAlign::No,
                          DrawMode(kTxeDrawDefault)))
        PostScrolled();
}

bool OBTxeTextScroller::IsAttributeClear(std::uint32_t bit) const
{
    return (txeGetAttributes2(mText->EngineDocument()) & bit) == 0;
}

void OBTxeTextScroller::SetAttribute(std::uint32_t bit, bool set)
{
    // The whole word is read and written back, so the other attributes keep their values.
    const std::uint32_t attributes = txeGetAttributes2(mText->EngineDocument());
    txeSetAttributes2(set ? attributes | bit : attributes & ~bit, mText->EngineDocument());
}

bool OBTxeTextScroller::CanAutoScrollHorizontally()
{
    // The engine's bit forbids scrolling, so a clear bit means allowed; the setters negate their
    // argument for the same reason.
    return IsAttributeClear(kTxeNoHorizontalToOffset);
}

void OBTxeTextScroller::SetAutoScrollHorizontally(bool allowed)
{
    SetAttribute(kTxeNoHorizontalToOffset, !allowed);
}

bool OBTxeTextScroller::CanAutoScrollVertically()
{
    return IsAttributeClear(kTxeNoVerticalToOffset);
}

void OBTxeTextScroller::SetAutoScrollVertically(bool allowed)
{
    SetAttribute(kTxeNoVerticalToOffset, !allowed);
}

void OBTxeTextScroller::ScrollToRange(std::int32_t mode, const OBGenericRange<int>& range)
{
    const txeMemory document = mText->EngineDocument();
    mText->NotifyWillChange();
    OBGenericRect<int> view = mText->VisibleAreaBounds();
    // Only the range's start is brought into view. Layout has to reach it before its caret can be
    // placed.
    OBTxeLayOutThrough(document, range.mStart);
    if (mode == 1) {
        if (view.IsEmpty())
            view = mText->RangeBounds(mText->GetVisibleRange());
        // A third of the view is kept free on each side: a view 300 high gives a margin of 100.
        const auto horizontalMargin = static_cast<std::int16_t>(view.mDimension.mWidth / 3);
        const auto verticalMargin = static_cast<std::int16_t>(view.mDimension.mHeight / 3);
        txeScrollToOffset(document, range.mStart, horizontalMargin, verticalMargin, txeLineAlign::No,
                          DrawMode(kTxeDrawErase));
        PostScrolled();
        return;
    }
    const OBGenericRect<int> start = mText->CaretRect(range.mStart);
    // Mode 2 leaves a caret that is wholly visible where it is.
    if (mode == 2 && view.ContainsRect(start))
        return;
    // A caret already between the left and right edges gets no sideways inset, so mode 2 then
    // moves vertically only.
    const bool inside = view.Left() < start.Left() && view.Right() > start.Right();
    OBGenericRect<int> margin = view;
    margin.Inflate(inside ? 0 : -(view.mDimension.mWidth / 4), -(view.mDimension.mHeight / 8));
    // The delta is how far the text moves. With a view from 0 to 800 and the caret's top at 500,
    // mode 3 gives 100 - 500 = -400, and modes other than 2 and 3 give -500.
    OBGenericPoint<int> delta(0, (mode == 3 ? margin.Top() : view.Top()) - start.Top());
    if (mode == 2)
        delta = MoveInto(start, margin);
    txeScrollByDelta(document, delta.mX, delta.mY, DrawMode(kTxeDrawErase));
    PostScrolled();
}

void OBTxeTextScroller::ScrollByParts(std::int32_t horizontalPart, std::int32_t verticalPart)
{
    // No report of the finished scroll is sent from here: OBTxeText::ScrollByParts first moves the
    // surface's origin, then sends both.
    mText->NotifyWillChange();
    txeScrollByUnits(mText->EngineDocument(), StepOfPart(horizontalPart), StepOfPart(verticalPart),
                     DrawMode(kTxeDrawDefault));
}

void OBTxeTextScroller::ScrollByPixels(std::int32_t dx, std::int32_t dy)
{
    mText->NotifyWillChange();
    txeScrollByDelta(mText->EngineDocument(), dx, dy, DrawMode(kTxeDrawDefault));
    mText->NotifyChanged(OBTextChangeNotifier::kScrolled, false);
}

OBGenericRect<int> OBTxeTextScroller::TextRect(const OBGenericRect<int>& rect) const
{
    const OBPaintSurface& surface = mText->PaintSurface();
    const OBGenericPoint<int> topLeft = surface.PortToLocal({rect.Left(), rect.Top()});
    const OBGenericPoint<int> bottomRight = surface.PortToLocal({rect.Right(), rect.Bottom()});
    return {topLeft.mX, topLeft.mY, bottomRight.mX, bottomRight.mY};
}

std::int32_t OBTxeTextScroller::ToTextUnits(std::int32_t delta) const
{
    // The product is taken in 64 bits so that a large delta cannot overflow. At a scale of 2000,
    // 90 becomes 45 and -7 becomes -3, rounded towards zero. The scale must not be zero.
    return static_cast<std::int32_t>(delta * 1000LL / mText->ScaleThousandths());
}

void OBTxeTextScroller::RevealRangeOutside(const OBGenericRect<int>& cover, const OBGenericRange<int>& range)
{
    mText->NotifyWillChange();
    const OBGenericRect<int> bounds = TextRect(mText->SurfaceBounds());
    OBTxeLayOutThrough(mText->EngineDocument(), range.mEnd);
    // The free bands above and below the cover; a cover that reaches or passes an edge leaves a
    // band of 0 there.
    const int topBand = cover.Top() > bounds.Top() ? cover.Top() - bounds.Top() : 0;
    const int bottomBand = bounds.Bottom() < cover.Bottom() ? 0 : bounds.Bottom() - cover.Bottom();
    OBGenericRect<int> caret = TextRect(mText->CaretRect(range.mStart));
    // A caret has no width, yet a cover over its line hides it.
    caret.mDimension.mWidth = std::max(caret.mDimension.mWidth, 1);
    if (bounds.ContainsRect(caret) && !caret.Intersects(cover))
        return;
    int delta = 0;
    // The larger band wins, and a tie goes to the lower one. With bounds 0 to 600 and a cover from
    // 300 to 400 the bands are 300 and 200, so a caret top between 0 and 250 may stay; one at 350
    // moves by -300 to 50, a sixth of the band below the top.
    if (bottomBand < topBand) {
        if (!(bounds.Top() < caret.Top() && caret.Top() < cover.Top() - topBand / 6))
            delta = bounds.Top() + topBand / 6 - caret.Top();
    } else if (!(cover.Bottom() < caret.Top() && caret.Top() < bounds.Bottom() - bottomBand / 6)) {
        // With a cover from 100 to 200 in the same bounds, the lower band is 400 and the caret
        // lands at 200 + 66 = 266.
        delta = cover.Bottom() + bottomBand / 6 - caret.Top();
    }
    if (delta != 0)
        txeScrollByDelta(mText->EngineDocument(), 0, ToTextUnits(delta), DrawMode(kTxeDrawDefault));
    mText->NotifyChanged(OBTextChangeNotifier::kScrolled, false);
}

OBGenericPoint<int> OBTxeTextScroller::ScrollPosition()
{
    std::int16_t horizontal = 0;
    std::int16_t vertical = 0;
    txeGetScrollBarValues(mText->EngineDocument(), &horizontal, &vertical, nullptr, nullptr);
    return {horizontal, vertical};
}

void OBTxeTextScroller::ScrollToPosition(const OBGenericPoint<int>& position)
{
    mText->NotifyWillChange();
    SetScrollPosition(position);
    mText->NotifyChanged(OBTextChangeNotifier::kScrolled, false);
    PostScrolled();
}

void OBTxeTextScroller::SetScrollPosition(const OBGenericPoint<int>& position)
{
    // The position is in scroll bar values, as ScrollPosition and MaxScrollPosition return them,
    // not in pixels, and must fit 16 bits. Nothing is reported from here; ScrollToPosition adds
    // the notices.
    txeScrollToBarValues(mText->EngineDocument(), static_cast<std::int16_t>(position.mX),
                         static_cast<std::int16_t>(position.mY), txeLineAlign::No, DrawMode(kTxeDrawDefault));
}

OBGenericPoint<int> OBTxeTextScroller::MaxScrollPosition()
{
    std::int16_t horizontal = 0;
    std::int16_t vertical = 0;
    txeGetScrollBarValues(mText->EngineDocument(), nullptr, nullptr, &horizontal, &vertical);
    return {horizontal, vertical};
}

OBGenericPoint<int> OBTxeTextScroller::ScrollBarDivisors()
{
    // One is the divisor that changes nothing, so it is the starting value in place of zero.
    std::int32_t horizontal = 1;
    std::int32_t vertical = 1;
    txeGetScrollBarDivisors(mText->EngineDocument(), &horizontal, &vertical);
    return {horizontal, vertical};
}

std::int32_t OBTxeTextScroller::VerticalScrollUnit()
{
    std::int16_t unit = 0;
    txeGetScrollUnits(mText->EngineDocument(), nullptr, &unit, nullptr, nullptr);
    return unit;
}

std::int32_t OBTxeTextScroller::HorizontalScrollUnit()
{
    std::int16_t unit = 0;
    txeGetScrollUnits(mText->EngineDocument(), &unit, nullptr, nullptr, nullptr);
    return unit;
}

void OBTxeTextScroller::Notify(const OBNotification& notification)
{
    // The name is tested first, so other notifications never touch the scroll.
    if (notification.GetName() == kCheckMaxScrollChanged && PinScrollToMaximum())
        PostScrolled();
}

bool OBTxeTextScroller::PinScrollToMaximum()
{
    const txeMemory document = mText->EngineDocument();
    mText->NotifyWillChange();
    // A key seldom leaves the scroll past its end: the caret is hidden only for a clamp that scrolls.
    if (!ScrolledPastEnd(document))
        return txeClampScroll(document, kTxeDrawDefault) != 0;
    // Remembered so that a caret that was already hidden is not switched on afterwards.
    const bool caretShown = txeCaretVisible(document) != 0;
    // The caret goes before the clamp moves the picture, and comes back only once the text is in
    // its new place.
    txeDrawCaretMode(document, kTxeCaretHide);
    const bool moved = txeClampScroll(document, kTxeDrawDefault) != 0;
    if (caretShown)
        txeDrawCaretMode(document, kTxeCaretShow);
    return moved;
}
