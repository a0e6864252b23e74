// The two buttons under a pane's list share the pane's bottom row, each half the list's width.
#pragma once

class Control;

void PlaceButtonPair(int paneHeight, const Control& list, Control& left, Control& right);
