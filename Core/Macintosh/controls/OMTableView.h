// The lists of dialogs, sheets and panes: a table of text cells drawn by the table or by a helper,
// that announces clicks, double-clicks, selection changes and keys, and moves its cells by drag
// and drop. Cells are also numbered by a zero-based index in reading order.
#pragma once

#include "Core/Macintosh/controls/OMTableSelector.h"
#include "platform/toolbox/Drag.h"
#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LDragAndDrop.h"
#include "platform/framework/LPane.h"
#include "platform/framework/URegistrar.h"

#include <memory>
#include <string>
#include <vector>

class OMMouseTracker;

// Supplies the text of a row, by zero-based row index or by row identifier.
class OMTableHelper {
public:
    virtual ~OMTableHelper() = default;
    virtual std::string GetText(SInt32 indexOrID) = 0;
};

// What a table's layout gives it. A message of 0 is never broadcast.
struct OMTableSettings {
    std::string textFamily;       // empty: the interface font
    double textSize = 0;          // 0: the interface font's size
    Drawing::TextJustification justification = Drawing::TextJustification::Left;
    bool dragAndDrop = false;     // cells may be dragged out and dropped in
    MessageT selectionMessage = 0;
    MessageT doubleClickMessage = 0;
    MessageT deleteMessage = 0;
    MessageT returnMessage = 0;
    MessageT typingMessage = 0;
};

class OMTableView : public LPane, public LCommander, public LBroadcaster, public LDragAndDrop {
public:
    static constexpr ClassIDT class_ID = FourCC("StbL");

    OMTableView(const Drawing::Rect& frame, PaneIDT paneID, const OMTableSettings& settings, LCommander* superCommander);
    // "selectionMessage" and "doubleClickMessage" of the description; one column, no rows.
    explicit OMTableView(LStream& stream);
    ~OMTableView() override;

    // Installs the selector, and takes drops once the table is in its window; call once the table is built.
    void FinishCreateSelf() override;

    // Table contents.
    void GetTableSize(UInt32& rows, UInt32& cols) const;
    UInt32 GetRowCount() const { return mRows; }
    UInt32 GetColCount() const { return mCols; }
    bool IsValidCell(const STableCell& cell) const;
    // Rows after `afterRow`, each holding the data in every column.
    void InsertRows(UInt32 count, UInt32 afterRow, const std::string& data, bool refresh = true);
    void InsertCols(UInt32 count, UInt32 afterCol, bool refresh = true);
    void RemoveRows(UInt32 count, UInt32 firstRow, bool refresh = true);
    void RemoveAllCells();
    void SetCellData(const STableCell& cell, const std::string& data);
    // Empty for an empty or invalid cell.
    std::string GetCellData(const STableCell& cell) const;

    // Selection.
    OMTableSelector& GetSelector() const { return *mSelector; }
    STableCell GetFirstSelectedCell() const { return mSelector->GetFirstSelectedCell(); }
    bool CellIsSelected(const STableCell& cell) const { return mSelector->CellIsSelected(cell); }
    void SelectCell(const STableCell& cell) { mSelector->SelectCell(cell); }
    void UnselectAllCells() { mSelector->UnselectAllCells(); }
    virtual void SelectionChanged();
    std::vector<SInt32> GetSelectedIndices() const;
    void SelectIndexRange(SInt32 first, SInt32 last);
    void ExtendSelection(const STableCell& cell);

    // Indices: IndexToCell throws OBAssert for a negative index and answers (0, 0) beyond the
    // table; CellToIndex throws OBAssert for (0, 0) and answers -1 outside.
    STableCell IndexToCell(SInt32 index) const;
    SInt32 CellToIndex(const STableCell& cell) const;
    Drawing::Rect GetIndexRect(SInt32 index) const;

    // Geometry, in local coordinates of the pane (the frame's top-left is (0, 0)).
    UInt16 GetRowHeight() const { return mRowHeight; }
    bool GetLocalCellRect(const STableCell& cell, Drawing::Rect& outRect) const;
    // False when the point hits no cell.
    bool GetCellHitBy(Drawing::Point local, STableCell& outCell) const;
    void ScrollCellIntoFrame(const STableCell& cell);
    // The first visible pixel row of the table's image.
    int GetScrollPosition() const { return mScrollTop; }
    // Kept between 0 and the part of the image below the frame.
    void SetScrollPosition(int top);
    int GetImageHeight() const { return static_cast<int>(mRows) * mRowHeight; }
    int GetColWidth() const { return mColWidth; }
    // Every column takes the width and every row the height.
    void SetCellSize(int width, UInt16 height);

    void AdoptHelper(std::unique_ptr<OMTableHelper> helper);
    OMTableHelper* GetHelper() const { return mHelper.get(); }
    void SetHiliteMarker(bool custom) { mHiliteMarker = custom; }
    // A cell text ending in the check mark (0xC3) shows the mark in a column of its own at the right.
    void SetDrawsCheckMarks(bool draws) { mCheckMarks = draws; }
    void SetCellInset(SInt16 inset) { mCellInset = inset; }
    void SetCellColor(const Drawing::Color& color) { mCellColor = color; }
    void SetAcceptsDrops(bool accepts) { mAcceptsDrops = accepts; }
    // Broadcast for the Delete and forward-delete keys; 0 lets them go on.
    void SetDeleteMessage(MessageT message) { mDeleteMessage = message; }
    void SetAllowsDrag(bool allows) { mAllowsDrag = allows; }
    FlavorType GetFlavorType() const { return mFlavorType; }
    // Tests replace the mouse.
    void SetMouseTracker(std::shared_ptr<OMMouseTracker> tracker);

    // Moving cell data in reading order.
    void InsertCellAt(const STableCell& cell, const std::string& data);
    void RemoveCellAt(const STableCell& cell);

    // Commands and drops.
    bool ObeyCommand(CommandT command, void* parameter) override;
    bool PointInDropArea(Point globalPoint) override;
    bool ItemIsAcceptable(DragRef drag, DragItemRef item) override;
    void EnterDropArea(DragRef drag) override;
    void LeaveDropArea(DragRef drag) override;
    void InsideDropArea(DragRef drag) override;
    // Throws OBException when the drag's data cannot be read; nothing is inserted then.
    void ReceiveDragItem(DragRef drag, DragItemRef item) override;
    // The cell before which a drop would insert; (0, 0) while no marker shows.
    STableCell GetDropCell() const { return {mDropRow, mDropColumn}; }

    // The value the helper is asked about for a cell.
    virtual SInt32 GetHelperIndex(const STableCell& cell) const;
    virtual std::string GetCellText(const STableCell& cell) const;

protected:
    virtual std::unique_ptr<OMTableSelector> MakeSelector();
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    virtual void ClickCell(const STableCell& cell, const EventRecord& mouseDown);
    virtual void DrawBackground(Drawing::Port& port);
    virtual void DrawCell(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect);
    virtual void DrawCellBackground(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect);
    virtual void HiliteCellActively(Drawing::Port& port, const STableCell& cell);
    virtual void DrawInsertionLine(Drawing::Port& port, bool after, const Drawing::Rect& cellRect);
    virtual SInt32 GetInsertionLineExtra() const { return 0; }
    // Where a drop would land, in black.
    virtual void PaintDropMarker(Drawing::Port& port, const Drawing::Rect& marker);
    Drawing::Rect InsetCellRect(const Drawing::Rect& rect) const;
    // The table's text font, size and colour.
    void SetUpTextFont(Drawing::Port& port) const;
    void BroadcastIfSet(MessageT message) { if (message != 0) BroadcastMessage(message, this); }
    OMMouseTracker& GetMouseTracker() const { return *mTracker; }

    FlavorType mFlavorType;
    MessageT mDoubleClickMessage;
    MessageT mSelectionMessage;
    MessageT mDeleteMessage;
    MessageT mReturnMessage;
    MessageT mTypingMessage;

private:
    void StartDrag(const STableCell& cell, const EventRecord& mouseDown);
    STableCell DropCellAt(Drawing::Point local) const;
    // False when the point lies outside the frame.
    bool LocalPointOf(Point globalPoint, Drawing::Point& outLocal) const;
    // Scrolls one row when the point lies in the band at the top or bottom and rows lie beyond it.
    bool AutoScroll(Drawing::Point local);
    void DrawDropMarker(Drawing::Port& port);
    std::string& DataAt(const STableCell& cell);

    OMTableSettings mSettings;
    std::unique_ptr<OMTableHelper> mHelper;
    std::unique_ptr<OMTableSelector> mSelector;
    std::shared_ptr<OMMouseTracker> mTracker;
    bool mAcceptsDrops;
    bool mAllowsDrag;
    UInt32 mDropRow = 0;
    UInt32 mDropColumn = 0;
    Drawing::Color mCellColor = Drawing::kWhite;
    Drawing::Color mHiliteBackColor = Drawing::kWhite;
    SInt16 mCellInset = 0;
    bool mHiliteMarker = false;
    bool mCheckMarks = false;

    UInt32 mRows = 0;
    UInt32 mCols = 0;
    std::vector<std::string> mData; // row after row
    UInt16 mRowHeight = 16;
    int mColWidth;
    int mScrollTop = 0;
    // The framework's click count: clicks in quick succession on one cell.
    int mClickCount = 0;
    UInt32 mLastClickTicks = 0;
    STableCell mLastClickCell;
};
