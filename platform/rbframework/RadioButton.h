// A radio button, one of the buttons that share its parent (a group box, or the window). Action follows
// its becoming the chosen one, by a click or by code alike, so that the program records it either way.
#pragma once

#include "platform/rbframework/CheckBox.h"

class RadioButton : public CheckBox {
public:
    explicit RadioButton(const std::string& caption = {});
};
