/*
 * Checks the table view: selecting by key and mouse, scrolling, the messages it sends, dragging
 * rows, and the numbering of cells. MakeTable puts a table into a window, with a listener that
 * collects messages and a super commander that collects the keys the table passes on. Tests feed
 * it events or call the drag steps in their order: enter, move inside, receive. Drags begun by a
 * click run through a substitute drag manager whose drop function acts as the rest of the drag.
 * Cells count rows and columns from 1, while indices count from 0 along the rows.
 */
#include "Core/Macintosh/controls/OMBasicHiliteTableView.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Core/Macintosh/base/OMDragMgr.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "platform/framework/LWindow.h"
#include "tests/Core/Macintosh/DragSubstitutes.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum : MessageT { kSelection = 1, kDoubleClick = 2, kDelete = 3, kReturn = 4, kTyping = 5 };

// Turns on dragging and gives each kind of message its own number, so a test can tell from the
// number what was announced. With default settings the table lets such keys pass.
OMTableSettings AllMessages()
{
    OMTableSettings settings;
    settings.dragAndDrop = true;
    settings.selectionMessage = kSelection;
    settings.doubleClickMessage = kDoubleClick;
    settings.deleteMessage = kDelete;
    settings.returnMessage = kReturn;
    settings.typingMessage = kTyping;
    return settings;
}

class MultiSelectTable : public OMBasicHiliteTableView {
public:
    using OMBasicHiliteTableView::OMBasicHiliteTableView;

protected:
    // The selector decides whether several cells can be selected; the rest of the table is
    // unchanged.
    std::unique_ptr<OMTableSelector> MakeSelector() override { return std::make_unique<OMTableMultiSelector>(*this); }
};

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
};

// Keys the table passes on arrive here.
struct Window : LCommander {
    std::vector<unsigned char> keys;
    // Answering true ends the key's way here.
    bool HandleKeyPress(const EventRecord& keyEvent) override
    {
        keys.push_back(GetEventCharacter(keyEvent));
        return true;
    }
};

// The character is stored alone in the message, with no key code beside it.
EventRecord Key(unsigned char character, EventModifiers modifiers = 0)
{
    EventRecord event;
    event.what = keyDown;
    event.message = character;
    event.modifiers = modifiers;
    return event;
}

class OMTableViewTest : public testing::Test {
protected:
    // Builds a window with a one-column table whose rows hold "1", "2" and so on. A second call
    // replaces mWindow and destroys the earlier table with it, so references from before must not
    // be used again.
    template <class Table = OMBasicHiliteTableView>
    Table& MakeTable(UInt32 rows, const OMTableSettings& settings = AllMessages(), int height = 80)
    {
        WindowRef window = nullptr;
        CreateNewWindow(0, Rect{100, 100, 300, 400}, &window);
        mWindow = std::make_unique<LWindow>(window, &mSuper);
        auto& table = *static_cast<Table*>(
            mWindow->AddSubPane(std::make_unique<Table>(Drawing::Rect{10, 10, 10 + height, 210}, 7, settings, &mSuper)));
        table.FinishCreate();
        table.InsertCols(1, 0);
        // Each row goes in after the one before. The text is a single character counted up from
        // '0', so it is a digit only as far as row 9.
        for (UInt32 row = 1; row <= rows; ++row)
            table.InsertRows(1, row - 1, std::string(1, char('0' + row)));
        // Added after the rows, so that the listener hears only what the test itself causes.
        table.AddListener(&mHeard);
        // A substitute answers for the mouse, since no button is really held during a test.
        table.SetMouseTracker(std::make_shared<MovedMouse>());
        return table;
    }

    // Joins the first column from top to bottom, so five fresh rows read "12345" and a moved row
    // shows at once.
    static std::string Rows(const OMTableView& table)
    {
        std::string rows;
        for (UInt32 row = 1; row <= table.GetRowCount(); ++row)
            rows += table.GetCellData({row, 1});
        return rows;
    }

    // A press in the middle of the row, in port coordinates.
    static EventRecord PressOnRow(OMTableView& table, UInt32 row, UInt32 when = 100)
    {
        EventRecord event;
        event.what = mouseDown;
        event.when = when;
        const OBGenericPoint<int> global = table.PortToGlobal(table.LocalToPort({20, RowMiddle(table, row)}));
        // The toolbox point has its vertical part first, so y comes before x.
        event.where = {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
        return event;
    }

    // Rows count from 1: with a row height of 16, row 3 would give 2 * 16 + 8 = 40.
    static int RowMiddle(const OMTableView& table, UInt32 row) { return int(row - 1) * table.GetRowHeight() + table.GetRowHeight() / 2; }

    // Passes the same spot twice, as a global point in the event and as a port point beside it.
    // Two clicks close in time count as a double click, so tests choose the time where that
    // matters.
    static void Click(OMTableView& table, UInt32 row, UInt32 when = 100)
    {
        const OBGenericPoint<int> port = table.LocalToPort({20, RowMiddle(table, row)});
        table.Click(PressOnRow(table, row, when), {port.mX, port.mY});
    }

    // The drag mouse at a local height of the table.
    static void MoveDragTo(OMTableView& table, DragRef drag, int localV)
    {
        const OBGenericPoint<int> global = table.PortToGlobal(table.LocalToPort({20, localV}));
        SetDragMouse(drag, {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)});
    }

    // These two are declared before the window, so they are destroyed after it: the table inside
    // it refers to both.
    Window mSuper;
    Heard mHeard;
    std::unique_ptr<LWindow> mWindow;
};

TEST_F(OMTableViewTest, ArrowsMoveTheSelectionRoundTheTable)
{
    OMTableView& table = MakeTable(3);
    // 31 is the down arrow and 30 the up arrow. With nothing selected, down begins at the first
    // row.
    EXPECT_TRUE(table.ProcessKeyPress(Key(31))); // down, nothing selected yet
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{1, 1}));
    table.ProcessKeyPress(Key(30)); // up from row 1 wraps
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{3, 1}));
    table.ProcessKeyPress(Key(31)); // down from the last row wraps
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{1, 1}));
    // One selection message for each move, none for the unselecting before it.
    EXPECT_EQ(mHeard.messages, (std::vector<MessageT>{kSelection, kSelection, kSelection}));
    table.ProcessKeyPress(Key(31, shiftKey)); // a single selector moves
    // Row 2 has index 1. With the single selector Shift does not keep row 1 selected.
    EXPECT_EQ(table.GetSelectedIndices(), (std::vector<SInt32>{1}));
}

TEST_F(OMTableViewTest, ShiftArrowsAndClicksExtendAMultipleSelection)
{
    OMTableView& table = MakeTable<MultiSelectTable>(5);
    Click(table, 2);
    table.ProcessKeyPress(Key(31, shiftKey));
    EXPECT_EQ(table.GetSelectedIndices(), (std::vector<SInt32>{1, 2}));
    // The later time keeps this press from pairing with the click at 100 into a double click.
    EventRecord shiftClick = PressOnRow(table, 5, 1000);
    shiftClick.modifiers = shiftKey;
    const OBGenericPoint<int> port = table.LocalToPort({20, RowMiddle(table, 5)});
    table.Click(shiftClick, {port.mX, port.mY});
    // The range runs from the row first clicked, index 1, to the one clicked now, index 4.
    EXPECT_EQ(table.GetSelectedIndices(), (std::vector<SInt32>{1, 2, 3, 4}));
    table.UnselectAllCells();
    table.SelectIndexRange(0, 2);
    // Both ends of the range are included.
    EXPECT_EQ(table.GetSelectedIndices(), (std::vector<SInt32>{0, 1, 2}));
}

TEST_F(OMTableViewTest, HomeAndEndScrollWithoutSelecting)
{
    // A height of 40 is too small for 20 rows, so there is something to scroll.
    OMTableView& table = MakeTable(20, AllMessages(), 40);
    table.SelectCell({2, 1});
    table.ProcessKeyPress(Key(4)); // End
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{2, 1}));
    // The furthest position is the height of all rows less the visible 40, which puts the last row
    // at the bottom edge.
    EXPECT_EQ(table.GetScrollPosition(), 20 * table.GetRowHeight() - 40);
    table.ProcessKeyPress(Key(1)); // Home
    EXPECT_EQ(table.GetScrollPosition(), 0);
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{2, 1}));
}

TEST_F(OMTableViewTest, KeysAnnounceTheirMessagesOrGoOn)
{
    const struct {
        unsigned char key;
        MessageT message;
    } cases[] = {{8, kDelete}, {127, kDelete}, {13, kReturn}, {3, kReturn}, {'a', kTyping}};
    for (const auto& test : cases) {
        OMTableView& table = MakeTable(2);
        // The listener belongs to the fixture and would otherwise still hold the message of the
        // previous turn.
        mHeard.messages.clear();
        EXPECT_TRUE(table.ProcessKeyPress(Key(test.key)));
        EXPECT_EQ(mHeard.messages, (std::vector<MessageT>{test.message})) << int(test.key);
    }
    // With no messages set, the same five keys go on to the super commander. The count also shows
    // that none of them reached it during the loop above.
    OMTableView& silent = MakeTable(2, OMTableSettings{});
    for (const auto& test : cases)
        silent.ProcessKeyPress(Key(test.key));
    EXPECT_EQ(mSuper.keys.size(), std::size(cases));
}

TEST_F(OMTableViewTest, DoubleClickIsAnnouncedOnce)
{
    OMTableSettings settings = AllMessages();
    // With dragging off, a press cannot begin a drag and the clicks stay clicks.
    settings.dragAndDrop = false;
    OMTableView& table = MakeTable(3, settings);
    Click(table, 2, 100);
    Click(table, 2, 101);
    Click(table, 2, 102);
    // The first click selects and the second makes the double click. The third, though just as
    // close, begins no new one.
    EXPECT_EQ(mHeard.messages, (std::vector<MessageT>{kSelection, kDoubleClick}));
}

TEST_F(OMTableViewTest, DraggingARowMovesIt)
{
    OMTableView& table = MakeTable(5);
    DragMgrSubstitute substitute;
    // Runs inside the Click below, at the point where the table hands the drag to the manager.
    substitute.manager->drop = [&](DragRef drag) {
        // Marks the drag as coming from this window, which makes the drop move the row instead of
        // adding a copy.
        SetDragAttributes(drag, kDragInsideSenderWindow);
        table.EnterDropArea(drag);
        // Two pixels above the lower edge of row 4: in the lower half of a row the drop goes
        // before the next one, here row 5.
        MoveDragTo(table, drag, 3 * table.GetRowHeight() + table.GetRowHeight() - 2); // low in row 4
        table.InsideDropArea(drag);
        EXPECT_EQ(table.GetDropCell(), (STableCell{5, 1}));
        ASSERT_TRUE(table.ItemIsAcceptable(drag, 1));
        table.ReceiveDragItem(drag, 1);
    };
    Click(table, 2);
    // Taking "2" out leaves 1345, and the place before "5" has moved up by one, so the row lands
    // at 4 and stays selected.
    EXPECT_EQ(Rows(table), "13425");
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{4, 1}));
    // The drop place is forgotten after the drop, so no mark for it is left.
    EXPECT_EQ(table.GetDropCell(), (STableCell{}));
}

TEST_F(OMTableViewTest, DropsFromElsewhereInsertAndBelowTheLastRowAppend)
{
    OMTableView& table = MakeTable(2);
    DragRef drag = nullptr;
    NewDrag(&drag);
    // A drag with plain text and no sender attributes counts as coming from elsewhere.
    AddDragItemFlavor(drag, 1, FourCC("TEXT"), "x", 1, 0);
    table.EnterDropArea(drag);
    MoveDragTo(table, drag, 2 * table.GetRowHeight() + 30); // below every row
    table.InsideDropArea(drag);
    table.ReceiveDragItem(drag, 1);
    DisposeDrag(drag);
    // There is no row at that height, so the text becomes a new last row.
    EXPECT_EQ(Rows(table), "12x");
}

TEST_F(OMTableViewTest, TheDesktopsDropsReachTheTableUnderTheMouse)
{
    OMTableView& table = MakeTable(2);
    mWindow->Show();
    // The events go to the Qt widget of the whole window, which has to find the table under the
    // mouse by itself.
    QWidget* window = GetWindowWidget(mWindow->GetMacWindow());
    QMimeData text;
    text.setText(QString::fromUtf8("caf\u00E9"));
    // Below the last row, in the window's coordinates (the table's frame starts at 10, 10).
    const QPointF where(30, 10 + 2 * table.GetRowHeight() + 5);
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Row 3 does not exist yet: one past the last row is how appending is shown.
    EXPECT_EQ(table.GetDropCell(), (STableCell{3, 1}));
    QDropEvent drop(where, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The text arrives as Unicode and is stored in Mac Roman, where the accented e is the byte 8E.
    EXPECT_EQ(Rows(table), "12caf\x8E");

    // Outside every table nothing is taken.
    QDragEnterEvent elsewhere(QPoint(5, 190), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &elsewhere);
    EXPECT_FALSE(elsewhere.isAccepted());
}

TEST_F(OMTableViewTest, DraggingNearAnEdgeScrollsTheRowsBeyondIt)
{
    // Only 40 pixels of the 20 rows are visible, so the bands at both edges matter.
    OMTableView& table = MakeTable(20, AllMessages(), 40);
    DragRef drag = nullptr;
    NewDrag(&drag);
    table.EnterDropArea(drag);
    MoveDragTo(table, drag, 2); // the top band, nothing above
    table.InsideDropArea(drag);
    EXPECT_EQ(table.GetScrollPosition(), 0);
    // With nothing above to scroll to, the top band acts like any other place and gives a drop
    // cell.
    EXPECT_EQ(table.GetDropCell(), (STableCell{1, 1}));
    MoveDragTo(table, drag, 38); // the bottom band
    table.InsideDropArea(drag);
    table.InsideDropArea(drag);
    // Each call inside an edge band scrolls by one row, so two calls give two rows even though the
    // mouse stands still.
    EXPECT_EQ(table.GetScrollPosition(), 2 * table.GetRowHeight());
    // While the table scrolls there is no drop cell.
    EXPECT_EQ(table.GetDropCell(), (STableCell{}));
    MoveDragTo(table, drag, 2);
    table.InsideDropArea(drag);
    // From two rows down, one call in the top band goes back by one.
    EXPECT_EQ(table.GetScrollPosition(), table.GetRowHeight());
    DisposeDrag(drag);
}

TEST_F(OMTableViewTest, DraggingToTheTrashAnnouncesDelete)
{
    OMTableView& table = MakeTable(2);
    DragMgrSubstitute substitute;
    // Only says where the drag ended; no drop on the table takes place.
    substitute.manager->drop = [](DragRef drag) { SetDropLocationIsTrash(drag, true); };
    Click(table, 1);
    EXPECT_EQ(mHeard.messages, (std::vector<MessageT>{kSelection, kDelete}));
    // The table announces the deletion but keeps its rows: removing them is left to the listener.
    EXPECT_EQ(Rows(table), "12");
}

TEST_F(OMTableViewTest, IndicesAndCells)
{
    OMTableView& table = MakeTable(2);
    table.InsertCols(2, 1); // 2 rows of 3
    // With three columns, index 4 is one full row and one cell more: 4 / 3 = 1 gives row 2, and
    // the remainder 1 gives column 2. Back again, row 2 and column 3 give 1 * 3 + 2 = 5.
    EXPECT_EQ(table.IndexToCell(4), (STableCell{2, 2}));
    EXPECT_EQ(table.CellToIndex({2, 3}), 5);
    // Places past the end have an answer, the empty cell or -1. A negative index or an empty cell
    // as input is an error and asserts.
    EXPECT_EQ(table.IndexToCell(6), (STableCell{}));
    EXPECT_EQ(table.CellToIndex({3, 1}), -1);
    EXPECT_THROW(table.IndexToCell(-1), OBAssert);
    EXPECT_THROW(table.CellToIndex({}), OBAssert);
}

TEST_F(OMTableViewTest, CellsOfSeveralColumnsMoveInReadingOrder)
{
    OMTableView& table = MakeTable(0);
    table.InsertCols(1, 1); // two columns
    // Each insertion at the front pushes the others one cell on: a, then ba, then cba. The third
    // no longer fits the first row, so a second row is added for "a".
    for (const char* data : {"a", "b", "c"})
        table.InsertCellAt({1, 1}, data);
    EXPECT_EQ(table.GetRowCount(), 2u);
    EXPECT_EQ(table.GetCellData({1, 1}) + table.GetCellData({1, 2}) + table.GetCellData({2, 1}), "cba");
    // The cells behind the gap move back by one, and the row left without cells is removed.
    table.RemoveCellAt({1, 1});
    EXPECT_EQ(table.GetRowCount(), 1u);
    EXPECT_EQ(table.GetCellData({1, 1}) + table.GetCellData({1, 2}), "ba");
}

TEST_F(OMTableViewTest, IdentifierTables)
{
    WindowRef window = nullptr;
    CreateNewWindow(0, Rect{100, 100, 300, 400}, &window);
    mWindow = std::make_unique<LWindow>(window, &mSuper);
    // Built without MakeTable, which would add a column and rows of text to it.
    auto& table = *static_cast<OMDataIDTable*>(
        mWindow->AddSubPane(std::make_unique<OMDataIDTable>(Drawing::Rect{0, 0, 80, 200}, 1, AllMessages(), &mSuper)));
    table.FinishCreate();
    // With no selection the answer is -1.
    EXPECT_EQ(table.GetSelectedID(), -1);
    table.AppendID(40);
    table.AppendID(-7);
    EXPECT_EQ(table.FindCellForID(-7), (STableCell{2, 1}));
    table.SelectID(-7);
    EXPECT_EQ(table.GetSelectedID(), -7);
    // When the selected row goes, the selection passes to the row that is left, so 40 is answered
    // without a new SelectID.
    table.RemoveID(-7);
    EXPECT_EQ(table.GetSelectedID(), 40);
    table.RemoveID(40);
    EXPECT_EQ(table.GetRowCount(), 0u);
    EXPECT_EQ(table.GetSelectedID(), -1);

    // Another program's drag of that type with the wrong length is refused.
    DragRef drag = nullptr;
    NewDrag(&drag);
    AddDragItemFlavor(drag, 1, FourCC("DraG"), "abc", 3, 0);
    EXPECT_FALSE(table.ItemIsAcceptable(drag, 1));
    // Receiving checks the length again instead of relying on the earlier question, and throws
    // before a row is added.
    EXPECT_THROW(table.ReceiveDragItem(drag, 1), OBException);
    DisposeDrag(drag);
    EXPECT_EQ(table.GetRowCount(), 0u);
}

} // namespace

TEST_F(OMTableViewTest, AMultipleSelectionKeepsTheOrderItWasMadeIn)
{
    OMTableView& table = MakeTable<MultiSelectTable>(12);
    // The selector is called directly, so rows outside the visible part can be clicked without
    // scrolling.
    OMTableSelector& selector = table.GetSelector();
    const auto click = [&](SInt32 index, EventModifiers modifiers) {
        EventRecord event;
        event.modifiers = modifiers;
        selector.ClickSelect(table.IndexToCell(index), event);
    };
    // The first index in the list is the anchor. A click with Shift selects from it to the clicked
    // cell in that direction and drops the old range: 5 to 2 gives 5, 4, 3, 2, then 5 to 8 gives
    // 5, 6, 7, 8. A plain click on a selected cell changes nothing. Command takes a cell out or
    // adds it at the end, and Shift with Command leaves just the clicked cell as the new anchor.
    const struct {
        const char* name;
        SInt32 index;
        EventModifiers modifiers;
        std::vector<SInt32> selected;
    } steps[] = {
        {"Click", 5, 0, {5}},
        {"ShiftClickAbove", 2, shiftKey, {5, 4, 3, 2}},
        {"ShiftClickBelow", 8, shiftKey, {5, 6, 7, 8}},
        {"PlainClickOnASelectedCell", 7, 0, {5, 6, 7, 8}},
        {"CommandClickRemovesOne", 5, cmdKey, {6, 7, 8}},
        {"CommandClickAdds", 1, cmdKey, {6, 7, 8, 1}},
        {"ShiftCommandActsAsAClick", 10, shiftKey | cmdKey, {10}},
        {"ExtendFromTheNewAnchor", 9, shiftKey, {10, 9}},
    };
    // Each step starts from the selection that the one before it left, so their order matters.
    for (const auto& step : steps) {
        click(step.index, step.modifiers);
        EXPECT_EQ(table.GetSelectedIndices(), step.selected) << step.name;
    }
    // First means first in the order of selecting: index 10 is row 11, although row 10 is selected
    // as well.
    EXPECT_EQ(table.GetFirstSelectedCell(), (STableCell{11, 1}));
    table.RemoveRows(1, 10);
    EXPECT_EQ(table.GetSelectedIndices(), (std::vector<SInt32>{9})) << "row 10 (index 9) gone, row 11 moved up";
}

TEST_F(OMTableViewTest, AMultipleSelectionFollowsNewColumnsAndSelectsEveryCell)
{
    OMTableView& table = MakeTable<MultiSelectTable>(3);
    table.InsertCols(2, 1);
    table.SelectCell(table.IndexToCell(1));
    // With this selector SelectCell adds to the selection instead of replacing it.
    table.SelectCell(table.IndexToCell(4));
    // The new column comes after the first, so both cells move from column 2 to 3. In rows of
    // four, {1, 3} has index 2 and {2, 3} has index 4 + 2 = 6.
    table.InsertCols(1, 1);
    EXPECT_EQ(table.GetSelectedIndices(), (std::vector<SInt32>{2, 6}));

    // Seven scenes in three columns fill three rows; the two cells past the last scene are selected too.
    OMTableView& cards = MakeTable<MultiSelectTable>(3);
    cards.InsertCols(2, 1);
    // SelectAllCells is called on the multiple selector itself, hence the cast, which holds
    // because MultiSelectTable makes that kind.
    static_cast<OMTableMultiSelector&>(cards.GetSelector()).SelectAllCells();
    EXPECT_EQ(cards.GetSelectedIndices(), (std::vector<SInt32>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}
