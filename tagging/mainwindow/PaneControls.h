// How the side panes make their controls: placed at their design bounds, anchored, disabled until a
// document is shown.
#pragma once

#include "platform/rbframework/ContainerControl.h"

#include <string>
#include <utility>

class Listbox;

struct PaneAnchors {
    bool left, top, right, bottom;
};

void SetUpPaneControl(Control& control, int left, int top, int width, int height, PaneAnchors anchors);
// A list in the script's font, one column under an empty heading, no sorting, one row at a time.
void SetUpPaneList(Listbox& list);

template <typename T, typename... Args>
T& AddPaneControl(ContainerControl& pane, std::string name, int left, int top, int width, int height,
                  PaneAnchors anchors, Args&&... args)
{
    T& control = pane.Add<T>(std::move(name), std::forward<Args>(args)...);
    SetUpPaneControl(control, left, top, width, height, anchors);
    return control;
}
