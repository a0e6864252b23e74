// A pane of controls embedded in a window or in another pane; its controls are found through it by name.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/ControlHost.h"
#include "platform/rbframework/RBEvent.h"

class ContainerControl : public Control, public ControlHost {
public:
    ContainerControl();
    ~ContainerControl() override;

    ::Window* OwnerWindow() const override { return Control::Window(); }

    // The wheel turned over the pane at x and y: deltaY counts notches towards the end (down), deltaX to
    // the right. True when handled.
    RBEvent<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;

protected:
    void BoundsChanged() override { ContentResized(); }
};
