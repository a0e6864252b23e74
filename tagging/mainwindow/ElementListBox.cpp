/*
 * Turns a row or a drop into a call on the main window. A double click passes the element's ID on,
 * and dropped script text becomes the current selection's element text, which the window then
 * tags.
 */
#include "tagging/mainwindow/ElementListBox.h"

#include "platform/rbframework/RBString.h"
#include "tagging/mainwindow/CategoryControlGroup.h"
#include "tagging/mainwindow/CategoryListBox.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/ScriptEditField.h"
#include "tagging/shell/App.h"

ElementListBox::ElementListBox()
{
    DropObject = [this](const DragItem& item) { HandleDroppedText(item); };
}

void ElementListBox::ShowElementInfo()
{
    const int row = ListIndex();
    if (row < 0)
        return;
    // Column 1 holds the element's ID as text.
    MainWindow::Of(*this).ShowElementLinksWindow(RBString::ToInteger(RBString::Val(Cell(row, 1))));
}

void ElementListBox::HandleDroppedText(const DragItem& item)
{
    // Only a drag from the script view: what is tagged is its selection, not the text dragged.
    if (!item.HasType(ScriptEditField::kDragType))
        return;
    MainWindow& window = MainWindow::Of(*this);
    const auto& categories = window.Named<CategoryControlGroup>("CCG").ZAZCategoryLB();
    // The category is the one chosen in the category pane; the row dropped on plays no part.
    const int row = categories.ListIndex();
    if (row < 0)
        return;
    CurrentSelectionData& selection = App::Current().CurrentSelection();
    // Must come before the text is read, so that the element text is taken from the selection as
    // this call leaves it.
    selection.CheckSelection();
    selection.SetElementText(selection.GetSelText());
    window.AddElementToList(categories.Cell(row, StyledListBox::kNameColumn));
}
