// A radio button that finds the group box around it when it opens and records itself there when chosen.
#pragma once

#include "platform/rbframework/RBEvent.h"
#include "platform/rbframework/RadioButton.h"

#include <cstdint>
#include <string>

class myGroupBox;

class myRadioButton : public RadioButton {
public:
    explicit myRadioButton(const std::string& caption = {});

    // Finds the enclosing group box, the window's last one first, then raises PostOpen. Its owner runs it once
    // the window holds every group box.
    void Event_Open();
    // Records the button in its group box, when it has one, then raises PostAction.
    void Event_Action();

    // Null when no group box encloses the button.
    myGroupBox* whichGroupBox = nullptr;
    // The owner's own value.
    std::int32_t MyValue = 0;

    RBEvent<void()> PostOpen;
    RBEvent<void()> PostAction;

private:
    // Strictly inside: a shared edge is outside.
    bool EnclosedBy(const myGroupBox& box) const;
};
