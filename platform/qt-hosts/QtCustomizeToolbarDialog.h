// The Customize Toolbar dialog: the items a toolbar may show on one side, those it shows, in order, on the other.
#pragma once

#include "Core/Common/questions/OBUserInteraction.h"

OBAnswer AskCustomizeToolbar(const OBQuestion& question);
