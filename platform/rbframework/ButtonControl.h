// What push buttons, check boxes and radio buttons share: a Qt button with a caption, in which "&" marks a
// mnemonic and "&&" shows "&".
#pragma once

#include "platform/rbframework/Control.h"

#include <string>

class QAbstractButton;

class ButtonControl : public Control {
public:
    std::string Caption() const;
    void SetCaption(const std::string& caption);

protected:
    // The control owns `button`.
    ButtonControl(QAbstractButton* button, const std::string& caption);
    QAbstractButton* Button() const;
};
