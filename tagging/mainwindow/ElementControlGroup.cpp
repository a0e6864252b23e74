/*
 * Builds the element list with its two buttons and keeps it under the category pane. Adding and
 * deleting are done by the main window: the pane hands over the IDs read from the chosen row and
 * the key of the chosen scene. The rows come from the window too, which must call ElementLB_Change
 * after refilling them so that Delete Element follows the selection.
 */
#include "tagging/mainwindow/ElementControlGroup.h"

#include "platform/rbframework/RBString.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/ElementListBox.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/PaneButtons.h"
#include "tagging/mainwindow/PaneControls.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"

ElementControlGroup::ElementControlGroup()
{
    SetBounds(0, 0, 152, 289);
    AddPaneControl<QuendarBevelButton>(*this, "AddElementPB", 0, 267, 77, 22, {true, false, false, true},
                                       "Add Element");
    AddPaneControl<QuendarBevelButton>(*this, "ClearElementPB", 76, 267, 76, 22, {false, false, true, true},
                                       "Delete Element");
    auto& list = AddPaneControl<ElementListBox>(*this, "ElementLB", 0, 0, 152, 267, {true, true, true, true});
    SetUpPaneList(list);
    list.Change = [this] { ElementLB_Change(); };
    list.DoubleClick = [&list] { list.ShowElementInfo(); };
    AddElementPB().Action = [this] { MainWindow::Of(*this).AskAddElement(); };
    ClearElementPB().Action = [this] { ClearElementPB_Action(); };
}

ElementListBox& ElementControlGroup::ElementLB() const
{
    // Holds only while the constructor adds a control of this type under this name: the pointer is
    // not tested.
    return *Find<ElementListBox>("ElementLB");
}

QuendarBevelButton& ElementControlGroup::AddElementPB() const
{
    return *Find<QuendarBevelButton>("AddElementPB");
}

QuendarBevelButton& ElementControlGroup::ClearElementPB() const
{
    return *Find<QuendarBevelButton>("ClearElementPB");
}

void ElementControlGroup::ResizeMe()
{
    const auto& window = MainWindow::Of(*this);
    const auto& categories = window.Named<CategoryControlGroup>("CCG");
    const int scenesHeight = window.Named<SceneListBox>("SceneHeadingLB").Height();
    // The category pane must be resized first: this pane hangs from its lower edge and copies its
    // left and width.
    SetTop(categories.Top() + categories.Height());
    SetLeft(categories.Left());
    SetWidth(categories.Width());
    // The half is rounded down, 617 giving 308; the category pane's height is rounded up to make
    // good the difference.
    SetHeight((scenesHeight + window.Named<ScriptCanvasControlGroup>("SCCG").Height()) / 2);
    PlaceButtonPair(Height(), ElementLB(), AddElementPB(), ClearElementPB());
}

void ElementControlGroup::RefreshMe()
{
    auto& list = ElementLB();
    list.Refresh();
    const int selected = list.ListIndex();
    // Dropping the selection and setting it again makes the list take the row as a new choice. The
    // buttons are then set by a direct call, so they do not depend on the list reporting a change.
    list.SetListIndex(-1);
    list.SetListIndex(selected);
    ElementLB_Change();
    list.Refresh();
}

void ElementControlGroup::ElementLB_Change()
{
    // Adding needs no chosen row, deleting does.
    AddElementPB().SetEnabled(true);
    ClearElementPB().SetEnabled(ElementLB().ListIndex() > -1);
}

void ElementControlGroup::ClearElementPB_Action()
{
    const auto& list = ElementLB();
    const int row = list.ListIndex();
    MainWindow& window = MainWindow::Of(*this);
    // Both a row and a scene are needed, because the dialog offers to clear the element from this
    // scene alone.
    const std::optional<std::int32_t> scene = window.SelectedSceneKey();
    if (row < 0 || !scene)
        return;
    // Column 1 holds the element's ID as text. The category is read from the same row and not from
    // the category pane.
    const std::int32_t elementID = RBString::ToInteger(RBString::Val(list.Cell(row, 1)));
    // False means that nothing was cleared, for instance because the user cancelled, and there is
    // nothing left to do then.
    static_cast<void>(window.ClearElement(list.CategoryIDOfRow(row), elementID, *scene));
}
