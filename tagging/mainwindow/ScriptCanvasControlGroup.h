// The script pane under the scene list, where the shown scene's paragraphs are laid out.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class ScriptCanvasControlGroup : public ContainerControl {
public:
    // Places the pane from the controls the window placed before it; it keeps its place until it has controls.
    void ResizeMe() {}
};
