/*
 * Keeps the value in the Qt button; Action hangs on its toggled signal, so setting the value it
 * already has raises nothing.
 */
#include "platform/rbframework/CheckBox.h"

#include <QCheckBox>

CheckBox::CheckBox(const std::string& caption) : CheckBox(new QCheckBox, caption)
{
    QObject::connect(Button(), &QAbstractButton::toggled, Button(), [this] { Action(); });
}

CheckBox::CheckBox(QAbstractButton* button, const std::string& caption) : ButtonControl(button, caption)
{
}

bool CheckBox::Value() const
{
    return Button()->isChecked();
}

void CheckBox::SetValue(bool value)
{
    Button()->setChecked(value);
}
