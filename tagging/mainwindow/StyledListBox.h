// A list of the document's categories in their order, a row each: a "+" marker when the category has elements
// in the scene shown, its name, and its ID in a hidden column. Row n is drawn in the style of category n; a
// press on a heading never sorts, and a dragged row moves its category in the document.
#pragma once

#include "tagging/mainwindow/AutoLockListBox.h"

#include <cstdint>
#include <string>

class StyledListBox : public AutoLockListBox {
public:
    static constexpr int kMarkerColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kIDColumn = 2;

    StyledListBox();

    // `hasElements` is the last index of the category's elements in the scene, -1 for none.
    void AddARow(std::int32_t hasElements, std::int32_t categoryID, const std::string& name);
    // The first row of that category; none leaves the selection.
    void SelectCategoryByID(std::int32_t categoryID);
    // The last row of that category; none leaves the selection.
    virtual void SetIndexToCategory(std::int32_t categoryID);

    int RowBeingDragged = -1;

private:
    bool PaintCell(Graphics& g, int row, int column);
    bool ReorderRows(int newPosition);
};
