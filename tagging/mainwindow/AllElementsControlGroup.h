// The all-elements pane: the elements of the scene, the category or the whole script, and the button that
// turns from one to the next.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class AllElementsListBox;
class BevelButton;

class AllElementsControlGroup : public ContainerControl {
public:
    AllElementsControlGroup();

    // Right of the category pane and as wide, as tall as the category and element panes stacked.
    void ResizeMe();
    void RefreshMe();
    void Enable(bool enabled);
    // The next mode, and the lists loaded again for the chosen category.
    void ToggleListBoxContents();

    AllElementsListBox& AllElementLB() const;
    BevelButton& TogglePB() const;
};
