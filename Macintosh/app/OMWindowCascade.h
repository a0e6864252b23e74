// Where a new document window goes: a cascade step below and to the right of the window in front, kept on its
// screen; a step that would leave the screen starts again at the screen's top-left corner.
#pragma once

#include <vector>

class LWindow;

void OMPlaceAfter(LWindow& window, const LWindow& front);
// A window that opens exactly over another shown one steps down the cascade from it, as often as that takes.
void OMStepOffCoveredWindows(LWindow& window, const std::vector<LWindow*>& others);
