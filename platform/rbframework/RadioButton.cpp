/*
 * Raises Action only when the button turns on; toggled also fires when it turns off.
 */
#include "platform/rbframework/RadioButton.h"

#include <QRadioButton>

RadioButton::RadioButton(const std::string& caption) : CheckBox(new QRadioButton, caption)
{
    auto* button = static_cast<QRadioButton*>(Widget());
    QObject::connect(button, &QAbstractButton::toggled, button, [this](bool chosen) {
        if (chosen)
            Action();
    });
}
