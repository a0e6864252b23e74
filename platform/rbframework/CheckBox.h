// A check box; Action follows every change of its value, by a click or by code.
#pragma once

#include "platform/rbframework/ButtonControl.h"
#include "platform/rbframework/RBEvent.h"

#include <string>

class CheckBox : public ButtonControl {
public:
    explicit CheckBox(const std::string& caption = {});

    bool Value() const;
    void SetValue(bool value);

    RBEvent<void()> Action;

protected:
    // For radio buttons, which share the rest.
    CheckBox(QAbstractButton* button, const std::string& caption);
};
