// The element pane: the chosen category's elements and their buttons.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class ElementControlGroup : public ContainerControl {
public:
    // Places the pane from the controls the window placed before it; it keeps its place until it has controls.
    void ResizeMe() {}
};
