/*
 * Lays texts out in a grid of equal cells whose column count is fixed at construction, while the
 * rows are rebuilt for each new list. A click selects nothing here: it goes out as a message, and
 * the highlight moves only when ShowSelected is called.
 */
#include "Macintosh/script-window/OMSmartTypeTable.h"

#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "platform/framework/URegistrar.h"

#include <algorithm>

namespace {

constexpr double kTableTextSize = 12;
constexpr Drawing::Color kTableFrame{0x8000, 0x8000, 0x8000};

OMTableSettings SmartTypeTableSettings()
{
    OMTableSettings settings;
    settings.textFamily = OMGraphicsImp::FamilyFor("Geneva");
    settings.textSize = kTableTextSize;
    return settings;
}

} // namespace

OMSmartTypeTable::OMSmartTypeTable(LStream& stream)
    : OMBasicHiliteTableView(stream.RequireFrame(), stream.ReadPaneID(), SmartTypeTableSettings(), nullptr)
{
    InsertCols(static_cast<UInt32>(std::max<SInt32>(1, stream.ReadCode("columns", 1))), 0, false);
    PlaceChanged();
}

int OMSmartTypeTable::TextWidth(const std::string& text)
{
    // A one-pixel image is enough to measure on, so no table has to exist. Font and size must
    // match SmartTypeTableSettings, or the width would not fit the drawn cells. Adding 0.5 rounds
    // to the nearest pixel: 41.6 gives 42.
    Drawing::ImagePort port(1, 1);
    port.SetTextFont(OMGraphicsImp::FamilyFor("Geneva"));
    port.SetTextSize(kTableTextSize);
    return static_cast<int>(port.TextWidth(text) + 0.5);
}

void OMSmartTypeTable::ShowTexts(const std::vector<std::string>& texts)
{
    UnselectAllCells();
    RemoveRows(GetRowCount(), 1, false);
    const UInt32 columns = GetColCount();
    const auto count = static_cast<UInt32>(texts.size());
    // Rounds up for a partly filled last row: 7 texts in 3 columns give 2 + 1 rows. The
    // constructor's minimum of one column keeps the divisor above zero.
    InsertRows(count / columns + (count % columns != 0 ? 1 : 0), 0, std::string(), false);
    for (std::size_t index = 0; index < texts.size(); ++index)
        SetCellData(IndexToCell(static_cast<SInt32>(index)), texts[index]);
    SetScrollPosition(0);
}

void OMSmartTypeTable::ShowSelected(std::int32_t index)
{
    const STableCell cell = index >= 0 ? IndexToCell(index) : STableCell();
    if (cell.IsNull()) {
        UnselectAllCells();
        Refresh();
        return;
    }
    if (!CellIsSelected(cell))
        SelectCell(cell);
    ScrollCellIntoFrame(cell);
}

void OMSmartTypeTable::PlaceChanged()
{
    // Never a column of no width, so that a table narrower than its columns still maps points to cells.
    const int columns = std::max(1, GetColumnCount());
    SetCellSize(std::max(1, GetFrame().Width() / columns), kRowHeight);
    SetScrollPosition(GetScrollPosition());
}

void OMSmartTypeTable::DrawSelf(Drawing::Port& port)
{
    OMBasicHiliteTableView::DrawSelf(port);
    port.SetForeColor(kTableFrame);
    port.FrameRect({0, 0, GetFrame().Height(), GetFrame().Width()});
}

void OMSmartTypeTable::ClickSelf(const EventRecord&, Drawing::Point localPoint)
{
    STableCell cell;
    if (!GetCellHitBy(localPoint, cell))
        return;
    // Listeners get a pointer to this local, so they must read the index before the broadcast
    // returns.
    std::int32_t index = CellToIndex(cell);
    BroadcastMessage(mClickMessage, &index);
}
