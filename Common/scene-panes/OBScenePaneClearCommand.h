// Deletes a scene pane's selected scenes as one undo step and selects the scene that took the first one's place,
// or the new last scene.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"
#include "Common/script-text/OBScript.h"

class OBScenePaneClearCommand : public OBScenePaneCommand {
public:
    using OBScenePaneCommand::OBScenePaneCommand;

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override { return UpdateSelectionStatus(target); }

protected:
    virtual void RemoveScenes(OBScript& script, const OBScript::SceneList& scenes) { script.ClearScenes(scenes); }
};
