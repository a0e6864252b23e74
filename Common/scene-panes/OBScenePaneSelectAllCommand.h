// Selects every scene of a scene pane.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"

class OBScenePaneSelectAllCommand : public OBScenePaneCommand {
public:
    using OBScenePaneCommand::OBScenePaneCommand;

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override { return Enable(target); }
};
