// A check box; Action follows every change of its value, by a click or by code.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/RBEvent.h"

#include <string>

class QAbstractButton;

class CheckBox : public Control {
public:
    explicit CheckBox(const std::string& caption = {});

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Value() const;
    void SetValue(bool value);

    RBEvent<void()> Action;

protected:
    // For radio buttons, which share the rest.
    CheckBox(QAbstractButton* button, const std::string& caption);

private:
    QAbstractButton* Button() const;
};
