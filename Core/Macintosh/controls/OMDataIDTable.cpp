/*
 * Stores each 32-bit identifier as the raw bytes of its value in a cell of the base table, so that
 * inserting, dragging and selecting work on it unchanged. Lookups compare those bytes row by row
 * in column 1, and reading a cell back checks the size before copying. The flavour set by the
 * constructors makes the base drag code offer and look for identifiers instead of text.
 */
#include "Core/Macintosh/controls/OMDataIDTable.h"

#include "Core/Common/base/OBException.h"

#include <cstring>

namespace {

constexpr FlavorType kIDFlavor = FourCC("DraG");

std::string BytesOf(SInt32 identifier)
{
    std::string bytes(sizeof identifier, '\0');
    std::memcpy(bytes.data(), &identifier, sizeof identifier);
    return bytes;
}

bool HoldsOneID(DragRef drag, DragItemRef item)
{
    Size size = 0;
    return GetFlavorDataSize(drag, item, kIDFlavor, &size) == noErr && size == sizeof(SInt32);
}

} // namespace

OMDataIDTable::OMDataIDTable(const Drawing::Rect& frame, PaneIDT paneID, const OMTableSettings& settings,
                             LCommander* superCommander)
    : OMBasicHiliteTableView(frame, paneID, settings, superCommander)
{
    mFlavorType = kIDFlavor;
    // Rows inserted while there is no column hold no cells, so the column has to come first.
    InsertCols(1, 0, false);
}

OMDataIDTable::OMDataIDTable(LStream& stream) : OMBasicHiliteTableView(stream)
{
    // No column is added here, because the stream constructor of OMTableView has already inserted
    // it.
    mFlavorType = kIDFlavor;
}

void OMDataIDTable::ClickCell(const STableCell& cell, const EventRecord& mouseDown)
{
    // The base call may run a whole drag before it returns, so the click message follows the drag
    // and any delete or double-click message.
    OMBasicHiliteTableView::ClickCell(cell, mouseDown);
    BroadcastIfSet(mClickMessage);
}

void OMDataIDTable::AppendID(SInt32 identifier)
{
    InsertRows(1, GetRowCount(), BytesOf(identifier), false);
}

SInt32 OMDataIDTable::GetCellID(const STableCell& cell) const
{
    // An invalid cell reads as an empty string, so the size test covers it too.
    const std::string data = GetCellData(cell);
    if (data.size() != sizeof(SInt32))
        return -1;
    SInt32 identifier = 0;
    std::memcpy(&identifier, data.data(), sizeof identifier);
    return identifier;
}

STableCell OMDataIDTable::FindCellForID(SInt32 identifier) const
{
    const std::string wanted = BytesOf(identifier);
    for (UInt32 row = 1; row <= GetRowCount(); ++row)
        if (GetCellData({row, 1}) == wanted)
            return {row, 1};
    return {};
}

void OMDataIDTable::RemoveID(SInt32 identifier)
{
    const STableCell cell = FindCellForID(identifier);
    if (cell.IsNull())
        return;
    RemoveCellAt(cell);
    if (GetRowCount() == 0)
        return;
    // The rows have moved up by now: removing row 3 selects row 2, and removing row 1 selects the
    // row that took its place.
    if (cell.col >= 2)
        SelectCell({cell.row, cell.col - 1});
    else
        SelectCell({cell.row > 1 ? cell.row - 1 : 1, 1});
}

SInt32 OMDataIDTable::GetSelectedID() const
{
    return GetCellID(GetFirstSelectedCell());
}

void OMDataIDTable::SelectID(SInt32 identifier)
{
    const STableCell cell = FindCellForID(identifier);
    if (cell.IsNull())
        return;
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
}

void OMDataIDTable::RefreshID(SInt32 identifier)
{
    if (!FindCellForID(identifier).IsNull())
        Refresh();
}

bool OMDataIDTable::ItemIsAcceptable(DragRef drag, DragItemRef item)
{
    return OMBasicHiliteTableView::ItemIsAcceptable(drag, item) && HoldsOneID(drag, item);
}

void OMDataIDTable::ReceiveDragItem(DragRef drag, DragItemRef item)
{
    // The base class would store data of any length, and a cell of another size reads back as -1.
    if (!HoldsOneID(drag, item))
        throw OBException("The dragged data is not a list entry.", badDragFlavorErr);
    OMBasicHiliteTableView::ReceiveDragItem(drag, item);
}
