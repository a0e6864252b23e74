/*
 * Sends a pane's selection notice through the shared notification center, and passes a change of
 * scenes on to the script that owns the list.
 */
#include "Common/scene-panes/OBScenePaneNotices.h"

#include "Common/scene-panes/OBScriptPaneInterface.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/base/OBSubject.h"

void PostSelectedSceneChanged(OBScriptPaneInterface& pane)
{
    OBNotificationCenter::Instance().Post(kSelectedSceneChanged, dynamic_cast<OBSubject*>(&pane));
}

void RebuildSceneList(OBScriptPaneInterface& pane)
{
    if (OBScript* script = pane.GetScript())
        script->SceneListChanged();
}
