#include "tagging/mainwindow/CategoryListBox.h"

#include "platform/rbframework/RBString.h"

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
