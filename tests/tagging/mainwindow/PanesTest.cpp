// The category, element and all-elements panes: how they are placed, how choosing a category fills the
// element lists, the all-elements modes, and the category list refilled for a scene.
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/toolbox/RunLoop.h"
#include "tagging/mainwindow/AllElementsControlGroup.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/ElementControlGroup.h"
#include "tagging/mainwindow/ElementListBox.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "platform/rbframework/BevelButton.h"

#include <QTest>
#include <QTreeView>

#include <string>
#include <vector>

namespace {

// Positions in the default category list. They serve as row numbers, as the argument of
// LoadElementListBox and, written as text, as the contents of column 2 in the all-elements list.
constexpr std::int32_t kCastMembers = 0;
constexpr std::int32_t kProps = 4;

// Every test here begins with the window started and a small fixed script: two scenes and four
// elements, whose numbers the expected lists and counts below depend on.
class PanesTest : public MainWindowTest {
protected:
    // The second scene gets KNIFE, SHERIFF and DEPUTY, the first only GUN. That makes three
    // elements in the second scene, two Props in the script and four elements in all, the row
    // counts expected of the three list modes. The order of adding matters too, as some
    // expectations are unsorted.
    PanesTest()
    {
        Start();
        // Scene 0 holds what comes before the first heading; the heading of the second scene is paragraph 12.
        Scenes().AddRow("00000000");
        Scenes().AddRow("00000012");
        app.Doc().AddElementToElementList(12, "Props", "KNIFE");
        app.Doc().AddElementToElementList(12, "Cast Members", "SHERIFF");
        app.Doc().AddElementToElementList(12, "Cast Members", "DEPUTY");
        app.Doc().AddElementToElementList(0, "Props", "GUN");
    }

    SceneListBox& Scenes() { return Named<SceneListBox>("SceneHeadingLB"); }
    CategoryControlGroup& CCG() { return Named<CategoryControlGroup>("CCG"); }
    ElementControlGroup& ECG() { return Named<ElementControlGroup>("ECG"); }
    AllElementsControlGroup& AECG() { return Named<AllElementsControlGroup>("AECG"); }

    // Reads the rows in the order shown, so comparing the result checks sorting as well as
    // content.
    static std::vector<std::string> Column(const Listbox& list, int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells.push_back(list.Cell(row, column));
        return cells;
    }
    // The point is in the coordinates of the list's viewport, the same as CellBounds uses. The
    // loop is emptied afterwards so that whatever the click set off is done before the caller
    // looks.
    static void ClickAt(Listbox& list, QPoint point)
    {
        QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, point);
        RunLoop::Instance().RunUntilIdle();
    }
    // CellBounds gives left, top, width and height in that order, so half the size is added to the
    // corner. Column 1 is the one with the category's name.
    static QPoint CellCentre(const Listbox& list, int row)
    {
        const std::vector<int> cell = list.CellBounds(row, 1);
        return {cell[0] + cell[2] / 2, cell[1] + cell[3] / 2};
    }
};

using Strings = std::vector<std::string>;

TEST_F(PanesTest, TheCategoryListMarksTheScenesCategoriesAndKeepsTheChosenPosition)
{
    auto& categories = CCG().ZAZCategoryLB();
    Scenes().SetListIndex(1);
    window->DisplayCategories();
    // The loop below relies on the list being full: with no rows it would pass without checking
    // anything.
    ASSERT_EQ(categories.ListCount(), 21);
    for (int row = 0; row < categories.ListCount(); ++row)
        EXPECT_EQ(categories.Cell(row, 0), row == kCastMembers || row == kProps ? "+" : " ") << row;
    EXPECT_TRUE(categories.Enabled());

    // What is kept over a refill is the row number and not the category. After the move another
    // category stands at row 5, and row 5 is still the chosen one.
    categories.SetListIndex(5);
    // Taking row 0 out first shifts the rest up by one, so a move to 10 ends at row 9. Props moves
    // from row 4 to row 3 for the same reason.
    app.Doc().ZAZCategoryList.MoveARow(0, 10);
    window->DisplayCategories();
    EXPECT_EQ(categories.ListIndex(), 5);
    EXPECT_EQ(categories.Cell(9, 1), "Cast Members");

    // With no scene chosen the refill chooses the first one. That scene holds only GUN, so the
    // mark is looked for at the new row of Props, 3.
    Scenes().SetListIndex(-1);
    window->DisplayCategories();
    EXPECT_EQ(Scenes().ListIndex(), 0);
    EXPECT_EQ(categories.Cell(3, 0), "+");
}

TEST_F(PanesTest, WithoutCategoriesOrScenesTheListsStayEmpty)
{
    // The two halves take away one source at a time: first the categories with the scenes in
    // place, then the scenes with the default categories back.
    app.Doc().ZAZCategoryList.FreeList();
    window->DisplayCategories();
    EXPECT_EQ(CCG().ZAZCategoryLB().ListCount(), 0);
    EXPECT_FALSE(CCG().CatClearPB().Enabled());

    app.Doc().ZAZCategoryList.LoadDefaultCategories();
    Scenes().DeleteAllRows();
    window->DisplayCategories();
    EXPECT_EQ(CCG().ZAZCategoryLB().ListCount(), 21);
    EXPECT_EQ(ECG().ElementLB().ListCount(), 0);
    EXPECT_EQ(AECG().AllElementLB().ListCount(), 0);
}

TEST_F(PanesTest, LoadingACategoryFillsBothListsForTheModeWithEachElementsOwnCategory)
{
    Scenes().SetListIndex(1);
    auto& elements = ECG().ElementLB();
    auto& all = AECG().AllElementLB();
    struct Case {
        int mode;
        std::string heading;
        Strings texts, categories;
    };
    // Mode 0 lists the chosen scene, mode 1 the loaded category over the whole script, mode 2
    // everything. Column 2 holds each element's own category, so SHERIFF shows 0 although Props,
    // 4, is the category loaded.
    const std::vector<Case> cases = {
        {0, "All elements in the current scene", {"KNIFE", "SHERIFF", "DEPUTY"}, {"4", "0", "0"}},
        {1, "All 'Props' in the script", {"KNIFE", "GUN"}, {"4", "4"}},
        {2, "All elements in the script", {"KNIFE", "SHERIFF", "DEPUTY", "GUN"}, {"4", "0", "0", "4"}},
    };
    for (const Case& c : cases) {
        // The mode is set before loading, because the load reads it to choose the rows and the
        // heading.
        all.ListMode = c.mode;
        window->LoadElementListBox(kProps);
        // The element list does not depend on the mode: it holds the loaded category within the
        // chosen scene, here KNIFE alone, each time round.
        EXPECT_EQ(elements.Heading(0), "'Props' in current scene ");
        EXPECT_EQ(Column(elements, 0), Strings{"KNIFE"});
        EXPECT_EQ(all.Heading(0), c.heading);
        // With no sorted column the rows are expected in the order the elements were added, the
        // second scene's three before GUN.
        all.SetSortedColumn(-1);
        EXPECT_EQ(Column(all, 0), c.texts) << c.mode;
        EXPECT_EQ(Column(all, 2), c.categories) << c.mode;
    }
}

TEST_F(PanesTest, ChoosingACategoryByClickFillsTheElementListsAndClickingBelowTheRowsKeepsThem)
{
    // Two categories instead of 21 leave empty space below the rows for the second click. They
    // carry the names the fixture's elements were added under, so those elements are still found.
    app.Doc().ZAZCategoryList.FreeList();
    app.Doc().ZAZCategoryList.AddCategory("Cast Members", Color(), 1, 0, 0);
    app.Doc().ZAZCategoryList.AddCategory("Props", Color(), 1, 0, 0);
    Scenes().SetListIndex(1);
    window->DisplayCategories();
    auto& categories = CCG().ZAZCategoryLB();
    auto& elements = ECG().ElementLB();
    ClickAt(categories, CellCentre(categories, 0));
    EXPECT_EQ(categories.ListIndex(), 0);
    // The element list is sorted by its text here: SHERIFF was added before DEPUTY but comes after
    // it.
    EXPECT_EQ(Column(elements, 0), (Strings{"DEPUTY", "SHERIFF"}));
    EXPECT_TRUE(CCG().CatClearPB().Enabled());
    EXPECT_TRUE(ECG().AddElementPB().Enabled());

    const std::vector<int> last = categories.CellBounds(1, 1);
    // A point 20 below the bottom edge of the last row, and so on no row at all.
    ClickAt(categories, QPoint(last[0] + 5, last[1] + last[3] + 20));
    EXPECT_EQ(categories.ListIndex(), -1);
    EXPECT_FALSE(CCG().CatClearPB().Enabled());
    // Losing the choice only clears the selection and disables the clear button. Both element
    // lists keep their rows, the right one the scene's three.
    EXPECT_EQ(Column(elements, 0), (Strings{"DEPUTY", "SHERIFF"}));
    EXPECT_EQ(AECG().AllElementLB().ListCount(), 3);
}

TEST_F(PanesTest, ToggleContentsRunsTheModesAndReloadsForTheChosenCategory)
{
    Scenes().SetListIndex(1);
    window->DisplayCategories();
    auto& all = AECG().AllElementLB();
    // A disabled Qt widget ignores mouse clicks, so the pane is enabled before its button is
    // pressed.
    AECG().Enable(true);
    CCG().ZAZCategoryLB().SetListIndex(kProps);
    // Pairs of mode and row count. The list starts in mode 0, so the presses run 1, 2 and back to
    // 0: two Props in the script, four elements in all, three in the scene.
    const std::vector<std::pair<int, std::size_t>> expected = {{1, 2}, {2, 4}, {0, 3}};
    for (const auto& [mode, rows] : expected) {
        QTest::mouseClick(AECG().TogglePB().Widget(), Qt::LeftButton);
        EXPECT_EQ(all.ListMode, mode);
        EXPECT_EQ(all.ListCount(), static_cast<int>(rows)) << mode;
        EXPECT_EQ(all.Heading(0), all.HeadingString[static_cast<std::size_t>(mode)]);
    }

    // Without a chosen category the mode and the heading still move on, but nothing is reloaded.
    // The heading keeps the Props of the last load, and the three rows of mode 0 remain under it.
    CCG().ZAZCategoryLB().SetListIndex(-1);
    AECG().ToggleListBoxContents();
    EXPECT_EQ(all.ListMode, 1);
    EXPECT_EQ(all.Heading(0), "All 'Props' in the script");
    EXPECT_EQ(all.ListCount(), 3);
    EXPECT_EQ(CCG().ZAZCategoryLB().ListIndex(), -1);
}

TEST_F(PanesTest, TheElementPaneEnablesDeleteElementOnlyWithARowChosen)
{
    Scenes().SetListIndex(1);
    window->LoadElementListBox(kCastMembers);
    auto& list = ECG().ElementLB();
    list.SetListIndex(0);
    EXPECT_TRUE(ECG().ClearElementPB().Enabled());
    EXPECT_TRUE(ECG().AddElementPB().Enabled());
    // Only the delete button depends on a chosen row; adding an element stays possible without
    // one.
    list.SetListIndex(-1);
    EXPECT_FALSE(ECG().ClearElementPB().Enabled());
    EXPECT_TRUE(ECG().AddElementPB().Enabled());

    // Rows taken away with the chosen one leave nothing to delete: another category's, or none after Close.
    list.SetListIndex(0);
    window->LoadElementListBox(kProps);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_FALSE(ECG().ClearElementPB().Enabled());
    list.SetListIndex(0);
    // Marked unmodified, the document can be closed without scripting an answer to the Save
    // Changes question.
    app.Doc().SetDirty(false);
    ASSERT_TRUE(window->CloseFile());
    EXPECT_FALSE(ECG().ClearElementPB().Enabled());
}

TEST_F(PanesTest, ThePanesPlaceThemselvesFromTheSceneListAndTheScriptPane)
{
    // The script pane's height against the heights of the three panes. The category and element
    // panes are stacked and together are as high as the right one: 304 + 300 = 604 and 303 + 300 =
    // 603. The odd pixel of a height of 201 goes to the category pane, so no gap opens below.
    struct Case {
        int script, category, element, all;
    };
    const Case cases[] = {{201, 304, 300, 604}, {200, 303, 300, 603}};
    auto& scenes = Scenes();
    for (const Case& c : cases) {
        scenes.SetHeight(400);
        scenes.SetWidth(window->Width() - 294);
        Named<ScriptCanvasControlGroup>("SCCG").SetHeight(c.script);
        // The order matters: the element pane lies directly under the category pane and the
        // all-elements pane to the right of it, so the category pane is placed first, once the
        // scene list and the script pane have their sizes.
        CCG().ResizeMe();
        ECG().ResizeMe();
        AECG().ResizeMe();
        EXPECT_EQ(CCG().Top(), scenes.Top());
        EXPECT_EQ(CCG().Left(), scenes.Left() + scenes.Width() + 1);
        EXPECT_EQ(CCG().Height(), c.category);
        EXPECT_EQ(ECG().Height(), c.element);
        EXPECT_EQ(ECG().Top(), CCG().Top() + c.category);
        EXPECT_EQ(AECG().Height(), c.all);
        // The bottom 22 pixels belong to the button row: in a pane 604 high the list ends at 582,
        // exactly where the button begins.
        EXPECT_EQ(AECG().AllElementLB().Height(), c.all - 22);
        EXPECT_EQ(AECG().TogglePB().Top(), c.all - 22);
        EXPECT_EQ(AECG().Left(), CCG().Left() + CCG().Width() + 1);
        EXPECT_EQ(AECG().Left() + AECG().Width(), window->Width()) << "cut at the window's edge, not beyond it";
        EXPECT_EQ(CCG().CatClearPB().Top(), c.category - 22);
        EXPECT_EQ(ECG().ClearElementPB().Top(), c.element - 22);
    }
    const auto& list = CCG().ZAZCategoryLB();
    // The two buttons share the list's width by whole-number halves: 147 / 2 gives 73 each, with
    // one pixel left over at the right.
    EXPECT_EQ(list.Width(), 147);
    EXPECT_EQ(list.Left(), 0);
    EXPECT_EQ(list.Top(), 0);
    EXPECT_EQ(CCG().AddCatPB().Left(), 0);
    EXPECT_EQ(CCG().AddCatPB().Width(), 73);
    EXPECT_EQ(CCG().CatClearPB().Left(), 73);
    EXPECT_EQ(CCG().CatClearPB().Width(), 73);
}

TEST_F(PanesTest, TheWindowSetsUpTheListsColumnsAndSorting)
{
    window->SetColumnWidths();
    const auto& elements = ECG().ElementLB();
    EXPECT_EQ(elements.SortedColumn(), 0);
    // The two element lists differ on purpose in their third column: it is set to descending here
    // and to ascending in the all-elements list.
    EXPECT_EQ(elements.ColumnSortDirection(2), Listbox::kDescending);
    EXPECT_EQ(elements.Heading(0), "Elements");
    EXPECT_EQ(AECG().AllElementLB().ColumnSortDirection(2), Listbox::kAscending);
    EXPECT_EQ(CCG().ZAZCategoryLB().Heading(1), "Category");
}

} // namespace
