// The all-elements pane: the elements of the scene, the category or the whole script.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class AllElementsControlGroup : public ContainerControl {
public:
    // Places the pane from the controls the window placed before it; it keeps its place until it has controls.
    void ResizeMe() {}
};
