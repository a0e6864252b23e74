// Puts a scene pane's selected scenes on the clipboard, in the script's order; nothing else changes.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"

class OBScenePaneCopyCommand : public OBScenePaneCommand {
public:
    using OBScenePaneCommand::OBScenePaneCommand;

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override { return UpdateSelectionStatus(target); }
};
