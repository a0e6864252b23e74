/*
 * Takes the selected scenes out of the script through RemoveScenes, which a subclass may replace,
 * then refits the rows before selecting again.
 */
#include "Common/scene-panes/OBScenePaneClearCommand.h"

#include "Common/scene-panes/OBScenePane.h"

#include <algorithm>

bool OBScenePaneClearCommand::Execute()
{
    OBScript* script = Pane().GetScript();
    const OBScript::SceneList scenes = Pane().GetSelectedSceneRefs();
    if (script == nullptr || scenes.empty())
        return true;
    // Found while the scene is still in the script: with 5 scenes, clearing indices 3 and 4 leaves
    // 3, so min(3, 2) selects 2.
    const std::int32_t first = script->FindScene(scenes.front());
    RemoveScenes(*script, scenes);
    Pane().AdjustRows();
    const std::int32_t count = Pane().GetSceneCount();
    if (count > 0)
        Pane().SelectOnlyScene(std::min(first, count - 1));
    return true;
}
