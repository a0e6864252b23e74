// The main window's category list: a narrow marker column, the names under "Category" and the hidden IDs.
#pragma once

#include "tagging/mainwindow/StyledListBox.h"

#include <string>

class DragItem;

// Script text dropped on the list tags the current selection, untrimmed, under the category dropped on.
class CategoryListBox : public StyledListBox {
public:
    CategoryListBox();

    using Listbox::SetColumnWidths;
    void SetColumnWidths();
    // The window's tagging keeps the row the user chose.
    void SetIndexToCategory(std::int32_t) override {}
    // The last row of that name, case ignored; none leaves the selection.
    void SetIndexToCategory(const std::string& name);
    void HandleDroppedText(const DragItem& item);
};
