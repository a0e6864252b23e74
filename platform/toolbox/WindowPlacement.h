// Where a window opens that its layout left at the screen's corner.
#pragma once

#include "platform/toolbox/MacWindows.h"

// Moves a window still at the screen's corner over the middle of the visible window in front of it (the screen's
// middle when none is), inside the screen's free area; a window placed elsewhere stays where it is. Given a rectangle
// to keep clear, in global coordinates, the window goes below the rectangle wherever it stood, or above it when there
// is no room below.
void PlaceOverFrontWindow(WindowRef window, const Rect* keepClear = nullptr);
