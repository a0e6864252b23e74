#include "tagging/mainwindow/CategoryListBox.h"

#include "platform/rbframework/RBString.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/ScriptEditField.h"
#include "tagging/shell/App.h"

CategoryListBox::CategoryListBox()
{
    DropObject = [this](const DragItem& item) { HandleDroppedText(item); };
}

void CategoryListBox::SetColumnWidths()
{
    SetColumnCount(3);
    SetColumnWidths("10%,90%,0%");
    SetHeading(-1, " \tCategory\t");
}

void CategoryListBox::SetIndexToCategory(const std::string& name)
{
    int found = -1;
    for (int row = 0; row < ListCount(); ++row)
        if (RBString::Equal(Cell(row, kNameColumn), name))
            found = row;
    if (found >= 0)
        SetListIndex(found);
}

void CategoryListBox::HandleDroppedText(const DragItem& item)
{
    // Only a drag from the script view: what is tagged is its selection, not the text dragged; under the
    // category dropped on, else the chosen one.
    const int row = DropRow() >= 0 ? DropRow() : ListIndex();
    if (!item.HasType(ScriptEditField::kDragType) || row < 0)
        return;
    CurrentSelectionData& selection = App::Current().CurrentSelection();
    selection.SetElementText(selection.GetSelText());
    MainWindow::Of(*this).AddElementToList(Cell(row, kNameColumn));
}
