/*
 * Checks the list box's rows, cells, sorting, selection, drops, painting and row dragging, through
 * its own methods and through Qt events sent to the tree view beneath it. The fixture gives each
 * test a list with two columns, and its helpers fill rows, read a column back and find where to
 * click. Many tests put a serial number in column 1, so that reading this column after a sort
 * shows where each row went. A handler's boolean answer decides whether the list goes on with its
 * own action, so tests try both answers where it matters.
 */
#include "platform/rbframework/Listbox.h"

#include "platform/rbframework/Window.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

class ListboxTest : public testing::Test {
protected:
    ListboxTest()
    {
        window.SetWidth(400);
        window.SetHeight(300);
        list.SetBounds(10, 10, 300, 200);
        list.SetColumnCount(2);
        // Column -1 addresses all headings at once, with a tab between the texts.
        list.SetHeading(-1, "Name\tNumber");
    }

    void Fill(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        for (const auto& [name, number] : rows) {
            list.AddRow(name);
            // AddRow fills column 0 only; LastIndex then names the row just added, so the second
            // text must be set before another row is added.
            list.SetCell(list.LastIndex(), 1, number);
        }
    }

    Rows Column(int column) const
    {
        Rows texts;
        for (int row = 0; row < list.ListCount(); ++row)
            texts.push_back(list.Cell(row, column));
        return texts;
    }

    // CellBounds answers left, top, width and height, in the viewport coordinates that the mouse
    // and drop events use.
    QPoint CellCentre(int row) const
    {
        const std::vector<int> cell = list.CellBounds(row, 0);
        return {cell[0] + cell[2] / 2, cell[1] + cell[3] / 2};
    }

    // Sends the enter event and then the drop straight to the viewport. The drop follows whether
    // or not the enter was accepted, so a list that takes no drops has to refuse it by itself.
    void Drop(QMimeData& data)
    {
        QWidget* viewport = list.View()->viewport();
        const QPointF at = CellCentre(0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }

    Window window;
    Listbox& list = window.Add<Listbox>("List");
};

} // namespace

TEST_F(ListboxTest, SortsIgnoringCaseKeepingEqualRowsInOrderAndASecondHeaderPressSortsDescending)
{
    Fill({{"beta", "1"}, {"Alpha", "2"}, {"BETA", "3"}, {"alpha", "4"}, {"gamma", "5"}});
    list.SetListIndex(2);
    list.PressHeader(0);
    // Rows 2 and 4 are the equal "alpha" texts and rows 1 and 3 the equal "beta" ones; each pair
    // keeps its earlier order. The selected row, number 3, lands at index 3.
    EXPECT_EQ(Column(1), (Rows{"2", "4", "1", "3", "5"}));
    EXPECT_EQ(list.ListIndex(), 3) << "the selection follows its row";
    list.PressHeader(0);
    EXPECT_EQ(list.ColumnSortDirection(0), Listbox::kDescending);
    // Equal rows keep their order in the descending sort too: a plain reversal would have given 5,
    // 3, 1, 4, 2.
    EXPECT_EQ(Column(1), (Rows{"5", "1", "3", "2", "4"}));

    // A header press the handler takes does not sort.
    list.HeaderPressed = [](int) { return true; };
    list.PressHeader(1);
    EXPECT_EQ(list.SortedColumn(), 0);
}

TEST_F(ListboxTest, AComparatorThatAlwaysAnswersBeforeStillSortsCleanly)
{
    for (int row = 0; row < 10000; ++row) {
        // Column 0 repeats the seven texts "0" to "6" over 10000 rows, and column 1 keeps each
        // row's original place, which makes ties checkable.
        list.AddRow(std::to_string(row % 7));
        list.SetCell(row, 1, std::to_string(row));
    }
    int asked = 0;
    list.CompareRows = [&](int, int, int, int& result) {
        ++asked;
        // Says "before" for a pair whichever way round it is asked. std::sort has undefined
        // behaviour with such an order, so the list may not hand this answer on unchecked.
        result = -1;
        return true;
    };
    list.SetSortedColumn(0);
    list.Sort();
    EXPECT_GT(asked, 0);
    for (int row = 1; row < list.ListCount(); ++row) {
        // Where the handler contradicts itself the cell texts decide, and equal texts stay in the
        // order they were added.
        ASSERT_LE(list.Cell(row - 1, 0), list.Cell(row, 0)) << row;
        if (list.Cell(row - 1, 0) == list.Cell(row, 0)) {
            ASSERT_LT(std::stoi(list.Cell(row - 1, 1)), std::stoi(list.Cell(row, 1))) << row;
        }
    }
}

TEST_F(ListboxTest, AHandlersOrderWinsWhereItAnswersBothWays)
{
    // Higher category first; within one, the handler's own order of texts (the end of the alphabet first).
    Fill({{"BOAT", "2"}, {"APPLE", "5"}, {"ANCHOR", "2"}});
    list.CompareRows = [&](int row1, int row2, int, int& result) {
        const int category1 = std::stoi(list.Cell(row1, 1));
        const int category2 = std::stoi(list.Cell(row2, 1));
        if (category1 != category2)
            result = category1 > category2 ? -1 : 1;
        else
            result = list.Cell(row1, 0) > list.Cell(row2, 0) ? -1 : 1;
        return true;
    };
    list.SetSortedColumn(0);
    list.Sort();
    // Plain text order would put ANCHOR first. Category 5 brings APPLE to the front, and the
    // handler's reversed order puts BOAT before ANCHOR within category 2.
    EXPECT_EQ(Column(0), (Rows{"APPLE", "BOAT", "ANCHOR"}));
}

TEST_F(ListboxTest, HiddenColumnsKeepTheirCellsAndMissingOnesReadEmpty)
{
    list.SetColumnCount(3);
    list.SetColumnWidths("100%,0%,0%");
    list.AddRow("SHERIFF");
    list.SetCell(0, 1, "12");
    list.SetCell(0, 2, "3");
    // Column 5 lies beyond the three columns shown; the text is stored all the same, and the
    // skipped column 4 reads as empty.
    list.SetCell(0, 5, "far");
    EXPECT_TRUE(list.View()->isColumnHidden(1));
    EXPECT_TRUE(list.View()->isColumnHidden(2));
    // The two columns of 0% are hidden, so the first gets the list's whole width of 300.
    EXPECT_EQ(list.ColumnWidth(0), 300);
    EXPECT_EQ(list.Cell(0, 2), "3");
    EXPECT_EQ(list.Cell(0, 5), "far");
    EXPECT_EQ(list.Cell(0, 4), "");
    EXPECT_EQ(list.Cell(7, 0), "");
    list.SetColumnCount(1);
    // Reducing the column count changes what is shown and does not discard cell texts.
    EXPECT_EQ(list.Cell(0, 1), "12");

    list.SetColumnsResizable(false);
    list.SetScrollBarHorizontal(false);
    EXPECT_EQ(list.View()->header()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(list.View()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ListboxTest, ListIndexSetByCodeRaisesChangeEveryTimeAndPastTheEndSelectsNothing)
{
    Fill({{"one", ""}, {"two", ""}});
    int changes = 0;
    list.Change = [&] { ++changes; };
    list.SetListIndex(1);
    // Selecting the same row again still raises Change, unlike a scroll bar set to the value it
    // already has.
    list.SetListIndex(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.ListIndex(), 1);
    list.SetListIndex(5);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(changes, 3);

    list.SetSelectionType(Listbox::SelectionType::Multiple);
    list.SetSelected(0, true);
    list.SetSelected(1, true);
    EXPECT_TRUE(list.Selected(0) && list.Selected(1));
    // Neither the new selection type nor SetSelected raises Change, so the count stays at three.
    EXPECT_EQ(changes, 3);
}

TEST_F(ListboxTest, DeletingAllRowsRaisesChangeWhenARowWasSelected)
{
    Fill({{"one", ""}, {"two", ""}});
    list.SetListIndex(1);
    int changes = 0;
    list.Change = [&] { ++changes; };
    list.DeleteAllRows();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    list.DeleteAllRows();
    // With no selection to lose, the second call is silent.
    EXPECT_EQ(changes, 1) << "nothing was selected";
}

TEST_F(ListboxTest, ClicksSelectAndDoubleClicksOpenThroughRealEvents)
{
    Fill({{"one", ""}, {"two", ""}, {"three", ""}});
    window.Show();
    int changes = 0;
    int doubleClicks = 0;
    std::vector<int> cellClicks;
    list.Change = [&] { ++changes; };
    list.DoubleClick = [&] { ++doubleClicks; };
    list.CellClick = [&](int row, int, int, int) {
        cellClicks.push_back(row);
        // False lets the press go on to the list, which then selects the row.
        return false;
    };
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, CellCentre(1));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cellClicks, (std::vector<int>{1}));
    QTest::mouseDClick(list.View()->viewport(), Qt::LeftButton, {}, CellCentre(1));
    EXPECT_EQ(doubleClicks, 1);

    // A press the handler takes leaves the selection alone.
    list.CellClick = [](int, int, int, int) { return true; };
    QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, CellCentre(2));
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListboxTest, AHeaderClickSortsAndASecondSortsDescending)
{
    Fill({{"b", "1"}, {"a", "2"}, {"c", "3"}});
    window.Show();
    std::vector<int> sortColumns;
    list.SortColumn = [&](int column) {
        sortColumns.push_back(column);
        // False leaves the sorting to the list; the handler only records that it was asked, once
        // for each click.
        return false;
    };
    QHeaderView* header = list.View()->header();
    // A point 5 pixels inside the first heading, at half the header's height.
    const QPoint first(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(Column(0), (Rows{"a", "b", "c"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(Column(0), (Rows{"c", "b", "a"}));
    EXPECT_EQ(sortColumns, (std::vector<int>{0, 0}));
}

TEST_F(ListboxTest, ATextDropReachesDropObjectAndAFileDropCarriesNoText)
{
    Fill({{"one", ""}});
    window.Show();
    std::vector<DragItem> drops;
    list.DropObject = [&](const DragItem& item) { drops.push_back(item); };
    QMimeData text;
    text.setText(QString::fromUtf8("Caf\u00e9"));
    Drop(text);
    EXPECT_TRUE(drops.empty()) << "drops are refused until accepted";

    list.SetAcceptsDrops(true);
    Drop(text);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/scripts/One.obx")});
    // Supplies the path as text beside the URL, as a file drag may do. The file must win, so the
    // item offers a folder item and no text.
    file.setText("/scripts/One.obx");
    Drop(file);
    // The refused first drop left nothing, so entry 0 is the text drop and entry 1 the file. The
    // assertion guards the indexing below.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_TRUE(drops[0].TextAvailable());
    EXPECT_EQ(drops[0].Text(), "Caf\x8E");
    EXPECT_FALSE(drops[1].TextAvailable());
    ASSERT_TRUE(drops[1].FolderItemAvailable());
    EXPECT_EQ(drops[1].FolderItems().front().Path(), "/scripts/One.obx");
}

TEST_F(ListboxTest, CellTextPaintStylesWhatTheListDraws)
{
    Fill({{"SHERIFF", "3"}, {"DEPUTY", "4"}});
    // The handler only sets colour and weight; by returning false it leaves the drawing of the
    // text to the list, which must use those settings.
    list.CellTextPaint = [&](Graphics& g, int row, int, int, int) {
        if (list.Cell(row, 1) == "3") {
            g.SetForeColor(Color(255, 0, 0));
            g.SetBold(true);
        }
        return false;
    };
    window.Show();
    const QImage image = list.View()->viewport()->grab().toImage();
    // Looks for one clearly red pixel within the row's first cell. The thresholds pass over the
    // paler pixels that smoothing leaves at the edges of letters.
    const auto redIn = [&](int row) {
        const std::vector<int> cell = list.CellBounds(row, 0);
        for (int y = cell[1]; y < cell[1] + cell[3]; ++y)
            for (int x = cell[0]; x < cell[0] + cell[2]; ++x)
                if (const QColor pixel = image.pixelColor(x, y); pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(redIn(0));
    EXPECT_FALSE(redIn(1));
}

TEST_F(ListboxTest, ARowDraggedToAnotherPlaceMovesUnlessTheHandlerDoes)
{
    Fill({{"Props", "1"}, {"Cast", "2"}, {"Vehicles", "3"}});
    list.SetEnableDragReorder(true);
    window.Show();
    std::vector<std::string> drags;
    // Called as the drag starts, with the row's text as the item; returning true lets the drag go
    // on.
    list.DragRow = [&](const DragItem& item, int row) {
        drags.push_back(item.Text() + " from " + std::to_string(row));
        return true;
    };
    list.DragReorderRows = [&](int newPosition, int) {
        drags.push_back("to " + std::to_string(newPosition));
        return false;
    };
    QWidget* viewport = list.View()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(0));
    QTest::mouseMove(viewport, CellCentre(1));
    QTest::mouseMove(viewport, CellCentre(2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(2));
    // The new position is the index the row has after the move: Props leaves row 0 and ends at 2,
    // behind the two others.
    EXPECT_EQ(drags, (Rows{"Props from 0", "to 2"}));
    EXPECT_EQ(Column(0), (Rows{"Cast", "Vehicles", "Props"}));
    EXPECT_EQ(list.ListIndex(), 2) << "the selection follows the row";

    // A handler that moves the row itself keeps the list from moving it again.
    list.DragReorderRows = [](int, int) { return true; };
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(0));
    QTest::mouseMove(viewport, CellCentre(2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(2));
    // Cast was dragged to the last row, but the handler claimed the move without making one, so
    // the order stays as it was.
    EXPECT_EQ(Column(0), (Rows{"Cast", "Vehicles", "Props"}));
}
