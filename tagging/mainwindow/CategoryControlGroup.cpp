/*
 * Builds the category list with its two buttons and passes what the user does there to the main
 * window. A change of row reads the category's ID from the row and has the window fill the element
 * lists; a double click or a button opens one of the window's dialogs. The pane changes no
 * document data itself. Delete Category follows the list's selection, so whatever alters the rows
 * should end in EnableDelete.
 */
#include "tagging/mainwindow/CategoryControlGroup.h"

#include "platform/rbframework/RBString.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/PaneButtons.h"
#include "tagging/mainwindow/PaneControls.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"

CategoryControlGroup::CategoryControlGroup()
{
    SetBounds(0, 0, 147, 315);
    auto& list = AddPaneControl<CategoryListBox>(*this, "ZAZCategoryLB", 0, 0, 147, 293, {true, true, true, true});
    SetUpPaneList(list);
    // The buttons overlap by one pixel: the first reaches 72 and the second starts at 71.
    AddPaneControl<QuendarBevelButton>(*this, "AddCatPB", 0, 293, 72, 22, {true, false, false, true},
                                       "Add Category");
    AddPaneControl<QuendarBevelButton>(*this, "CatClearPB", 71, 293, 76, 22, {false, false, true, true},
                                       "Delete Category");
    list.Change = [this] { ZAZCategoryLB_Change(); };
    list.DoubleClick = [this] { ZAZCategoryLB_DoubleClick(); };
    AddCatPB().Action = [this] { AddCatPB_Action(); };
    CatClearPB().Action = [this] { CatClearPB_Action(); };
}

CategoryListBox& CategoryControlGroup::ZAZCategoryLB() const
{
    return *Find<CategoryListBox>("ZAZCategoryLB");
}

QuendarBevelButton& CategoryControlGroup::AddCatPB() const
{
    return *Find<QuendarBevelButton>("AddCatPB");
}

QuendarBevelButton& CategoryControlGroup::CatClearPB() const
{
    return *Find<QuendarBevelButton>("CatClearPB");
}

void CategoryControlGroup::ResizeMe()
{
    const auto& window = MainWindow::Of(*this);
    const auto& scenes = window.Named<SceneListBox>("SceneHeadingLB");
    const auto& script = window.Named<ScriptCanvasControlGroup>("SCCG");
    SetTop(scenes.Top());
    SetLeft(scenes.Left() + scenes.Width() + 1);
    // ResizeMe of the scene list and the script pane must have run, as width, place and height all
    // come from them.
    SetWidth((window.Width() - scenes.Width()) / 2);
    // Even, so that this pane and the element pane under it end level with the all-elements pane.
    int height = scenes.Height() + script.Height() + 6;
    // Scene list and script pane of 617 together give 623, rounded up to 624, so 312 here. The
    // element pane takes 617 / 2 = 308, and 620 is the all-elements pane's 617 + 3.
    if (height % 2 != 0)
        ++height;
    SetHeight(height / 2);
    PlaceButtonPair(Height(), ZAZCategoryLB(), AddCatPB(), CatClearPB());
}

void CategoryControlGroup::RefreshMe()
{
    ZAZCategoryLB().Refresh();
    EnableDelete();
}

void CategoryControlGroup::ZAZCategoryLB_Change()
{
    // Done before the early return, so that losing the selection also disables the button.
    EnableDelete();
    const auto& list = ZAZCategoryLB();
    if (list.ListIndex() < 0)
        return;
    // Column 2 holds the ID as text, hidden from the user.
    const std::int32_t categoryID = RBString::ToInteger(RBString::Val(list.Cell(list.ListIndex(), 2)));
    MainWindow::Of(*this).ShowCategoryContents(categoryID);
}

void CategoryControlGroup::ZAZCategoryLB_DoubleClick()
{
    const int row = ZAZCategoryLB().ListIndex();
    // The dialog gets the row, not the category's ID.
    if (row >= 0)
        MainWindow::Of(*this).ShowCategoryEditWindow(row);
}

void CategoryControlGroup::AddCatPB_Action()
{
    // No row in place of a chosen one: the dialog is for a new category.
    MainWindow::Of(*this).ShowCategoryEditWindow(std::nullopt);
}

void CategoryControlGroup::CatClearPB_Action()
{
    // The category asked about is the one chosen, held by its ID: with none chosen, nothing can be meant.
    if (const std::optional<std::int32_t> categoryID = MainWindow::Of(*this).SelectedCategoryID())
        MainWindow::Of(*this).ShowConfirmCategoryDeleteWindow(*categoryID);
    // The dialog may have led to a deletion and a rebuilt list, so the button is set again from
    // the selection there is now.
    EnableDelete();
}

void CategoryControlGroup::EnableDelete()
{
    CatClearPB().SetEnabled(ZAZCategoryLB().ListIndex() >= 0);
}
