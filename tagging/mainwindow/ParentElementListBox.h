// A list of breakdown elements, a row each: the text shown, then the element's and its category's IDs in
// hidden columns. Every cell is drawn in the style of its row's category.
#pragma once

#include "tagging/mainwindow/AutoLockListBox.h"

#include <cstdint>
#include <string>

class ParentElementListBox : public AutoLockListBox {
public:
    ParentElementListBox();

    // Lays out the columns; owners call it before they fill the list.
    virtual void Init() { SetColumnWidths(); }
    using Listbox::SetColumnWidths;
    void SetColumnWidths();
    void AddARow(const std::string& text, std::int32_t elementID, std::int32_t categoryID);
    // The first row of that element; none leaves the selection.
    void SelectElementByInstance(std::int32_t elementID);
    // The category ID in the row's hidden column.
    std::int32_t CategoryIDOfRow(int row) const;

private:
    bool PaintCell(Graphics& g, int row);
};
