/*
 * Positions two buttons from the pane's height and the list's bounds; their heights stay as they
 * were.
 */
#include "tagging/mainwindow/PaneButtons.h"

#include "platform/rbframework/Control.h"

void PlaceButtonPair(int paneHeight, const Control& list, Control& left, Control& right)
{
    left.SetTop(paneHeight - left.Height());
    right.SetTop(left.Top());
    left.SetLeft(list.Left());
    // Halves round down: under a list 201 wide, each button gets 100.
    left.SetWidth(list.Width() / 2);
    right.SetLeft(list.Left() + left.Width());
    right.SetWidth(list.Width() / 2);
}
