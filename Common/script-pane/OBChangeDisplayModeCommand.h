// The commands that switch a script pane between its display modes, keeping the caret's line where it stood in the
// pane. The item of the current mode is checked, enabled or not.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <string>

class OBTextDisplay;

// Posted with the pane as sender after it switched.
inline const std::string kChangeDisplayMode = "change display mode";

class OBChangeDisplayModeCommand : public OBCommandImp {
public:
    OBChangeDisplayModeCommand(OBTextDisplay& display, int mode) : mDisplay(display), mMode(mode) {}

    // Choosing the current mode changes nothing.
    bool Execute() override;
    // Disabled during a collaboration session and for a mode the pane refuses.
    bool UpdateStatus(OBCommandUIObject& target) override;

protected:
    bool IsCurrent();

private:
    void Switch();

    OBTextDisplay& mDisplay;
    int mMode;
};

// The command of a locked script: it only shows the current mode.
class OBDisabledChangeDisplayModeCommand : public OBChangeDisplayModeCommand {
public:
    using OBChangeDisplayModeCommand::OBChangeDisplayModeCommand;
    bool Execute() override { return true; }
    bool UpdateStatus(OBCommandUIObject& target) override;
};
