/*
 * Puts the current scene colour on the scenes selected in a pane and tells the document's
 * observers. The colour is held by the inspector object, so SetCurrentColor and ApplyColor must
 * reach the same one. Instance chooses it anew at each call.
 */
#include "Common/scene-panes/OBSceneInspector.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/base/OBUndoMgr.h"

namespace {

constexpr std::int32_t kSceneColorGroup = 1015;

// Not owned: an inspector must be uninstalled before it dies, or Instance returns a dangling
// reference.
OBSceneInspector* gInstalled = nullptr;

} // namespace

OBSceneInspector& OBSceneInspector::Instance()
{
    static OBSceneInspector base;
    return gInstalled != nullptr ? *gInstalled : base;
}

void OBSceneInspector::Install(OBSceneInspector* inspector)
{
    gInstalled = inspector;
}

void OBSceneInspector::ApplyColor(OBScriptPaneInterface& pane)
{
    OBScript* script = pane.GetScript();
    if (script == nullptr)
        return;
    const OBScript::SceneList scenes = pane.GetSelectedSceneRefs();
    bool changed = false;
    {
        const StUndoGroup group(*script, kSceneColorGroup);
        // Taken before the loop, while the scenes still have their old colours.
        script->CaptureSceneProperties(kSceneColorGroup, scenes);
        for (OBParagraphRef scene : scenes) {
            if (scene.ColorIndex() != mColor) {
                scene.SetColorIndex(mColor);
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    // The undo group is closed by now, so observers run after the step is complete.
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    center.Post(kDocModified, static_cast<OBTextInterface*>(script->GetText()));
    center.Post(kScenePropertiesChanged, script);
}
