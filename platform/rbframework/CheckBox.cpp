#include "platform/rbframework/CheckBox.h"

#include "platform/QtStrings.h"

#include <QCheckBox>

CheckBox::CheckBox(const std::string& caption) : CheckBox(new QCheckBox, caption)
{
    QObject::connect(Button(), &QAbstractButton::toggled, Button(), [this] { Action(); });
}

CheckBox::CheckBox(QAbstractButton* button, const std::string& caption) : Control(button)
{
    SetCaption(caption);
}

QAbstractButton* CheckBox::Button() const
{
    return static_cast<QAbstractButton*>(Widget());
}

std::string CheckBox::Caption() const
{
    return ToRoman(Button()->text());
}

void CheckBox::SetCaption(const std::string& caption)
{
    Button()->setText(FromRoman(caption));
}

bool CheckBox::Value() const
{
    return Button()->isChecked();
}

void CheckBox::SetValue(bool value)
{
    Button()->setChecked(value);
}
