/*
 * Links a text pane and its two scroll bars in both directions. AdjustScrollBars copies the pane's
 * position, extent and view size into the bars, while bar clicks and thumb drags become scroll
 * calls on the pane. The flag mInThumbTrack keeps the first direction quiet while a thumb drag
 * runs in the second.
 */
#include "Macintosh/script-window/OMTxeScrollerPP.h"

#include "Core/Common/base/StSetValue.h"
#include "Macintosh/controls/OMPSScrollWheelAttachment.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <utility>

namespace {

// The text's scroll-bar parts.
constexpr std::int32_t kUnitBack = 1;
constexpr std::int32_t kUnitForward = 2;
constexpr std::int32_t kPageBack = 3;
constexpr std::int32_t kPageForward = 4;

// The range is set before the value, so that the value is never set against the previous range.
void SetBar(LScrollBar& bar, SInt32 maximum, SInt32 value, SInt32 viewSize)
{
    bar.SetMinValue(0);
    bar.SetMaxValue(maximum);
    bar.SetValue(value);
    bar.SetScrollViewSize(viewSize);
}

} // namespace

OMTxeScrollerPP::OMTxeScrollerPP(LStream& stream) : LScrollerView(stream) {}

OMTxeTextPP* OMTxeScrollerPP::TextPane() const
{
    return dynamic_cast<OMTxeTextPP*>(GetScrollingView());
}

void OMTxeScrollerPP::FinishCreateSelf()
{
    LScrollerView::FinishCreateSelf();
    AddAttachment(std::make_unique<OMPSScrollWheelAttachment>(GetVScrollbar(), GetHScrollbar()));
}

void OMTxeScrollerPP::AdjustScrollBars()
{
    LScrollBar* vertical = GetVScrollbar();
    LScrollBar* horizontal = GetHScrollbar();
    if (!vertical || !horizontal)
        return;
    // With nothing to scroll both bars are emptied. A view that is not a text pane, or a pane
    // without text, leaves them as they were.
    if (!GetScrollingView()) {
        SetBar(*vertical, 0, 0, 0);
        SetBar(*horizontal, 0, 0, 0);
        return;
    }
    OMTxeTextPP* pane = TextPane();
    if (mInThumbTrack || !pane || !pane->Text())
        return;
    const OBGenericPoint<int> position = pane->ScrollPosition();
    const OBGenericPoint<int> extent = pane->ScrollExtent();
    const OBGenericPoint<int> view = pane->ScrollViewSize();
    SetBar(*vertical, extent.mY, position.mY, view.mY);
    SetBar(*horizontal, extent.mX, position.mX, view.mX);
}

// Arrow clicks stop at the bar's ends, whereas page clicks go to the pane whatever the bar's value
// is.
void OMTxeScrollerPP::ScrollBarAction(const LScrollBar& bar, SInt16 part, bool vertical)
{
    OMTxeTextPP* pane = TextPane();
    if (!pane)
        return;
    switch (part) {
    case kControlUpButtonPart:
        if (bar.GetValue() > bar.GetMinValue())
            pane->ScrollAxisByPart(kUnitBack, vertical);
        break;
    case kControlDownButtonPart:
        if (bar.GetValue() < bar.GetMaxValue())
            pane->ScrollAxisByPart(kUnitForward, vertical);
        break;
    case kControlPageUpPart:
        pane->ScrollAxisByPart(kPageBack, vertical);
        break;
    case kControlPageDownPart:
        pane->ScrollAxisByPart(kPageForward, vertical);
        break;
    default:
        break;
    }
}

void OMTxeScrollerPP::ThumbScroll(LScrollBar* bar, SInt32 value)
{
    OMTxeTextPP* pane = TextPane();
    if (!pane)
        return;
    // Must be set before the scroll below, so that an AdjustScrollBars call arising from it leaves
    // the dragged bar alone.
    const StSetValue tracking(mInThumbTrack, true);
    pane->ScrollAxisTo(value, bar == GetVScrollbar());
}
