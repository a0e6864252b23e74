// The element and category lists: their rows, their painting in category styles, their sort order, their
// headings and what they do with presses and drags.
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/rbframework/Window.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/MultiSelectElementListBox.h"

#include <QImage>
#include <QTreeView>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Drives the element and category lists through a real window and the application's document. A
// typical test places a list in the shared frame, fills it with AddARow, calls the operation under
// test and reads back cells, headings or the selected row. Styles come from the document's
// category list, reached through Categories(), so tests that depend on particular styles empty
// that list and add their own entries first. Styling is checked at two levels: CellTextPaint fills
// a bare Graphics, and RedIn searches a grabbed picture of the list for red text.
class ListBoxesTest : public MainWindowTest {
protected:
    ListBoxesTest()
    {
        frame.SetWidth(400);
        frame.SetHeight(300);
    }

    // Gives the list a fixed size but does not call Init or SetColumnWidths; a test that depends
    // on the column layout has to call the one its list type offers.
    template <typename T>
    T& List()
    {
        T& list = frame.Add<T>("List");
        list.SetBounds(0, 0, 300, 200);
        return list;
    }
    ZAZCategoryListManager& Categories() { return app.Doc().ZAZCategoryList; }
    // Whether a pixel near pure red lies in the cell.
    static bool RedIn(const Listbox& list, const QImage& image, int row, int column)
    {
        // The four values are x, y, width and height, in the coordinates of the viewport that
        // Image grabs. The thresholds leave room for smoothed glyph edges: (255, 60, 60) counts as
        // red, while an edge blended halfway into white, about (255, 128, 128), does not.
        const std::vector<int> cell = list.CellBounds(row, column);
        for (int y = cell[1]; y < cell[1] + cell[3]; ++y)
            for (int x = cell[0]; x < cell[0] + cell[2]; ++x)
                if (const QColor p = image.pixelColor(x, y); p.red() > 200 && p.green() < 80 && p.blue() < 80)
                    return true;
        return false;
    }
    static QImage Image(Listbox& list) { return list.View()->viewport()->grab().toImage(); }

    Window frame;
};

// Pairs column 2 with column 0, in that order, and leaves out column 1. An element row therefore
// reads as category ID and text, a category row as category ID and marker.
std::vector<std::pair<std::string, std::string>> Rows(const Listbox& list)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows.emplace_back(list.Cell(row, 2), list.Cell(row, 0));
    return rows;
}

TEST_F(ListBoxesTest, AnElementRowShowsItsTextAndKeepsItsIDsHidden)
{
    auto& list = List<ParentElementListBox>();
    list.Init();
    list.AddARow("SHERIFF", 12, 3);
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.ColumnWidths(), "100%,0%,0%");
    EXPECT_EQ(list.Cell(0, 0), "SHERIFF");
    EXPECT_EQ(list.Cell(0, 1), "12");
    EXPECT_EQ(list.Cell(0, 2), "3");
    // A hidden column has no width, yet its text stays readable through Cell, which is how a row
    // carries its IDs.
    EXPECT_EQ(list.ColumnWidth(1), 0);
    EXPECT_EQ(list.ColumnWidth(2), 0);
}

TEST_F(ListBoxesTest, ElementRowsTakeTheirCategorysStyleAndAnUnknownCategoryTheFirsts)
{
    Categories().FreeList();
    Categories().AddCategory("Cast", Color(0, 0, 0xFF), 0, 1, 0);
    // The last three arguments are bold, italic and underline. Category IDs here follow the order
    // of adding from 0, so Cast is 0 and Props is 1; KNIFE takes the style of Props, and SHERIFF,
    // with the unmatched 77, falls back to Cast.
    Categories().AddCategory("Props", Color(0xFF, 0, 0), 1, 0, 1);
    auto& list = List<ElementListBox>();
    list.AddARow("KNIFE", 1, 1);
    list.AddARow("SHERIFF", 2, 77);
    Graphics props, unknown;
    list.CellTextPaint(props, 0, 0, 0, 0);
    list.CellTextPaint(unknown, 1, 0, 0, 0);
    EXPECT_EQ(props.ForeColor(), Color(0xFF, 0, 0));
    EXPECT_TRUE(props.Bold());
    EXPECT_FALSE(props.Italic());
    EXPECT_TRUE(props.Underline());
    EXPECT_EQ(unknown.ForeColor(), Color(0, 0, 0xFF));
    EXPECT_TRUE(unknown.Italic());
    EXPECT_FALSE(unknown.Bold());

    // The checks above only show what CellTextPaint puts into a Graphics. The grabbed picture
    // shows that the style reaches the screen: row 0 has red text, and the blue of row 1 fails
    // RedIn's test.
    frame.Show();
    const QImage image = Image(list);
    EXPECT_TRUE(RedIn(list, image, 0, 0));
    EXPECT_FALSE(RedIn(list, image, 1, 0));
}

TEST_F(ListBoxesTest, AChosenRowKeepsItsCategorysColourOnAPaleSelection)
{
    Categories().FreeList();
    Categories().AddCategory("Props", Color(0xFF, 0, 0), 0, 0, 0);
    auto& categories = frame.Add<CategoryListBox>("Categories");
    categories.SetBounds(0, 0, 150, 100);
    categories.SetColumnWidths();
    categories.AddARow(0, 0, "Props");
    auto& elements = frame.Add<ElementListBox>("Elements");
    elements.SetBounds(200, 0, 150, 100);
    elements.AddARow("KNIFE", 1, 0);
    frame.Show();
    for (Listbox* list : {static_cast<Listbox*>(&categories), static_cast<Listbox*>(&elements)}) {
        const int column = list == &categories ? StyledListBox::kNameColumn : 0;
        list->SetListIndex(0);
        const QImage image = Image(*list);
        EXPECT_TRUE(RedIn(*list, image, 0, column));
        const std::vector<int> cell = list->CellBounds(0, column);
        // Samples the background three pixels inside the cell's right edge, at mid height, away
        // from the short name at the left. The min keeps the point inside the picture if the cell
        // reaches past the viewport.
        const int right = std::min(cell[0] + cell[2], image.width()) - 3;
        EXPECT_GT(image.pixelColor(right, cell[1] + cell[3] / 2).lightness(), 180)
            << "the selection under the red name is pale";
    }
}

TEST_F(ListBoxesTest, WithNoCategoriesRowsKeepTheListsStyle)
{
    Categories().FreeList();
    auto& elements = List<ParentElementListBox>();
    elements.AddARow("KNIFE", 1, 1);
    auto& categories = frame.Add<StyledListBox>("Categories");
    categories.AddARow(0, 1, "Props");
    Graphics element, category;
    // An unusual colour set beforehand shows that CellTextPaint left the Graphics alone, which a
    // default colour could not prove.
    element.SetForeColor(Color(1, 2, 3));
    category.SetForeColor(Color(1, 2, 3));
    EXPECT_FALSE(elements.CellTextPaint(element, 0, 0, 0, 0));
    EXPECT_FALSE(categories.CellTextPaint(category, 0, 1, 0, 0));
    EXPECT_EQ(element.ForeColor(), Color(1, 2, 3));
    EXPECT_EQ(category.ForeColor(), Color(1, 2, 3));
}

TEST_F(ListBoxesTest, SelectElementByInstanceTakesTheFirstMatchOrLeavesTheSelection)
{
    auto& list = List<ElementListBox>();
    list.AddARow("A", 5, 1);
    list.AddARow("B", 7, 1);
    list.AddARow("C", 7, 2);
    list.SetListIndex(0);
    // No row has instance 70, so row 0 stays selected. Instance 7 is in rows 1 and 2, and the
    // search stops at row 1.
    list.SelectElementByInstance(70);
    EXPECT_EQ(list.ListIndex(), 0);
    list.SelectElementByInstance(7);
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListBoxesTest, AllElementsSortByCategoryDownThenTextDownAndEqualRowsKeepTheirOrder)
{
    auto& list = List<AllElementsListBox>();
    list.Init();
    for (const auto& [text, id, category] : std::vector<std::tuple<std::string, int, int>>{
             {"BOAT", 1, 2}, {"APPLE", 2, 5}, {"ANCHOR", 3, 2}, {"boat", 4, 2}, {"Boat", 5, 2}})
        list.AddARow(text, id, category);
    list.SetSortedColumn(0);
    // The ascending setting does not affect the outcome: both keys still run downwards.
    list.SetColumnSortDirection(0, Listbox::kAscending);
    list.Sort();
    using Row = std::pair<std::string, std::string>;
    // Category 5 comes before 2, and within 2 the BOAT rows come before ANCHOR. Text compares
    // without regard to case, so the three spellings tie and stay in the order they were added.
    EXPECT_EQ(Rows(list), (std::vector<Row>{{"5", "APPLE"}, {"2", "BOAT"}, {"2", "boat"}, {"2", "Boat"},
                                            {"2", "ANCHOR"}}));
    // The instance IDs confirm the order of the tied rows: 1 was added before 4.
    EXPECT_EQ(list.Cell(1, 1), "1");
    EXPECT_EQ(list.Cell(2, 1), "4");
}

TEST_F(ListBoxesTest, ToggleListModeCyclesTheModesAndTheirHeadingsAndInitKeepsTheMode)
{
    auto& list = List<AllElementsListBox>();
    list.Init();
    // Init starts at mode 0, so the first toggle gives 1 and the third wraps back to 0.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "all in category"}, {2, "all in script"}, {0, "all in scene"}};
    for (const auto& [mode, heading] : expected) {
        list.ToggleListMode();
        EXPECT_EQ(list.ListMode, mode);
        EXPECT_EQ(list.Heading(0), heading);
    }
    list.ToggleListMode();
    list.Init();
    EXPECT_EQ(list.ListMode, 1);
    // A mode outside 0 to 2 goes back to 0 at the next toggle instead of counting on to 8.
    list.ListMode = 7;
    list.ToggleListMode();
    EXPECT_EQ(list.ListMode, 0);
}

TEST_F(ListBoxesTest, AMultiSelectListLaysOutItsColumnsAndAllowsSeveralRows)
{
    auto& list = List<MultiSelectElementListBox>();
    list.Init();
    EXPECT_EQ(list.ColumnWidths(), "100%,0%,0%");
    EXPECT_EQ(list.GetSelectionType(), Listbox::SelectionType::Multiple);
}

TEST_F(ListBoxesTest, ACategoryRowShowsItsMarkerAndNameAndHidesItsID)
{
    auto& list = List<CategoryListBox>();
    list.SetColumnWidths();
    list.AddARow(-1, 7, "Props");
    list.AddARow(0, 8, "Cast");
    EXPECT_EQ(list.ColumnWidths(), "10%,90%,0%");
    EXPECT_EQ(list.Heading(0), " ");
    EXPECT_EQ(list.Heading(1), "Category");
    EXPECT_EQ(list.Heading(2), "");
    // The first argument of AddARow picks the marker: -1 gives a blank and 0 a plus sign.
    EXPECT_EQ(Rows(list), (std::vector<std::pair<std::string, std::string>>{{"7", " "}, {"8", "+"}}));
    EXPECT_EQ(list.Cell(0, 1), "Props");
}

TEST_F(ListBoxesTest, AnUnderlinedCategoryUnderlinesItsNameButNotItsMarker)
{
    Categories().FreeList();
    Categories().AddCategory("Props", Color(0xFF, 0, 0), 1, 1, 1);
    auto& list = List<CategoryListBox>();
    list.AddARow(0, 0, "Props");
    Graphics marker, name;
    list.CellTextPaint(marker, 0, 0, 0, 0);
    list.CellTextPaint(name, 0, 1, 0, 0);
    // Only the underline depends on the column; bold, italic and colour apply to the marker as
    // well.
    EXPECT_FALSE(marker.Underline());
    EXPECT_TRUE(name.Underline());
    EXPECT_TRUE(marker.Bold());
    EXPECT_TRUE(marker.Italic());
    EXPECT_EQ(marker.ForeColor(), Color(0xFF, 0, 0));
}

TEST_F(ListBoxesTest, APressOnTheCategoryHeadingLeavesTheOrder)
{
    auto& list = List<CategoryListBox>();
    list.SetColumnWidths();
    list.SetHasHeading(true);
    for (const char* name : {"Props", "Cast", "Animals"})
        list.AddARow(-1, 0, name);
    list.PressHeader(1);
    list.PressHeader(1);
    EXPECT_EQ(list.Cell(0, 1), "Props");
    EXPECT_EQ(list.Cell(2, 1), "Animals");
}

TEST_F(ListBoxesTest, SelectingACategoryByIDOrName)
{
    auto& styled = frame.Add<StyledListBox>("Styled");
    auto& main = List<CategoryListBox>();
    for (StyledListBox* list : {&styled, static_cast<StyledListBox*>(&main)}) {
        list->AddARow(-1, 3, "Props");
        list->AddARow(-1, 7, "Cast");
        list->AddARow(-1, 7, "cast");
        list->SetListIndex(0);
        list->SetIndexToCategory(7);
        list->SelectCategoryByID(99);
    }
    // In the plain styled list SetIndexToCategory(7) ends on the last match, row 2, and the
    // unknown ID 99 does not move it. The category list ends on row 0 after the same calls.
    EXPECT_EQ(styled.ListIndex(), 2);
    EXPECT_EQ(main.ListIndex(), 0);
    // SelectCategoryByID takes the first match instead, row 1 of the two rows with ID 7.
    styled.SelectCategoryByID(7);
    EXPECT_EQ(styled.ListIndex(), 1);
    // The lookup by name ignores case and ends on the last match, so CAST finds row 2 and not row
    // 1. An unknown name leaves the selection there.
    main.SetIndexToCategory("CAST");
    EXPECT_EQ(main.ListIndex(), 2);
    main.SetIndexToCategory("Vehicles");
    EXPECT_EQ(main.ListIndex(), 2);
}

TEST_F(ListBoxesTest, ADraggedCategoryRowMovesTheCategoryInTheDocument)
{
    Categories().LoadDefaultCategories();
    // The name is copied before the move, because index 0 holds another category afterwards.
    const std::string first = Categories().GetCategory(0)->GetText();
    auto& list = List<StyledListBox>();
    EXPECT_TRUE(list.DragRow(DragItem(first, {}), 0));
    // The target 3 counts positions before the dragged row is taken out, so the category from row
    // 0 ends at index 2. The list itself has no rows here: the move is made in the document's
    // categories, even though the call returns false.
    EXPECT_FALSE(list.DragReorderRows(3, -1));
    EXPECT_EQ(list.RowBeingDragged, 0);
    EXPECT_EQ(Categories().GetCategory(2)->GetText(), first);
    EXPECT_FALSE(list.EnableDragReorder());
}

} // namespace
