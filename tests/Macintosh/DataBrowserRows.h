// What a list's rows show, and the user's clicks and double clicks on them, through its tree as Qt delivers them.
#pragma once

#include "Macintosh/controls/LDataBrowser.h"

#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <string>

namespace DataBrowserRows {

// The row's text in the list's first text column; rows count from 1.
inline std::string Text(const LDataBrowser& list, UInt32 row)
{
    for (const LDataBrowser::Column& column : list.GetColumns())
        if (column.type != kDataBrowserCheckboxType)
            return LDataBrowser::GetItemData(*list.ItemAtRow(row), column.property).text;
    return {};
}

inline QTreeView& Tree(const LDataBrowser& list)
{
    return *static_cast<QTreeView*>(list.GetWidget());
}

// The middle of the row's cell in the property's column; for a row past the last, where it would be.
inline QPoint CellCentre(const LDataBrowser& list, UInt32 row, DataBrowserPropertyID property)
{
    int column = 0;
    while (column < static_cast<int>(list.GetColumnCount()) && list.GetColumns()[column].property != property)
        ++column;
    QTreeView& tree = Tree(list);
    const int count = static_cast<int>(list.GetItemCount());
    if (count == 0)
        return {10, 10};
    const int shown = std::min(static_cast<int>(row), count);
    const QRect cell = tree.visualRect(tree.model()->index(shown - 1, column));
    return cell.center() + QPoint(0, (static_cast<int>(row) - shown) * cell.height());
}

inline void Click(const LDataBrowser& list, UInt32 row, DataBrowserPropertyID property,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(Tree(list).viewport(), Qt::LeftButton, modifiers, CellCentre(list, row, property));
}

inline void DoubleClick(const LDataBrowser& list, UInt32 row, DataBrowserPropertyID property)
{
    const QPoint at = CellCentre(list, row, property);
    QTest::mouseClick(Tree(list).viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(Tree(list).viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace DataBrowserRows
