/*
 * Ties the in-place editor to a scene's title: the pane supplies the frame, the scene reference
 * supplies the text. Storing a title captures the old ones first, then writes the new one, then
 * rebuilds the list.
 */
#include "Common/scene-panes/OBSceneTitleEditableArea.h"

#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBUndoMgr.h"

#include <algorithm>

namespace {

constexpr std::int32_t kTitleEditGroup = 1013;

} // namespace

OBSceneTitleEditableArea::OBSceneTitleEditableArea(OBScenePane& pane, std::int32_t scene,
                                                   const OBGenericPoint<int>& click)
    : OBScenePaneEditableArea(pane, scene, click, OBSceneItemFonts::TitleFont(pane.GetFontSpec()))
{
}

OBGenericRect<int> OBSceneTitleEditableArea::GetFieldFrame()
{
    return Pane().GetTitleFrame(GetScene());
}

std::string OBSceneTitleEditableArea::GetText()
{
    return Pane().GetSceneRef(GetScene()).SceneTitle();
}

void OBSceneTitleEditableArea::SetText(const std::string& text)
{
    OBScript* script = Pane().GetScript();
    // With no script attached the edited text is dropped.
    if (script == nullptr)
        return;
    OBParagraphRef scene = Pane().GetSceneRef(GetScene());
    OBScript::SceneList captured = Pane().GetSelectedSceneRefs();
    // A title edited outside the selection must still come back on undo.
    if (std::find(captured.begin(), captured.end(), scene) == captured.end())
        captured.push_back(scene);
    {
        const StUndoGroup group(*script, kTitleEditGroup);
        // Must come before SetSceneTitle, or undo would capture the new title instead of the old
        // one.
        script->CaptureSceneProperties(kTitleEditGroup, captured);
        scene.SetSceneTitle(text);
    }
    // Called once the undo group has closed, so the rebuild stays outside it.
    script->SceneListChanged();
}
