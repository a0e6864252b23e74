// The drag side of OMTxeTextPP: dragging the selection out and putting dropped data in.
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include "Core/Common/graphics/OBRegion.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"
#include "TxeText/Macintosh/OMTxeDragTask.h"
#include "platform/framework/LWindow.h"

namespace {

// Rectangle edges are half open: one from left 10 to right 20 holds x from 10 to 19, so a point on
// the shared edge of two neighbours belongs to one of them. An empty region has no rectangles and
// contains nothing.
bool RegionContains(const OBRegion& region, const OBGenericPoint<int>& point)
{
    for (const Rect& rect : region.GetRgnHandle()->GetRects())
        if (point.mX >= rect.left && point.mX < rect.right && point.mY >= rect.top && point.mY < rect.bottom)
            return true;
    return false;
}

} // namespace

bool OMTxeTextPP::TrackSelectionDrag(const EventRecord& event, Drawing::Point localPoint)
{
    OBTxeText* text = Text();
    if (!text || text->IsLocked() || text->RangeOf(gSelectionRangeSpec).IsEmpty())
        return false;
    // The region is tested first, so the mouse tracker is asked only about a press that lies on
    // the selection.
    if (!RegionContains(*text->SelectionRegion(), {localPoint.h, localPoint.v}) ||
        !mMouseTracker->DragStarted(event.where))
        return false;
    // InsertDroppedAt reads this flag to tell the pane's own drag from a foreign one. It must be
    // up for the whole of DoDrag and down again on both ways out, or a later foreign drop would
    // count as a move within the pane.
    mDraggingSelf = true;
    try {
        OMTxeDragTask(event, *mDragAndDrop).DoDrag();
    } catch (...) {
        mDraggingSelf = false;
        throw;
    }
    mDraggingSelf = false;
    FocusDraw();
    Refresh();
    return true;
}

void OMTxeTextPP::InsertDroppedAt(std::int32_t offset, bool copy, OBTxeScrapBase* scrap, const std::string& dropped)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    // Both ends count as inside: with 5 to 9 selected, own drops at 5 and at 9 are ignored, copies
    // too, while 4 and 10 go through.
    if (mDraggingSelf && offset >= selection.mStart && offset <= selection.mEnd)
        return;
    InsertDropped(offset, mDraggingSelf, copy, scrap, dropped);
}

void OMTxeTextPP::SetDragAndDrop(std::unique_ptr<OMTextPaneDragAndDrop> dragAndDrop)
{
    mDragAndDrop = std::move(dragAndDrop);
    InstallDropArea();
}

void OMTxeTextPP::InstallDropArea()
{
    // The handler is used without a test, so it must be set before this runs with a window and a
    // text present.
    if (LWindow* window = GetWindow(); window && Text())
        mDragAndDrop->InstallDropArea(window->GetMacWindow());
}
