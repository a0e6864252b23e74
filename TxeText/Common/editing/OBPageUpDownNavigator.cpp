/*
 * Scrolls the view by a page and then moves the caret by the same height, or goes to the end of
 * the text when no scrolling is left. Subclasses choose the direction through ScrollPage, and
 * caret or selection through MoveTo.
 */
#include "TxeText/Common/editing/OBPageUpDownNavigator.h"

#include "TxeText/Common/editing/OBTextPane.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTxeText.h"

bool OBPageUpDownNavigator::PageMove()
{
    ScrollPage();
    const OBGenericRect<int> visible = Text().VisibleAreaBounds();
    // Measured after the scroll: in a view 400 high, a caret 100 below the top lies 300 above it
    // after a full page down, and adding 400 brings the point back to 100. If the old place is
    // still shown, the point stays.
    const OBGenericRect<int> box = Text().CaretRect(MovingEnd());
    OBGenericPoint<int> point{box.Left(), box.Top()};
    const OBGenericRange<int> shown = Text().RangeOf(gVisibleRangeSpec);
    const std::int32_t under = Text().GetOffsetFromPoint(point);
    if (under < shown.mStart)
        point.mY += visible.mDimension.mHeight;
    else if (under > shown.mEnd)
        point.mY -= visible.mDimension.mHeight;
    MoveTo(Text().GetOffsetFromPoint(point));
    return true;
}

bool OBPageUpDownNavigator::IsScrolledToTop()
{
    OBScrollable* scrollable = GetScrollable();
    // Without a scrollable the view counts as being at both ends.
    return scrollable == nullptr || scrollable->ScrollPosition().mY == 0;
}

bool OBPageUpDownNavigator::IsScrolledToBottom()
{
    OBScrollable* scrollable = GetScrollable();
    return scrollable == nullptr || scrollable->ScrollPosition().mY == scrollable->MaxScrollPosition().mY;
}

bool OBPreviousPageNavigator::Navigate()
{
    if (!IsScrolledToTop())
        return PageMove();
    MoveTo(0);
    return true;
}

void OBPreviousPageNavigator::ScrollPage()
{
    mPane.ScrollBy(0, OBTextPane::kScrollPageTowardStart);
}

bool OBNextPageNavigator::Navigate()
{
    if (!IsScrolledToBottom())
        return PageMove();
    MoveTo(DocumentEnd());
    return true;
}

void OBNextPageNavigator::ScrollPage()
{
    mPane.ScrollBy(0, OBTextPane::kScrollPageTowardEnd);
}
