/*
 * Wraps a QComboBox and passes its currentIndexChanged signal on as Change. Selection by code goes
 * through the same signal, so a handler may run inside SetListIndex or DeleteAllRows.
 */
#include "platform/rbframework/PopupMenu.h"

#include "platform/toolbox/QtStrings.h"

#include <QComboBox>

PopupMenu::PopupMenu() : Control(new QComboBox)
{
    QObject::connect(Box(), &QComboBox::currentIndexChanged, Box(), [this] { Change(); });
}

QComboBox* PopupMenu::Box() const
{
    return static_cast<QComboBox*>(Widget());
}

void PopupMenu::AddRow(const std::string& text)
{
    // Qt selects the first row added to an empty box; blocking signals keeps that and the reset to
    // -1 from raising Change.
    const QSignalBlocker quiet(Box());
    Box()->addItem(FromRoman(text));
    // A new row is not a choice.
    if (Box()->count() == 1)
        Box()->setCurrentIndex(-1);
}

void PopupMenu::DeleteAllRows()
{
    Box()->clear();
}

int PopupMenu::ListCount() const
{
    return Box()->count();
}

std::string PopupMenu::List(int row) const
{
    return row >= 0 && row < ListCount() ? ToRoman(Box()->itemText(row)) : std::string();
}

int PopupMenu::ListIndex() const
{
    return Box()->currentIndex();
}

void PopupMenu::SetListIndex(int row)
{
    Box()->setCurrentIndex(row >= 0 && row < ListCount() ? row : -1);
}
