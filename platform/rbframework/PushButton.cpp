#include "platform/rbframework/PushButton.h"

#include "platform/QtStrings.h"

#include <QPushButton>
#include <QShortcut>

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
    if (auto* push = qobject_cast<QPushButton*>(Button()))
        push->setDefault(isDefault);
    AnswerKeys(Qt::Key_Return, Qt::Key_Enter, isDefault);
}

void PushButton::SetCancel(bool isCancel)
{
    AnswerKeys(Qt::Key_Escape, 0, isCancel);
}

void PushButton::Push()
{
    if (Button()->isEnabled())
        Button()->click();
}

void PushButton::AnswerKeys(int firstKey, int secondKey, bool answer)
{
    for (QShortcut* old : Button()->findChildren<QShortcut*>())
        if (old->key()[0].key() == firstKey || old->key()[0].key() == secondKey)
            delete old;
    if (!answer)
        return;
    for (int key : {firstKey, secondKey})
        if (key != 0) {
            auto* shortcut = new QShortcut(QKeySequence(key), Button(), nullptr, nullptr, Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, Button(), [this] { Push(); });
        }
}
