// A group box that remembers which of its radio buttons was chosen last.
#pragma once

#include "platform/rbframework/GroupBox.h"

#include <string>

class myRadioButton;

class myGroupBox : public GroupBox {
public:
    explicit myGroupBox(const std::string& caption = {}) : GroupBox(caption) {}

    // Null until one of its buttons is clicked.
    myRadioButton* whichButton = nullptr;
};
