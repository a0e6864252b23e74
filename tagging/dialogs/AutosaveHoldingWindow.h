// A dialog that holds autosave off from its opening until it closes, whichever way it closes. A subclass that
// opens or closes with more to do calls these first.
#pragma once

#include "platform/rbframework/Window.h"
#include "tagging/shell/AutosaveHold.h"

#include <optional>

class AutosaveHoldingWindow : public Window {
protected:
    void Open() override;
    bool CancelClose(bool appQuitting) override;
    void Closed() override;

private:
    std::optional<AutosaveHold> mHold;
};
