#include "Common/scene-panes/OBScenePaneClearCommand.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBScript.h"

bool OBScenePaneClearCommand::Execute()
{
    OBScript* script = mPane.GetScript();
    const OBScript::SceneList scenes = mPane.GetSelectedSceneRefs();
    if (script == nullptr || scenes.empty())
        return true;
    const std::int32_t first = script->FindScene(scenes.front());
    script->ClearScenes(scenes);
    mPane.AdjustRows();
    const std::int32_t count = mPane.GetSceneCount();
    if (count > 0)
        mPane.SelectOnlyScene(std::min(first, count - 1));
    return true;
}

bool OBScenePaneClearCommand::UpdateStatus(OBCommandUIObject& target)
{
    const OBGenericRange<int> first = mPane.GetCurrentSceneRef().Range();
    target.SetEnabled(mPane.GetScript() != nullptr && first.mEnd > first.mStart);
    return true;
}
