// The push button of the main window and its panes: a small bevel with a centred caption in the system font.
#pragma once

#include "platform/rbframework/BevelButton.h"

#include <string>

class QuendarBevelButton : public BevelButton {
public:
    explicit QuendarBevelButton(const std::string& caption = {});
};
