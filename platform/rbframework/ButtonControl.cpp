/*
 * Keeps the caption in the Qt button itself, converting between Roman and Qt strings on each
 * access, so no second copy can differ from what is shown.
 */
#include "platform/rbframework/ButtonControl.h"

#include "platform/toolbox/QtStrings.h"

#include <QAbstractButton>

ButtonControl::ButtonControl(QAbstractButton* button, const std::string& caption) : Control(button)
{
    SetCaption(caption);
}

QAbstractButton* ButtonControl::Button() const
{
    return static_cast<QAbstractButton*>(Widget());
}

std::string ButtonControl::Caption() const
{
    return ToRoman(Button()->text());
}

void ButtonControl::SetCaption(const std::string& caption)
{
    Button()->setText(FromRoman(caption));
}
