#include "platform/rbframework/PushButton.h"

#include "platform/QtStrings.h"

#include <QPushButton>

PushButton::PushButton(const std::string& caption) : PushButton(new QPushButton, caption)
{
}

PushButton::PushButton(QAbstractButton* button, const std::string& caption) : Control(button)
{
    SetCaption(caption);
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { Action(); });
}

QAbstractButton* PushButton::Button() const
{
    return static_cast<QAbstractButton*>(Widget());
}

std::string PushButton::Caption() const
{
    return ToRoman(Button()->text());
}

void PushButton::SetCaption(const std::string& caption)
{
    Button()->setText(FromRoman(caption));
}

void PushButton::SetDefault(bool isDefault)
{
    mDefault = isDefault;
    if (auto* push = qobject_cast<QPushButton*>(Button()))
        push->setDefault(isDefault);
}

void PushButton::Push()
{
    if (Button()->isEnabled())
        Button()->click();
}
