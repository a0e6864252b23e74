// Keeps the font menu enabled over a scene pane; the platform window changes the pane's font itself, so the command
// is left for it to handle.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"

class OBScenePaneFontCommand : public OBScenePaneCommand {
public:
    using OBScenePaneCommand::OBScenePaneCommand;

    bool UpdateStatus(OBCommandUIObject& target) override { return Enable(target); }
};
