/*
 * Sends the pane's selection out as drag flavours, inserts text dropped on the pane, and meanwhile
 * shows a drop caret and scrolls at the edges. The caret is drawn by inverting pixels, so
 * mDropCaret must match the screen: it holds the offset of the caret now drawn, or -1 for none.
 * Leaving the pane erases the caret and starts a timer that calls Perform for each scroll step;
 * entering again or dropping stops it. Mouse positions go from global to port to local coordinates
 * before they are compared with the frame or the text.
 */
#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"

#include "Core/Common/graphics/OBRegion.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Macintosh/base/OMDragMgr.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LWindow.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The flavour's bytes, or none when it is missing, empty, too large to hold or not read whole.
std::optional<std::string> FlavorBytes(DragRef drag, DragItemRef item, FlavorType type)
{
    Size size = 0;
    // The upper bound keeps the size within the 32-bit count that ReceiveDragItem later passes to
    // the memory block.
    if (GetFlavorDataSize(drag, item, type, &size) != noErr || size <= 0 ||
        size > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    Size read = size;
    // The count goes in as the room available and comes back as the bytes delivered, so a flavour
    // whose length no longer matches is refused.
    if (GetFlavorData(drag, item, type, bytes.data(), &read, 0) != noErr || read != size)
        return std::nullopt;
    return bytes;
}

// -1, 0 or 1: whether the coordinate lies before, within or after the span.
int Side(int coordinate, int low, int high)
{
    // The span includes its low end but not its high end: for 0 to 100, 99 gives 0, 100 gives 1
    // and -1 gives -1.
    return coordinate < low ? -1 : coordinate >= high ? 1 : 0;
}

} // namespace

bool OMTextPaneDragAndDrop::HasFlavor(DragRef drag, DragItemRef item, FlavorType type)
{
    Size size = 0;
    // Asks only for the size, so an empty flavour counts as present here, although FlavorBytes
    // refuses it at the drop.
    return GetFlavorDataSize(drag, item, type, &size) == noErr;
}

OBTxeText* OMTextPaneDragAndDrop::Text() const
{
    return mPane.Text();
}

bool OMTextPaneDragAndDrop::PointInDropArea(Point globalPoint)
{
    const OBGenericPoint<int> local = mPane.PortToLocal(mPane.GlobalToPort({globalPoint.h, globalPoint.v}));
    return mPane.LocalFrame().ContainsPoint(local);
}

bool OMTextPaneDragAndDrop::ItemIsAcceptable(DragRef drag, DragItemRef item)
{
    const OBTxeText* text = Text();
    return text && !text->IsLocked() && (HasFlavor(drag, item, kStyledFlavor) || HasFlavor(drag, item, kTextFlavor));
}

void OMTextPaneDragAndDrop::EnterDropArea(DragRef /*drag*/)
{
    mScrollTimer.reset();
    // Nothing needs erasing on entry, because LeaveDropArea and ReceiveDragItem both take the
    // caret away.
    mDropCaret = -1;
}

void OMTextPaneDragAndDrop::InsideDropArea(DragRef drag)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    std::int32_t offset = DropOffset(drag);
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    // Both ends count as inside: while the pane drags its own selection of 5 to 9, offsets 5 and 9
    // show no caret either.
    if (mPane.IsDraggingSelf() && offset >= selection.mStart && offset <= selection.mEnd)
        offset = -1;
    // Drawing again at the same offset would invert the caret away.
    if (offset == mDropCaret)
        return;
    // The old caret goes first, while mDropCaret still tells where it was drawn.
    EraseDropCaret();
    if (offset != -1)
        ToggleDropCaret(offset);
    mDropCaret = offset;
}

void OMTextPaneDragAndDrop::LeaveDropArea(DragRef /*drag*/)
{
    EraseDropCaret();
    // Without a text or a timer factory the pane simply does not scroll.
    OBPeriodicActionFactory* timers = OBPeriodicActionFactory::Instance();
    if (Text() && timers)
        mScrollTimer = timers->CreateTimerHz(*this, kScrollStepsPerSecond);
}

void OMTextPaneDragAndDrop::Perform()
{
    OBTxeText* text = Text();
    OMMouseTracker& mouse = mPane.MouseTracker();
    if (!text || !mouse.StillDown()) {
        mScrollTimer.reset();
        return;
    }
    const Point global = mouse.GetMouse();
    const OBGenericPoint<int> local = mPane.PortToLocal(mPane.GlobalToPort({global.h, global.v}));
    const OBGenericRect<int> frame = mPane.LocalFrame();
    OBGenericRect<int> band = frame;
    band.Inflate(kScrollBand, kScrollBand);
    // Scrolling goes on only in the ring between frame and band. With a frame from 0 to 300 and a
    // band of 20, a mouse at 310 scrolls, while 290 and 325 both end it.
    if (frame.ContainsPoint(local) || !band.ContainsPoint(local)) {
        mScrollTimer.reset();
        return;
    }
    // Each direction on its own, so that a text that scrolls only one way still follows the mouse that way.
    const int down = Side(local.mY, frame.Top(), frame.Bottom());
    const int right = Side(local.mX, frame.Left(), frame.Right());
    // Part 1 is for a mouse above or left of the frame and part 2 for one below or right; the last
    // argument picks the vertical axis.
    if (down != 0 && text->CanAutoScrollVertically())
        mPane.ScrollAxisByPart(down < 0 ? 1 : 2, true);
    if (right != 0 && text->CanAutoScrollHorizontally())
        mPane.ScrollAxisByPart(right < 0 ? 1 : 2, false);
}

void OMTextPaneDragAndDrop::ReceiveDragItem(DragRef drag, DragItemRef item)
{
    mScrollTimer.reset();
    // Must come before the insertion: once the text moves, the caret rectangle may lie elsewhere
    // and inverting it would leave the old line on screen.
    EraseDropCaret();
    if (!Text())
        return;
    const std::int32_t offset = DropOffset(drag);
    const bool copy = OMDragMgr::IsOptionDown(drag, OMDragMgr::Phase::Now);
    // Sources are tried from richest to plainest; a styled flavour that is missing, empty or not
    // read whole falls through to the plain text.
    if (mPane.IsDraggingSelf()) {
        // The pane's own selection, taken before a move removes it, rather than its bytes read back.
        const std::unique_ptr<OBTxeScrapBase> own = Text()->CopyToScrap(gSelectionRangeSpec);
        mPane.InsertDroppedAt(offset, copy, own.get(), {});
    } else if (std::optional<std::string> bytes = FlavorBytes(drag, item, kStyledFlavor)) {
        OBMemObject block(0, 256);
        block.Write(bytes->data(), static_cast<std::int32_t>(bytes->size()));
        // Writing leaves the position at the end of the block, and the scrap has to be read from
        // its start.
        block.SetPosition(0);
        // Read whole before the text changes, so that data that does not read changes nothing.
        const std::unique_ptr<OBTxeScrapBase> scrap = Text()->ReadScrap(block);
        mPane.InsertDroppedAt(offset, copy, scrap.get(), {});
    } else if (std::optional<std::string> plain = FlavorBytes(drag, item, kTextFlavor)) {
        mPane.InsertDroppedAt(offset, copy, nullptr, *plain);
    }
}

std::int32_t OMTextPaneDragAndDrop::DropOffset(DragRef drag)
{
    Point mouse{0, 0};
    GetDragMouse(drag, &mouse, nullptr);
    mPane.FocusDraw();
    // Needs a text; both callers check for one before asking.
    return Text()->OffsetAtSurfacePoint(mPane.PortToLocal(mPane.GlobalToPort({mouse.h, mouse.v})));
}

void OMTextPaneDragAndDrop::ToggleDropCaret(std::int32_t offset)
{
    const OBGenericRect<int> caret = Text()->CaretRect(offset);
    mPane.FocusPort();
    Drawing::Port* port = mPane.GetWindow()->GetPort();
    port->PenNormal();
    port->SetPenMode(Drawing::TransferMode::Xor);
    // Where the text draws its own caret: just left of the place it gives for the offset.
    port->PaintRect({caret.Top(), caret.Left() - 1, caret.Bottom(), caret.Left()});
    // Puts the pen back to normal so that later drawing in this port does not invert.
    port->PenNormal();
}

void OMTextPaneDragAndDrop::EraseDropCaret()
{
    if (mDropCaret != -1 && Text())
        ToggleDropCaret(mDropCaret);
    mDropCaret = -1;
}

void OMTextPaneDragAndDrop::MakeDragImage(DragRef drag, Point globalMouseDown)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    mPane.FocusDraw();
    const std::unique_ptr<OBRegion> selection = text->SelectionRegion();
    const std::vector<Rect>& rects = selection->GetRgnHandle()->GetRects();
    if (rects.empty())
        return;
    OBGenericRect<int> bounds(rects.front());
    for (const Rect& rect : rects)
        bounds = OBGenericRect<int>::Union(bounds, OBGenericRect<int>(rect));
    // The image is taken from the window's pixels, so the part of the selection scrolled out of
    // the pane has to be cut off.
    bounds = OBGenericRect<int>::Intersection(bounds, mPane.LocalFrame());
    if (bounds.IsEmpty())
        return;
    const OBGenericPoint<int> topLeft = mPane.LocalToPort({bounds.Left(), bounds.Top()});
    const OBGenericPoint<int> bottomRight = mPane.LocalToPort({bounds.Right(), bounds.Bottom()});
    const OBGenericPoint<int> mouse = mPane.GlobalToPort({globalMouseDown.h, globalMouseDown.v});
    // The rectangle lists top, left, bottom, right, whereas the point lists x before y; all of
    // them are in port coordinates.
    SetDragImage(drag, *mPane.GetWindow()->GetPort(), {topLeft.mY, topLeft.mX, bottomRight.mY, bottomRight.mX},
                 {mouse.mX, mouse.mY});
}

void OMTextPaneDragAndDrop::DoDragSendData(FlavorType type, DragItemRef item, DragRef drag)
{
    OBTxeText* text = Text();
    if (!text || text->RangeOf(gSelectionRangeSpec).IsEmpty())
        return;
    if (type == kTextFlavor) {
        const std::string characters = text->GetText(gSelectionRangeSpec, true, true);
        SetDragItemFlavorData(drag, item, type, characters.data(), static_cast<Size>(characters.size()), 0);
    } else if (type == kStyledFlavor) {
        OBMemObject block(0, 256);
        {
            OBOStream stream(block);
            stream.WriteObject(*text->CopyToScrap(gSelectionRangeSpec));
        }
        // The inner block has ended the stream by now, before the finished bytes are handed over.
        SetDragItemFlavorData(drag, item, type, block.GetData(), block.GetSize(), 0);
        OMDragMgr::Instance()->SetDragOrigin(text);
    }
}
