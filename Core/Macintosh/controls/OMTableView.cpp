/*
 * Shows a scrolling grid of strings and handles clicks on it, drags out of it and drops into it.
 * The cells lie row by row in mData, which must hold mRows * mCols strings; a cell's index there
 * is also what the selector stores, so inserting or removing rows and columns informs the
 * selector. A click passes from ClickSelf to the selector and on to ClickCell, which may start a
 * drag. During a drop InsideDropArea keeps the drop cell current, and ReceiveDragItem then moves
 * or inserts the data. FinishCreateSelf makes the selector, so it must run before any click or
 * selection.
 */
#include "Core/Macintosh/controls/OMTableView.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "Core/Macintosh/base/OMDragMgr.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "platform/toolbox/Cursors.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/URegistrar.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "Core/Macintosh/OMTableView";
// A drag carries a single item, the clicked cell, under this reference.
constexpr DragItemRef kCellItem = 1;
// Bands inside the frame where a drag scrolls the rows beyond them into view, one row per move.
constexpr int kAutoScrollZone = 8;

// A drag started by a click carries its cell in this flavour.
constexpr FlavorType kTextFlavor = FourCC("TEXT");

// The check mark of Mac OS Roman, and the width of the column it is drawn in.
constexpr char kCheckMark = '\xC3';
constexpr int kCheckMarkColumn = 20;

// Only these two messages come from the layout; the other settings keep the defaults of
// OMTableSettings.
OMTableSettings SettingsOf(const LStream& stream)
{
    OMTableSettings settings;
    settings.selectionMessage = stream.ReadCode("selectionMessage");
    settings.doubleClickMessage = stream.ReadCode("doubleClickMessage");
    return settings;
}

} // namespace

OMTableView::OMTableView(const Drawing::Rect& frame, PaneIDT paneID, const OMTableSettings& settings, LCommander* superCommander)
    : LPane(frame, paneID),
      LCommander(superCommander),
      mFlavorType(kTextFlavor),
      mDoubleClickMessage(settings.doubleClickMessage),
      mSelectionMessage(settings.selectionMessage),
      mDeleteMessage(settings.deleteMessage),
      mReturnMessage(settings.returnMessage),
      mTypingMessage(settings.typingMessage),
      mSettings(settings),
      mTracker(std::make_shared<OMMouseTracker>()),
      mAcceptsDrops(settings.dragAndDrop),
      mAllowsDrag(settings.dragAndDrop),
      mColWidth(frame.Width())
{
    if (mSettings.textFamily.empty())
        mSettings.textFamily = Drawing::Font::InterfaceFamily();
    if (mSettings.textSize <= 0)
        mSettings.textSize = Drawing::Font::InterfaceSize();
    // One line of text plus one pixel: ascent 11, descent 3 and leading 1 give rows of 16.
    // DrawCellBackground paints the bottom pixel of each cell as a separator.
    const Drawing::FontInfo info = Drawing::Font::Get(mSettings.textFamily, 0).Info(mSettings.textSize);
    mRowHeight = static_cast<UInt16>(info.ascent + info.descent + info.leading + 1);
}

OMTableView::OMTableView(LStream& stream)
    : OMTableView(stream.RequireFrame(), stream.ReadPaneID(), SettingsOf(stream), nullptr)
{
    InsertCols(1, 0, false);
}

OMTableView::~OMTableView() = default;

void OMTableView::FinishCreateSelf()
{
    // Made here because a virtual call in the constructor would not reach a subclass's
    // MakeSelector. It comes before the window test, so a table without a window still has a
    // selector, though no drop area.
    mSelector = MakeSelector();
    LWindow* window = GetWindow();
    if (window == nullptr)
        return;
    // A table made from a layout passes the keys it does not use, Escape and Return among them, to its window.
    if (!GetSuperCommander())
        SetSuperCommander(window);
    InstallDropArea(window->GetMacWindow());
}

std::unique_ptr<OMTableSelector> OMTableView::MakeSelector()
{
    return std::make_unique<OMTableSingleSelector>(*this);
}

void OMTableView::SetMouseTracker(std::shared_ptr<OMMouseTracker> tracker)
{
    mTracker = std::move(tracker);
}

// Contents

void OMTableView::GetTableSize(UInt32& rows, UInt32& cols) const
{
    rows = mRows;
    cols = mCols;
}

bool OMTableView::IsValidCell(const STableCell& cell) const
{
    return cell.row >= 1 && cell.row <= mRows && cell.col >= 1 && cell.col <= mCols;
}

std::string& OMTableView::DataAt(const STableCell& cell)
{
    // There is no range check, so the cell must be valid. With 3 columns, row 2, column 1 is at (2
    // - 1) * 3 + 0 = 3.
    return mData[(cell.row - 1) * mCols + (cell.col - 1)];
}

void OMTableView::InsertRows(UInt32 count, UInt32 afterRow, const std::string& data, bool refresh)
{
    // 0 puts the rows first; a number past the end appends them.
    afterRow = std::min(afterRow, mRows);
    mData.insert(mData.begin() + static_cast<std::ptrdiff_t>(afterRow * mCols), std::size_t(count) * mCols, data);
    mRows += count;
    // There is no selector until FinishCreateSelf has run, and constructors already insert columns
    // before that.
    if (mSelector)
        mSelector->RowsInserted(mCols, afterRow, count);
    if (refresh)
        Refresh();
}

void OMTableView::InsertCols(UInt32 count, UInt32 afterCol, bool refresh)
{
    afterCol = std::min(afterCol, mCols);
    std::vector<std::string> data;
    for (UInt32 row = 1; row <= mRows; ++row)
        for (UInt32 col = 0; col <= mCols; ++col) {
            // The inner loop goes one step past the last column so that new cells can also follow
            // it: with 2 columns and afterCol 2, each row copies its two cells and then gets the
            // empty ones.
            if (col == afterCol)
                data.insert(data.end(), count, std::string());
            if (col < mCols)
                data.push_back(mData[(row - 1) * mCols + col]);
        }
    mData = std::move(data);
    // Comes before mCols grows, since the stored indices were counted with the old number of
    // columns.
    if (mSelector)
        mSelector->ColumnsInserted(mCols, afterCol, count);
    mCols += count;
    if (refresh)
        Refresh();
}

void OMTableView::RemoveRows(UInt32 count, UInt32 firstRow, bool refresh)
{
    if (firstRow < 1 || firstRow > mRows)
        return;
    // Of 5 rows, a request for 10 from row 4 removes 5 - 4 + 1 = 2.
    count = std::min(count, mRows - firstRow + 1);
    const auto start = mData.begin() + static_cast<std::ptrdiff_t>((firstRow - 1) * mCols);
    mData.erase(start, start + static_cast<std::ptrdiff_t>(count * mCols));
    mRows -= count;
    // The rows are gone before the selector hears of it, because it makes the table broadcast, and
    // a listener may read the cells at once.
    if (mSelector)
        mSelector->RowsRemoved(mCols, firstRow, count);
    if (refresh)
        Refresh();
}

void OMTableView::RemoveAllCells()
{
    // The columns must still be counted here: with none, the selector would return early and keep
    // its old indices. Afterwards a column has to be inserted before rows can hold data again.
    RemoveRows(mRows, 1, false);
    mCols = 0;
    mData.clear();
}

void OMTableView::SetCellData(const STableCell& cell, const std::string& data)
{
    if (IsValidCell(cell))
        DataAt(cell) = data;
}

std::string OMTableView::GetCellData(const STableCell& cell) const
{
    return IsValidCell(cell) ? mData[(cell.row - 1) * mCols + (cell.col - 1)] : std::string();
}

// Selection and indices

void OMTableView::SelectionChanged()
{
    BroadcastIfSet(mSelectionMessage);
}

std::vector<SInt32> OMTableView::GetSelectedIndices() const
{
    return mSelector->GetSelectedIndices();
}

void OMTableView::SelectIndexRange(SInt32 first, SInt32 last)
{
    mSelector->SelectCell(IndexToCell(first));
    mSelector->ExtendSelection(IndexToCell(last));
    Refresh();
}

void OMTableView::ExtendSelection(const STableCell& cell)
{
    mSelector->ExtendSelection(cell);
    Refresh();
}

STableCell OMTableView::IndexToCell(SInt32 index) const
{
    OB_ASSERT(index >= 0, kSource);
    // An index past the end gives the null cell. With 3 columns, index 7 is row 7 / 3 + 1 = 3 and
    // column 7 % 3 + 1 = 2.
    if (mRows == 0 || mCols == 0 || static_cast<UInt32>(index) >= mRows * mCols)
        return {};
    return {static_cast<UInt32>(index) / mCols + 1, static_cast<UInt32>(index) % mCols + 1};
}

SInt32 OMTableView::CellToIndex(const STableCell& cell) const
{
    // The null cell is a caller's error, while another cell outside the table just gives -1.
    OB_ASSERT(!cell.IsNull(), kSource);
    if (!IsValidCell(cell))
        return -1;
    return static_cast<SInt32>((cell.row - 1) * mCols + cell.col - 1);
}

Drawing::Rect OMTableView::GetIndexRect(SInt32 index) const
{
    // Divides the frame's width evenly instead of using mColWidth. Multiplying before dividing
    // leaves no gap at the right: a width of 100 in 3 columns has its edges at 0, 33, 66 and 100.
    // The index is not checked against the rows, so DrawDropMarker can ask for the first row of an
    // empty table.
    const int cols = static_cast<int>(std::max<UInt32>(mCols, 1));
    const int width = GetFrame().Width();
    const int column = index % cols;
    const int top = (index / cols) * mRowHeight - mScrollTop;
    return {top, column * width / cols, top + mRowHeight, width * (column + 1) / cols};
}

// Geometry

bool OMTableView::GetLocalCellRect(const STableCell& cell, Drawing::Rect& outRect) const
{
    if (!IsValidCell(cell))
        return false;
    // The rectangle is in pane coordinates and may lie outside the frame; a true result says that
    // the cell exists, not that it is in sight.
    const int top = static_cast<int>(cell.row - 1) * mRowHeight - mScrollTop;
    const int left = static_cast<int>(cell.col - 1) * mColWidth;
    outRect = {top, left, top + mRowHeight, left + mColWidth};
    return true;
}

bool OMTableView::GetCellHitBy(Drawing::Point local, STableCell& outCell) const
{
    // Negative points are refused before the division, which rounds toward zero and would put v -1
    // of an unscrolled table in row 1.
    if (local.v < 0 || local.h < 0 || mColWidth <= 0)
        return false;
    // Scrolled by 30 with rows of 20, a point at v 15 is in row (15 + 30) / 20 + 1 = 3.
    const STableCell cell{static_cast<UInt32>((local.v + mScrollTop) / mRowHeight) + 1, static_cast<UInt32>(local.h / mColWidth) + 1};
    if (!IsValidCell(cell))
        return false;
    outCell = cell;
    return true;
}

void OMTableView::ScrollCellIntoFrame(const STableCell& cell)
{
    if (!IsValidCell(cell))
        return;
    const int top = static_cast<int>(cell.row - 1) * mRowHeight;
    const int height = GetFrame().Height();
    // Scrolls no further than needed. With rows of 20 in a frame 100 high, scrolled to 0, row 7
    // ends at 140 and the position becomes 140 - 100 = 40.
    if (top < mScrollTop)
        mScrollTop = top;
    else if (top + mRowHeight > mScrollTop + height)
        mScrollTop = top + mRowHeight - height;
    Refresh();
}

void OMTableView::SetScrollPosition(int top)
{
    // The inner max keeps the upper bound at 0 when the rows are shorter than the frame, as
    // std::clamp needs bounds in order.
    mScrollTop = std::clamp(top, 0, std::max(0, GetImageHeight() - GetFrame().Height()));
    Refresh();
}

void OMTableView::SetCellSize(int width, UInt16 height)
{
    // Hit testing divides by the row height, so it must not be 0. With a width of 0 or less
    // GetCellHitBy finds no cell.
    mColWidth = width;
    mRowHeight = height;
    Refresh();
}

void OMTableView::AdoptHelper(std::unique_ptr<OMTableHelper> helper)
{
    mHelper = std::move(helper);
}

Drawing::Rect OMTableView::InsetCellRect(const Drawing::Rect& rect) const
{
    return {rect.top + mCellInset, rect.left + mCellInset, rect.bottom - mCellInset, rect.right - mCellInset};
}

// Drawing

void OMTableView::SetUpTextFont(Drawing::Port& port) const
{
    port.SetTextFont(mSettings.textFamily);
    port.SetTextSize(mSettings.textSize);
    port.SetTextFace(0);
    port.SetForeColor(Drawing::kBlack);
}

void OMTableView::DrawSelf(Drawing::Port& port)
{
    DrawBackground(port);
    for (UInt32 row = 1; row <= mRows; ++row)
        for (UInt32 col = 1; col <= mCols; ++col) {
            Drawing::Rect rect;
            GetLocalCellRect({row, col}, rect);
            // Rows scrolled out of the frame are skipped; those partly in sight are still drawn.
            if (rect.bottom < 0 || rect.top > GetFrame().Height())
                continue;
            DrawCell(port, {row, col}, rect);
            if (CellIsSelected({row, col}))
                HiliteCellActively(port, {row, col});
        }
    // Drawn last, so that no cell background covers it.
    DrawDropMarker(port);
}

void OMTableView::DrawBackground(Drawing::Port& port)
{
    port.SetForeColor(mCellColor);
    port.PaintRect({0, 0, GetFrame().Height(), GetFrame().Width()});
}

void OMTableView::DrawCellBackground(Drawing::Port& port, const STableCell&, const Drawing::Rect& rect)
{
    port.SetForeColor(mCellColor);
    port.PaintRect(rect);
    port.SetForeColor(Drawing::kWhite);
    port.PaintRect({rect.bottom - 1, rect.left, rect.bottom, rect.right});
}

std::string OMTableView::GetCellText(const STableCell& cell) const
{
    // With a helper the cell's own data is not shown; it only leads to the text where
    // GetHelperIndex reads it, as in OMDataIDTable.
    if (mHelper)
        return mHelper->GetText(GetHelperIndex(cell));
    return GetCellData(cell);
}

SInt32 OMTableView::GetHelperIndex(const STableCell& cell) const
{
    // Goes by the row alone, so with a helper all columns of a row show the same text unless a
    // subclass overrides this.
    return static_cast<SInt32>(cell.row) - 1;
}

void OMTableView::DrawCell(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect)
{
    DrawCellBackground(port, cell, rect);
    std::string text = GetCellText(cell);
    if (text.size() > 255)
        text.resize(255);
    Drawing::Rect textRect{rect.top, rect.left + 2, rect.bottom, rect.right - 2};
    // Comes after the background, whose separator line leaves the foreground colour white.
    SetUpTextFont(port);
    if (mCheckMarks) {
        // The column is kept free in each row, marked or not, so the texts end at the same edge. A
        // mark at the end of the text is taken off and drawn there on its own.
        const Drawing::Rect markRect{rect.top, rect.right - kCheckMarkColumn, rect.bottom, rect.right};
        textRect.right = markRect.left;
        if (!text.empty() && text.back() == kCheckMark) {
            text.pop_back();
            OMDrawTruncatedThemeText(port, std::string(1, kCheckMark), markRect, Drawing::TextJustification::Center);
        }
    }
    if (!text.empty())
        OMDrawTruncatedThemeText(port, text, textRect, mSettings.justification);
}

void OMTableView::HiliteCellActively(Drawing::Port& port, const STableCell& cell)
{
    if (!mHiliteMarker)
        return;
    Drawing::Rect rect;
    if (!GetLocalCellRect(cell, rect))
        return;
    // Moved one pixel down and right before the inset: with an inset of 2, a cell 20 high and 100
    // wide at the origin is marked from 3, 3 to 19, 99.
    const Drawing::Rect inset = InsetCellRect({rect.top + 1, rect.left + 1, rect.bottom + 1, rect.right + 1});
    port.HiliteRegion(Drawing::Region(inset), Drawing::kBlack, mHiliteBackColor);
}

void OMTableView::DrawDropMarker(Drawing::Port& port)
{
    if (mDropRow == 0 && mDropColumn == 0)
        return;
    if (mCols <= 1) {
        // The drop cell is the place the data goes in front of, so it may be one past the last
        // row. It is then brought back to a real row for the rectangle, and the line goes below:
        // row 6 of 5 is drawn at the bottom of row 5.
        const UInt32 row = std::min(mDropRow, std::max<UInt32>(mRows, 1));
        Drawing::Rect cellRect = GetIndexRect(static_cast<SInt32>(row) - 1);
        DrawInsertionLine(port, mDropRow > mRows, cellRect);
        return;
    }
    const UInt32 col = std::min(mDropColumn, mCols);
    Drawing::Rect rect;
    if (!GetLocalCellRect({std::min(mDropRow, mRows), col}, rect))
        return;
    rect = InsetCellRect(rect);
    // In a grid the marker is an upright bar, at the right edge of the last column when the drop
    // is past it.
    const int h = mDropColumn > mCols ? rect.right : rect.left;
    PaintDropMarker(port, {rect.top + 2, h, rect.bottom - 2, h + 2});
}

void OMTableView::DrawInsertionLine(Drawing::Port& port, bool after, const Drawing::Rect& cellRect)
{
    int top = (after ? cellRect.bottom : cellRect.top) - mCellInset;
    // The line lies across the edge between two rows: with an inset of 1, an extra of 1 and the
    // edge at 40, it runs from 39 to 42.
    const int height = GetInsertionLineExtra() + 2 * mCellInset;
    if (top > 16384)
        top %= 16384;
    PaintDropMarker(port, {top, cellRect.left, top + height, cellRect.right});
}

void OMTableView::PaintDropMarker(Drawing::Port& port, const Drawing::Rect& marker)
{
    port.PenNormal();
    port.SetForeColor(Drawing::kBlack);
    port.PaintRect(marker);
}

// Clicks

void OMTableView::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    STableCell cell;
    if (!GetCellHitBy(localPoint, cell))
        return;
    if (!IsTarget())
        SwitchTarget(this);
    // Only a click on the same cell within the double-click time adds to the count; any other
    // starts again at 1.
    const bool quick = cell == mLastClickCell && event.when - mLastClickTicks <= GetDblTime();
    mClickCount = quick ? mClickCount + 1 : 1;
    mLastClickTicks = event.when;
    mLastClickCell = cell;
    // Selecting comes first, so that the drag or message that ClickCell starts finds the new
    // selection.
    mSelector->ClickSelect(cell, event);
    ClickCell(cell, event);
}

void OMTableView::ClickCell(const STableCell& cell, const EventRecord& mouseDown)
{
    if (mClickCount == 1) {
        if (mAllowsDrag && GetMouseTracker().DragStarted(mouseDown.where))
            StartDrag(cell, mouseDown);
    } else if (mClickCount == 2) {
        // Starting over makes a third quick click count as a first one, so it sends no second
        // double-click message.
        mClickCount = 0;
        BroadcastIfSet(mDoubleClickMessage);
    }
}

void OMTableView::StartDrag(const STableCell& cell, const EventRecord& mouseDown)
{
    // A copy, since a drop back into this table rearranges its cells while the drag is still being
    // tracked.
    const std::string data = GetCellData(cell);
    DragRef drag = nullptr;
    NewDrag(&drag);
    AddDragItemFlavor(drag, kCellItem, mFlavorType, data.data(), static_cast<Size>(data.size()), 0);
    OMDragMgr::Instance()->TrackDrag(drag, mouseDown);
    // Known only once tracking has ended, and read before the drag is disposed of. The table
    // removes nothing itself: that is up to whoever hears the delete message.
    const bool toTrash = DropLocationIsTrash(drag);
    DisposeDrag(drag);
    if (toTrash)
        BroadcastIfSet(mDeleteMessage);
}

// Commands and drops

bool OMTableView::ObeyCommand(CommandT command, void* parameter)
{
    if (command == kCmdTabSelectionQuery) {
        // The answer goes into the caller's bool; without one the query still counts as handled.
        if (parameter)
            *static_cast<bool*>(parameter) = IsEnabled();
        return true;
    }
    return LCommander::ObeyCommand(command, parameter);
}

bool OMTableView::ItemIsAcceptable(DragRef drag, DragItemRef item)
{
    Size size = 0;
    return mAcceptsDrops && IsEnabled() && GetFlavorDataSize(drag, item, mFlavorType, &size) == noErr;
}

void OMTableView::EnterDropArea(DragRef)
{
    // Zero in both means no drop position: DrawDropMarker then draws nothing and ReceiveDragItem
    // falls back to a new last row.
    mDropRow = 0;
    mDropColumn = 0;
}

void OMTableView::LeaveDropArea(DragRef)
{
    mDropRow = 0;
    mDropColumn = 0;
    Refresh();
}

bool OMTableView::LocalPointOf(Point globalPoint, Drawing::Point& outLocal) const
{
    const OBGenericPoint<int> local = PortToLocal(GlobalToPort({globalPoint.h, globalPoint.v}));
    outLocal = {local.mX, local.mY};
    return local.mX >= 0 && local.mY >= 0 && local.mX < GetFrame().Width() && local.mY < GetFrame().Height();
}

bool OMTableView::PointInDropArea(Point globalPoint)
{
    Drawing::Point local;
    return IsVisible() && LocalPointOf(globalPoint, local);
}

bool OMTableView::AutoScroll(Drawing::Point local)
{
    const int height = GetFrame().Height();
    // The furthest the rows can scroll: 8 rows of 20 in a frame of 100 leave 60 hidden.
    const int hidden = std::max(0, static_cast<int>(mRows) * mRowHeight - height);
    int scrollTop = mScrollTop;
    if (local.v < kAutoScrollZone)
        scrollTop = std::max(0, mScrollTop - mRowHeight);
    else if (local.v >= height - kAutoScrollZone)
        scrollTop = std::min(hidden, mScrollTop + mRowHeight);
    // At either end nothing moves, and false lets InsideDropArea choose a drop cell inside the
    // zone too.
    if (scrollTop == mScrollTop)
        return false;
    mScrollTop = scrollTop;
    // The rows have moved under the mouse, so the old drop position no longer fits; a later move
    // sets a new one.
    mDropRow = 0;
    mDropColumn = 0;
    Refresh();
    return true;
}

void OMTableView::InsideDropArea(DragRef drag)
{
    Drawing::Point local;
    if (!LocalPointOf(GetMouseTracker().GetDragMouse(drag), local) || AutoScroll(local))
        return;
    const STableCell cell = DropCellAt(local);
    // No redraw while the mouse stays over the same drop position.
    if (cell == GetDropCell())
        return;
    mDropRow = cell.row;
    mDropColumn = cell.col;
    Refresh();
}

STableCell OMTableView::DropCellAt(Drawing::Point local) const
{
    if (mRows == 0 || mCols == 0)
        return {1, 1};
    STableCell cell;
    if (!GetCellHitBy(local, cell)) {
        // A point beyond the last row or column counts as the nearest cell, so the space below the
        // rows still takes drops.
        const int row = (local.v + mScrollTop) / mRowHeight + 1;
        const int col = mColWidth > 0 ? local.h / mColWidth + 1 : 1;
        cell = {static_cast<UInt32>(std::clamp<int>(row, 1, static_cast<int>(mRows))),
                static_cast<UInt32>(std::clamp<int>(col, 1, static_cast<int>(mCols)))};
    }
    Drawing::Rect rect;
    GetLocalCellRect(cell, rect);
    // Past the middle of the cell the data goes after it. In one column of unscrolled rows of 20,
    // v 55 is in the lower half of row 3 and gives row 4. The result may be one past the last row
    // or column.
    if (mCols > 1) {
        if (local.h > rect.left + rect.Width() / 2)
            ++cell.col;
    } else if (local.v > rect.top + rect.Height() / 2) {
        ++cell.row;
    }
    return cell;
}

void OMTableView::ReceiveDragItem(DragRef drag, DragItemRef item)
{
    Size size = 0;
    OSErr status = GetFlavorDataSize(drag, item, mFlavorType, &size);
    std::string data(static_cast<std::size_t>(std::max<Size>(size, 0)), '\0');
    if (status == noErr)
        status = GetFlavorData(drag, item, mFlavorType, data.data(), &size, 0);
    if (status != noErr)
        throw OBException("The dragged data could not be read.", status);
    // GetFlavorData sets size to the bytes it delivered, which may be fewer than were asked for.
    data.resize(static_cast<std::size_t>(size));

    STableCell target = GetDropCell();
    if (target.IsNull())
        target = {mRows + 1, 1};
    if (target.col > mCols) // after the last column: the start of that row
        target.col = 1;
    // A drop in the window the drag came from is a move: the first selected cell is taken out
    // before the data goes in.
    if (OMDragMgr::IsInsideSenderWindow(drag)) {
        const STableCell moved = GetFirstSelectedCell();
        if (IsValidCell(moved)) {
            RemoveCellAt(moved);
            // Taking out an earlier cell pulled the later ones back one place, so the target
            // follows. In one column, moving row 2 in front of row 5 inserts at row 4; with 3
            // columns, a target at row 3, column 1 becomes row 2, column 3.
            if (moved < target) {
                if (target.col >= 2)
                    --target.col;
                else if (target.row > 1)
                    target = {target.row - 1, std::max<UInt32>(mCols, 1)};
            }
        }
    }
    InsertCellAt(target, data);
    mDropRow = 0;
    mDropColumn = 0;
    // Only after the insertion can a new last row be selected.
    SelectCell(target);
}

void OMTableView::InsertCellAt(const STableCell& cell, const std::string& data)
{
    if (mCols <= 1) {
        if (mCols == 0)
            InsertCols(1, 0, false);
        // With one column a cell is a whole row, which goes in front of the given one.
        InsertRows(1, cell.row - 1, data);
        return;
    }
    // The cells from the insertion point on move along by one, so the last must be empty to
    // receive its neighbour; a full table first gets another row.
    if (mRows == 0 || !DataAt({mRows, mCols}).empty())
        InsertRows(1, mRows, std::string(), false);
    // Goes backwards so that each cell is copied before it is overwritten: inserting at index 1 of
    // A, B, C, empty moves C to 3 and B to 2, leaving 1 for the new data.
    for (SInt32 index = CellToIndex({mRows, mCols}); index > CellToIndex(cell); --index)
        DataAt(IndexToCell(index)) = DataAt(IndexToCell(index - 1));
    DataAt(cell) = data;
    Refresh();
}

void OMTableView::RemoveCellAt(const STableCell& cell)
{
    if (!IsValidCell(cell))
        return;
    if (mCols == 1) {
        RemoveRows(1, cell.row);
        return;
    }
    // Index of the last cell that holds something, or -1 when they are all empty.
    SInt32 last = -1;
    for (SInt32 index = static_cast<SInt32>(mRows * mCols) - 1; index >= 0 && last < 0; --index)
        if (!DataAt(IndexToCell(index)).empty())
            last = index;
    // Closes the gap from the front: taking B out of A, B, C, empty moves C to index 1, after
    // which index 2 is cleared.
    for (SInt32 index = CellToIndex(cell); index < last; ++index)
        DataAt(IndexToCell(index)) = DataAt(IndexToCell(index + 1));
    if (last >= 0)
        DataAt(IndexToCell(last)).clear();
    // An empty first cell is taken as the sign of an empty last row, which is then dropped.
    if (DataAt({mRows, 1}).empty())
        RemoveRows(1, mRows, false);
    Refresh();
}
