/*
 * Keeps the rows of a category list in step with the document's category order. Painting looks a
 * category up by row number, so the list must not be sorted, and a dragged row is moved in the
 * document's list too. Rows are found again through the hidden ID column.
 */
#include "tagging/mainwindow/StyledListBox.h"

#include "platform/rbframework/RBString.h"
#include "tagging/mainwindow/CategoryStyle.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"

StyledListBox::StyledListBox()
{
    CellTextPaint = [this](Graphics& g, int row, int column, int, int) { return PaintCell(g, row, column); };
    SelectUnderCategoryColors(*this);
    // Both handlers answer true to keep a heading press from sorting; sorted rows would be painted
    // in other categories' styles.
    HeaderPressed = [](int) { return true; };
    SortColumn = [](int) { return true; };
    DragRow = [this](const DragItem&, int row) {
        // The reorder event brings only the new position, so the row's old one is kept here for
        // ReorderRows.
        RowBeingDragged = row;
        return true;
    };
    DragReorderRows = [this](int newPosition, int) { return ReorderRows(newPosition); };
}

void StyledListBox::AddARow(std::int32_t hasElements, std::int32_t categoryID, const std::string& name)
{
    // The value is a last index, not a count: 0 means one element and gets the "+", -1 gets a
    // blank.
    AddRow(hasElements > -1 ? "+" : " ");
    SetCell(LastIndex(), kNameColumn, name);
    SetCell(LastIndex(), kIDColumn, RBString::Str(categoryID));
}

void StyledListBox::SelectCategoryByID(std::int32_t categoryID)
{
    const std::string wanted = RBString::Str(categoryID);
    for (int row = 0; row < ListCount(); ++row) {
        if (Cell(row, kIDColumn) == wanted) {
            SetListIndex(row);
            return;
        }
    }
}

void StyledListBox::SetIndexToCategory(std::int32_t categoryID)
{
    // The loop runs on after a match, so the last row wins, and IDs are compared as numbers, not
    // as text.
    int found = -1;
    for (int row = 0; row < ListCount(); ++row)
        if (RBString::ToInteger(RBString::Val(Cell(row, kIDColumn))) == categoryID)
            found = row;
    if (found >= 0)
        SetListIndex(found);
}

bool StyledListBox::PaintCell(Graphics& g, int row, int column)
{
    // With no categories the list's own style stays. The marker is never underlined.
    if (const auto category = App::Current().Doc().ZAZCategoryList.GetCategoryBySortorder(row))
        ApplyCategoryStyle(g, *category, column != kMarkerColumn);
    return false;
}

bool StyledListBox::ReorderRows(int newPosition)
{
    // Uses the row DragRow stored, so it relies on that event having come first.
    App::Current().Doc().ZAZCategoryList.MoveARow(RowBeingDragged, newPosition);
    return false;
}
