// Puts a scene pane's selected scenes on the clipboard and deletes them as one undo step; the selection moves as
// after a clear.
#pragma once

#include "Common/scene-panes/OBScenePaneClearCommand.h"

class OBScenePaneCutCommand : public OBScenePaneClearCommand {
public:
    using OBScenePaneClearCommand::OBScenePaneClearCommand;

protected:
    void RemoveScenes(OBScript& script, const OBScript::SceneList& scenes) override { script.CutScenes(scenes); }
};
