// The main window's category list: a narrow marker column, the names under "Category" and the hidden IDs.
#pragma once

#include "tagging/mainwindow/StyledListBox.h"

#include <string>

class CategoryListBox : public StyledListBox {
public:
    using Listbox::SetColumnWidths;
    void SetColumnWidths();
    // The window's tagging keeps the row the user chose.
    void SetIndexToCategory(std::int32_t) override {}
    // The last row of that name, case ignored; none leaves the selection.
    void SetIndexToCategory(const std::string& name);
};
