// The element pane: the chosen category's elements in the scene shown, and their buttons.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class ElementListBox;
class QuendarBevelButton;

class ElementControlGroup : public ContainerControl {
public:
    ElementControlGroup();

    // Under the category pane and as wide, half the height of the scene list and script pane together.
    void ResizeMe();
    void RefreshMe();
    void ElementLB_Change();
    // Clears the chosen element, by its ID and its category's, from the chosen scene or all.
    void ClearElementPB_Action();

    ElementListBox& ElementLB() const;
    QuendarBevelButton& AddElementPB() const;
    QuendarBevelButton& ClearElementPB() const;
};
