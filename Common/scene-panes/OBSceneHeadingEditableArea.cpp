/*
 * Lets a scene's heading be edited in place over its line in a scene pane. The text is read from
 * the scene, upper-cased on its way out of the editor and written back to the script. The scene is
 * looked up by index each time, not held.
 */
#include "Common/scene-panes/OBSceneHeadingEditableArea.h"

#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/strings/OBStringUtil.h"

namespace {

constexpr std::int32_t kHeadingEditGroup = 16;

} // namespace

OBSceneHeadingEditableArea::OBSceneHeadingEditableArea(OBScenePane& pane, std::int32_t scene,
                                                       const OBGenericPoint<int>& click)
    : OBScenePaneEditableArea(pane, scene, click, OBSceneItemFonts::HeadingFont(pane.GetFontSpec()))
{
}

OBGenericRect<int> OBSceneHeadingEditableArea::GetFieldFrame()
{
    return Pane().GetHeadingFrame(GetScene());
}

std::string OBSceneHeadingEditableArea::GetText()
{
    return Pane().GetSceneRef(GetScene()).Text();
}

void OBSceneHeadingEditableArea::SetText(const std::string& text)
{
    OBScript* script = Pane().GetScript();
    OBSPText* scriptText = Pane().GetSPText();
    if (script == nullptr || scriptText == nullptr)
        return;
    // The group lasts until the function returns, so the heading change and the list update both
    // fall inside it.
    const StUndoGroup group(*scriptText, kHeadingEditGroup);
    Pane().GetSceneRef(GetScene()).SetHeadingText(text);
    // Comes after the heading is set, so the update runs with the new text in place.
    script->SceneListChanged();
}

std::string OBSceneHeadingEditableArea::GetEditorText()
{
    std::string text = OBScenePaneEditableArea::GetEditorText();
    // Typing "int. house - day" therefore yields "INT. HOUSE - DAY".
    OBStringUtil::MakeUpper(text.begin(), text.end());
    return text;
}
