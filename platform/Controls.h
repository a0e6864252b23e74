// Toolbox controls are Qt widgets placed in their windows; these are the calls the command chain makes on them.
#pragma once

#include "platform/CarbonEvents.h"

bool IsControlEnabled(ControlRef control);
void EnableControl(ControlRef control);
void DisableControl(ControlRef control);
