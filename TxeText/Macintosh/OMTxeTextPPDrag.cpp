// The drag side of OMTxeTextPP: dragging the selection out and putting dropped data in.
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include "Core/Common/OBRegion.h"
#include "Core/Common/OBSharedRangeSpecs.h"
#include "Core/Common/OBSmartExtendRangeSpec.h"
#include "Core/Macintosh/OMMouseTracker.h"
#include "TxeText/Common/OBTxeCmdHandler.h"
#include "TxeText/Common/OBTxeText.h"
#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"
#include "TxeText/Macintosh/OMTxeDragTask.h"

namespace {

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
    if (!RegionContains(*text->SelectionRegion(), {localPoint.h, localPoint.v}) ||
        !mMouseTracker->DragStarted(event.where))
        return false;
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

void OMTxeTextPP::InsertDropped(Point globalMouse, bool copy, const DropInserter& insert)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    FocusDraw();
    std::int32_t offset = text->OffsetAtSurfacePoint(PortToLocal(GlobalToPort({globalMouse.h, globalMouse.v})));
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    const bool moving = mDraggingSelf && !copy;
    if (mDraggingSelf && offset >= selection.mStart && offset <= selection.mEnd)
        return;
    {
        const StUndoGroup group(*text, OBTxeUndoKind::kPaste);
        if (moving) {
            // The dragged words go first, with a blank they would leave doubled; the drop point moves with the text
            // after them. Only this pane's own data is moved, and it always reads.
            const OBGenericRange<int> removed = text->RangeOf(
                OBSmartExtendRangeSpec(OBRangeSpec(selection), OBSmartExtendRangeSpec::kKeepParagraphMark));
            text->DeleteText(OBRangeSpec(removed));
            if (offset >= removed.mEnd)
                offset -= removed.mEnd - removed.mStart;
            else if (offset > removed.mStart)
                offset = removed.mStart;
        }
        text->SetSelection(OBRangeSpec(insert(*text, OBRangeSpec(offset))), 1);
    }
    Refresh();
}
