// A small bevelled button: a push button drawn flat, which takes no keyboard focus.
#pragma once

#include "platform/rbframework/PushButton.h"

class BevelButton : public PushButton {
public:
    explicit BevelButton(const std::string& caption = {});
};
