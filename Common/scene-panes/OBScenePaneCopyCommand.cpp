/*
 * Passes the selected scenes to the script to copy; with no script or no selection it still
 * returns true.
 */
#include "Common/scene-panes/OBScenePaneCopyCommand.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBScript.h"

bool OBScenePaneCopyCommand::Execute()
{
    OBScript* script = Pane().GetScript();
    const OBScript::SceneList scenes = Pane().GetSelectedSceneRefs();
    if (script != nullptr && !scenes.empty())
        script->CopyScenes(scenes);
    return true;
}
