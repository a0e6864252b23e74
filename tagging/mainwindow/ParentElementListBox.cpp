/*
 * Keeps each row's element and category IDs as text in the list's own cells, so no separate table
 * has to follow the rows. Selection and painting read the IDs back from there.
 */
#include "tagging/mainwindow/ParentElementListBox.h"

#include "platform/rbframework/RBString.h"
#include "tagging/mainwindow/CategoryStyle.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"

namespace {
constexpr int kElementColumn = 1;
constexpr int kCategoryColumn = 2;
} // namespace

ParentElementListBox::ParentElementListBox()
{
    // Only the graphics and the row are passed on, since the style depends on the row's category
    // and not on the column.
    CellTextPaint = [this](Graphics& g, int row, int, int, int) { return PaintCell(g, row); };
    SelectUnderCategoryColors(*this);
}

void ParentElementListBox::SetColumnWidths()
{
    SetColumnCount(3);
    // Zero width hides the two ID columns while Cell can still read them.
    SetColumnWidths("100%,0%,0%");
}

void ParentElementListBox::AddARow(const std::string& text, std::int32_t elementID, std::int32_t categoryID)
{
    AddRow(text);
    // LastIndex is the row just added, so both IDs must be set before another row follows.
    SetCell(LastIndex(), kElementColumn, RBString::Str(elementID));
    SetCell(LastIndex(), kCategoryColumn, RBString::Str(categoryID));
}

void ParentElementListBox::SelectElementByInstance(std::int32_t elementID)
{
    // Comparing as text works because AddARow wrote the ID with the same conversion.
    const std::string wanted = RBString::Str(elementID);
    for (int row = 0; row < ListCount(); ++row) {
        if (Cell(row, kElementColumn) == wanted) {
            SetListIndex(row);
            return;
        }
    }
}

std::int32_t ParentElementListBox::CategoryIDOfRow(int row) const
{
    return RBString::ToInteger(RBString::Val(Cell(row, kCategoryColumn)));
}

bool ParentElementListBox::PaintCell(Graphics& g, int row)
{
    // An unknown ID draws as the first category; with no categories the list's own style stays.
    if (const auto category = App::Current().Doc().ZAZCategoryList.GetCategoryByID(CategoryIDOfRow(row)))
        ApplyCategoryStyle(g, *category, true);
    return false;
}
