#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"

#include "Core/Common/OBSharedRangeSpecs.h"
#include "Core/Common/Streams/OBMemObject.h"
#include "Core/Common/Streams/OBOStream.h"
#include "Core/Macintosh/OMDragMgr.h"
#include "TxeText/Common/OBTxeScrapBase.h"
#include "TxeText/Common/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

// The flavour's bytes, or none when it is missing, empty, too large to hold or not read whole.
std::optional<std::string> FlavorBytes(DragRef drag, DragItemRef item, FlavorType type)
{
    Size size = 0;
    if (GetFlavorDataSize(drag, item, type, &size) != noErr || size <= 0 ||
        size > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    Size read = size;
    if (GetFlavorData(drag, item, type, bytes.data(), &read, 0) != noErr || read != size)
        return std::nullopt;
    return bytes;
}

bool HasFlavor(DragRef drag, DragItemRef item, FlavorType type)
{
    Size size = 0;
    return GetFlavorDataSize(drag, item, type, &size) == noErr;
}

} // namespace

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

void OMTextPaneDragAndDrop::ReceiveDragItem(DragRef drag, DragItemRef item)
{
    if (!Text())
        return;
    Point mouse{0, 0};
    GetDragMouse(drag, &mouse, nullptr);
    const bool copy = OMDragMgr::IsOptionDown(drag, OMDragMgr::Phase::Now);
    if (mPane.IsDraggingSelf()) {
        // The pane's own selection, taken before a move removes it, rather than its bytes read back.
        const std::unique_ptr<OBTxeScrapBase> own = Text()->CopyToScrap(gSelectionRangeSpec);
        mPane.InsertDroppedAt(mouse, copy, own.get(), {});
    } else if (std::optional<std::string> bytes = FlavorBytes(drag, item, kStyledFlavor)) {
        OBMemObject block(0, 256);
        block.Write(bytes->data(), static_cast<std::int32_t>(bytes->size()));
        block.SetPosition(0);
        // Read whole before the text changes, so that data that does not read changes nothing.
        const std::unique_ptr<OBTxeScrapBase> scrap = Text()->ReadScrap(block);
        mPane.InsertDroppedAt(mouse, copy, scrap.get(), {});
    } else if (std::optional<std::string> plain = FlavorBytes(drag, item, kTextFlavor)) {
        mPane.InsertDroppedAt(mouse, copy, nullptr, *plain);
    }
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
        SetDragItemFlavorData(drag, item, type, block.GetData(), block.GetSize(), 0);
        OMDragMgr::Instance()->SetDragOrigin(text);
    }
}
