// A styled text scrolls through its scroller; the operations that move the view keep the surface's origin with it.
#include "TxeText/Common/text/OBTxeText.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeTextScroller.h"
#include "TxeText/Common/text/StDrawPreparation.h"

void OBTxeText::FollowScrollPosition()
{
    // The surface's origin is a copy of the scroll position, so it goes stale when the engine
    // scrolls and has to be set again.
    mPaintSurface.SetOrigin(ScrollPosition());
}

void OBTxeText::ScrollToSelectionStart()
{
    {
        // The inner block ends the drawing preparation before the origin is moved.
        const StDrawPreparation preparation(mDrawPrepMgr);
        mScroller->ScrollToSelectionStart();
    }
    FollowScrollPosition();
}

void OBTxeText::ScrollByParts(std::int32_t horizontalPart, std::int32_t verticalPart)
{
    mScroller->ScrollByParts(horizontalPart, verticalPart);
    // The origin is set before anyone is told, so that an observer that draws in answer already
    // finds the new one. The scroller has sent only the warning for this request, so both reports
    // follow here.
    FollowScrollPosition();
    NotifyChanged(OBTextChangeNotifier::kScrolled, false);
    OBNotificationCenter::Instance().Post(kScrollPositionChanged, static_cast<OBTextInterface*>(this));
}

void OBTxeText::ScrollByPixels(std::int32_t dx, std::int32_t dy)
{
    mScroller->ScrollByPixels(dx, dy);
    // The scroller has already sent kScrolled to the text; only the notification for outside
    // observers is left to post.
    OBNotificationCenter::Instance().Post(kScrollPositionChanged, static_cast<OBTextInterface*>(this));
}

void OBTxeText::RevealAnchor()
{
    mScroller->RevealAnchor();
}

bool OBTxeText::CanAutoScrollHorizontally()
{
    return mScroller->CanAutoScrollHorizontally();
}

void OBTxeText::SetAutoScrollHorizontally(bool allowed)
{
    mScroller->SetAutoScrollHorizontally(allowed);
}

bool OBTxeText::CanAutoScrollVertically()
{
    return mScroller->CanAutoScrollVertically();
}

void OBTxeText::SetAutoScrollVertically(bool allowed)
{
    mScroller->SetAutoScrollVertically(allowed);
}

void OBTxeText::ScrollToRange(std::int32_t mode, const OBGenericRange<int>& range)
{
    // The scroller posts the notification for this request itself, so nothing is added here;
    // posting again would tell observers twice.
    mScroller->ScrollToRange(mode, range);
}

void OBTxeText::RevealRangeOutside(const OBGenericRect<int>& rect, const OBGenericRange<int>& range)
{
    mScroller->RevealRangeOutside(rect, range);
}

OBGenericPoint<int> OBTxeText::ScrollPosition()
{
    return mScroller->ScrollPosition();
}

void OBTxeText::ScrollToPosition(const OBGenericPoint<int>& position)
{
    mScroller->ScrollToPosition(position);
}

void OBTxeText::SetScrollPosition(const OBGenericPoint<int>& position)
{
    // Unlike ScrollToPosition, this neither warns the text nor reports the move, so a caller that
    // needs observers to know must tell them.
    mScroller->SetScrollPosition(position);
}

OBGenericPoint<int> OBTxeText::MaxScrollPosition()
{
    return mScroller->MaxScrollPosition();
}

OBGenericPoint<int> OBTxeText::ScrollBarDivisors()
{
    return mScroller->ScrollBarDivisors();
}

std::int32_t OBTxeText::VerticalScrollUnit()
{
    return mScroller->VerticalScrollUnit();
}

std::int32_t OBTxeText::HorizontalScrollUnit()
{
    return mScroller->HorizontalScrollUnit();
}
