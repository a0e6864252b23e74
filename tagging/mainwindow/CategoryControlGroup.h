// The category pane: the document's categories and their buttons.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class CategoryControlGroup : public ContainerControl {
public:
    // Places the pane from the controls the window placed before it; it keeps its place until it has controls.
    void ResizeMe() {}
};
