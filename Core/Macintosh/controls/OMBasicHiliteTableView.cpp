/*
 * Paints a table's highlighted cells and handles its keys. HandleKeyPress sends navigation keys to
 * HandleNavigationKey, broadcasts the message set for delete, return or typing keys, and leaves
 * the rest to LCommander. NavigationTarget works out where a navigation key leads, from the first
 * selected cell for arrows and from the visible part of the table for page keys.
 */
#include "Core/Macintosh/controls/OMBasicHiliteTableView.h"

#include "Core/Common/values/OBColor.h"

#include <algorithm>

namespace {

enum : unsigned char {
    kHomeKey = 1,
    kEnterKey = 3,
    kEndKey = 4,
    kBackspaceKey = 8,
    kPageUpKey = 11,
    kPageDownKey = 12,
    kReturnKey = 13,
    kLeftArrowKey = 28,
    kRightArrowKey = 29,
    kUpArrowKey = 30,
    kDownArrowKey = 31,
    kDeleteKey = 127,
};

bool IsNavigationKey(unsigned char key)
{
    switch (key) {
    case kHomeKey:
    case kEndKey:
    case kPageUpKey:
    case kPageDownKey:
    case kLeftArrowKey:
    case kRightArrowKey:
    case kUpArrowKey:
    case kDownArrowKey:
        return true;
    default:
        return false;
    }
}

bool IsArrowKey(unsigned char key)
{
    // Relies on the four arrow codes running from 28 to 31 without a gap.
    return key >= kLeftArrowKey && key <= kDownArrowKey;
}

} // namespace

void OMBasicHiliteTableView::HiliteCellActively(Drawing::Port& port, const STableCell& cell)
{
    Drawing::Rect rect;
    if (!GetLocalCellRect(cell, rect))
        return;
    const RGBColor highlight = OBColor::HighlightColor().ToRGBColor();
    port.SetPenMode(Drawing::TransferMode::Blend);
    // About half of full scale in each channel, so the blend mixes the highlight evenly with what
    // the cell already shows.
    port.SetOperationColor({0x8000, 0x8000, 0x8000});
    port.SetForeColor({highlight.red, highlight.green, highlight.blue});
    port.PaintRect(InsetCellRect(rect));
    port.PenNormal();
}

bool OMBasicHiliteTableView::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char key = GetEventCharacter(keyEvent);
    // The navigation code counts on at least one row and one column.
    if (GetRowCount() > 0 && GetColCount() > 0) {
        if (IsNavigationKey(key))
            return HandleNavigationKey(key, keyEvent);
        // Stays 0 for a control key not listed here or a message that is not set; the key then
        // goes on to LCommander.
        MessageT message = 0;
        if (key == kBackspaceKey || key == kDeleteKey)
            message = mDeleteMessage;
        else if (key == kEnterKey || key == kReturnKey)
            message = mReturnMessage;
        else if (key >= 32)
            message = mTypingMessage;
        if (message != 0) {
            BroadcastMessage(message, this);
            return true;
        }
    }
    return LCommander::HandleKeyPress(keyEvent);
}

bool OMBasicHiliteTableView::HandleNavigationKey(unsigned char key, const EventRecord& keyEvent)
{
    const STableCell target = NavigationTarget(key);
    ScrollCellIntoFrame(target);
    // Home, End and the page keys only scroll; the selection stays.
    if (!IsArrowKey(key))
        return true;
    if (!(keyEvent.modifiers & shiftKey)) {
        // Muted so that listeners do not hear of the empty selection in between.
        StopBroadcasting();
        UnselectAllCells();
        StartBroadcasting();
    }
    SelectCell(target);
    return true;
}

STableCell OMBasicHiliteTableView::VisibleCellAt(int localV, const STableCell& fallback) const
{
    STableCell cell;
    return GetCellHitBy({0, localV}, cell) ? cell : fallback;
}

STableCell OMBasicHiliteTableView::NavigationTarget(unsigned char key) const
{
    const UInt32 rows = GetRowCount();
    const UInt32 cols = GetColCount();
    const STableCell current = GetFirstSelectedCell();
    // Whole rows only: a height of 100 with rows of 18 gives 5. The max keeps a row height of 0
    // from dividing by zero.
    const UInt32 rowsPerPage = static_cast<UInt32>(GetFrame().Height() / std::max<int>(GetRowHeight(), 1));
    switch (key) {
    case kHomeKey:
        return {1, 1};
    case kEndKey:
        return {rows, cols};
    case kPageUpKey: {
        const STableCell top = VisibleCellAt(0, {1, 1});
        // Compared before subtracting, since unsigned rows would wrap: from row 3 with 5 rows a
        // page the target is row 1.
        return {top.row > rowsPerPage ? top.row - rowsPerPage : 1, top.col};
    }
    case kPageDownKey: {
        // Looks at the last pixel line inside the frame; when no cell lies there, the last row
        // stands in.
        const STableCell bottom = VisibleCellAt(GetFrame().Height() - 1, {rows, 1});
        return {std::min(bottom.row + rowsPerPage, rows), bottom.col};
    }
    case kUpArrowKey:
        // With nothing selected, Up and Left start at the last cell, Down and Right at the first.
        if (current.IsNull())
            return {rows, cols};
        return {current.row == 1 ? rows : current.row - 1, current.col};
    case kDownArrowKey:
        if (current.IsNull())
            return {1, 1};
        return {current.row == rows ? 1 : current.row + 1, current.col};
    case kLeftArrowKey:
        if (current.IsNull())
            return {rows, cols};
        // Wraps within the row: Left from column 1 goes to the last column of the same row.
        return {current.row, current.col == 1 ? cols : current.col - 1};
    default: // right
        if (current.IsNull())
            return {1, 1};
        return {current.row, current.col == cols ? 1 : current.col + 1};
    }
}
