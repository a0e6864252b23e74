// The colour picker of the companion programs, asked through the interaction service.
#pragma once

#include "platform/rbframework/Color.h"

#include <string>

// Asks the user for a colour starting from `color`, which takes the choice; false when cancelled.
bool SelectColor(Color& color, const std::string& prompt);
