/*
 * Pastes scenes through the script, then moves the pane's selection onto what arrived. Execute and
 * UpdateStatus share one check, so the command does nothing in the states where it shows disabled.
 */
#include "Common/scene-panes/OBScenePanePasteCommand.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBClipboard.h"

bool OBScenePanePasteCommand::Execute()
{
    // Reading the scrap is only sound once the clipboard is known to hold scenes.
    if (!CanPaste())
        return true;
    OBScript& script = *Pane().GetScript();
    const std::int32_t before = Pane().GetSceneCount();
    // A script without scenes gives -1, so the first pasted scene has index 0.
    const std::int32_t at = before == 0 ? -1 : script.FindScene(Pane().GetCurrentSceneRef());
    script.PasteScenes(at);
    Pane().AdjustRows();
    const std::int32_t pasted = Pane().GetSceneCount() - before;
    if (pasted <= 0)
        return true;
    // With the current scene at 2 and three pasted, this selects 3 and the loop adds 4 and 5.
    Pane().SelectOnlyScene(at + 1);
    for (std::int32_t scene = at + 2; scene <= at + pasted; ++scene)
        Pane().SelectScene(scene, OBScenePane::Reveal::No);
    return true;
}

bool OBScenePanePasteCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(CanPaste());
    return true;
}

bool OBScenePanePasteCommand::CanPaste()
{
    return Pane().GetScript() != nullptr && OBClipboard::HasData(gOBSceneScrapType) &&
           (Pane().GetSceneCount() == 0 || Pane().CurrentSceneIndex() >= 0);
}
