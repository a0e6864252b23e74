/*
 * Raises Action from Qt's clicked signal, so a user's click and Push take the same path.
 */
#include "platform/rbframework/PushButton.h"

#include <QPushButton>

PushButton::PushButton(const std::string& caption) : PushButton(new QPushButton, caption)
{
}

PushButton::PushButton(QAbstractButton* button, const std::string& caption) : ButtonControl(button, caption)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { Action(); });
}

void PushButton::SetDefault(bool isDefault)
{
    mDefault = isDefault;
    // A button of another class has only the flag recorded.
    if (auto* push = qobject_cast<QPushButton*>(Button()))
        push->setDefault(isDefault);
}

void PushButton::Push()
{
    if (Button()->isEnabled())
        Button()->click();
}
