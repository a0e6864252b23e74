// Inserts an empty scene after the current one, or at the end, and selects it.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"

class OBScenePaneInsertNewSceneCommand : public OBScenePaneCommand {
public:
    using OBScenePaneCommand::OBScenePaneCommand;

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override { return Enable(target); }
};
