// Where a new document window goes: a cascade step below and to the right of the window in front, kept on its
// screen; a step that would leave the screen starts again at the screen's top-left corner.
#pragma once

class LWindow;

void OMPlaceAfter(LWindow& window, const LWindow& front);
