// A pane of controls embedded in a window or in another pane; its controls are found through it by name.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/ControlHost.h"

class ContainerControl : public Control, public ControlHost {
public:
    ContainerControl();
    ~ContainerControl() override;

    ::Window* OwnerWindow() const override { return Control::Window(); }

protected:
    void BoundsChanged() override { ContentResized(); }
};
