/*
 * Ties the in-place editor to the summary on an index card. Frame and text come from the card
 * pane, which also prepares the editor. A stored summary goes through an undo group before the
 * change is announced.
 */
#include "Common/scene-panes/OBSummaryEditableArea.h"

#include "Common/scene-panes/OBIndexCardPane.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBScenePropertyUndoObject.h"
#include "Core/Common/base/OBUndoMgr.h"

// The pane is also kept as a card pane, for the calls that deal with summaries.
OBSummaryEditableArea::OBSummaryEditableArea(OBIndexCardPane& pane, std::int32_t scene,
                                             const OBGenericPoint<int>& click)
    : OBScenePaneEditableArea(pane, scene, click, pane.GetFontSpec()), mCards(pane)
{
}

OBGenericRect<int> OBSummaryEditableArea::GetFieldFrame()
{
    OBGenericRect<int> frame = mCards.GetSummaryFrame(GetScene());
    // Negative amounts shrink the frame on all sides.
    frame.Inflate(-OBIndexCardPane::kSummaryEditorInset, -OBIndexCardPane::kSummaryEditorInset);
    return frame;
}

std::string OBSummaryEditableArea::GetText()
{
    return mCards.GetSceneRef(GetScene()).SceneSummary();
}

void OBSummaryEditableArea::SetText(const std::string& text)
{
    OBScript* script = mCards.GetScript();
    if (script == nullptr)
        return;
    OBParagraphRef scene = mCards.GetSceneRef(GetScene());
    {
        constexpr std::int32_t kAction = OBScenePropertyUndoObject::kSummaryAction;
        const StUndoGroup group(*script, kAction);
        // Captures the old summary, so it has to run before the new one is set.
        script->CaptureSceneProperties(kAction, {scene});
        scene.SetSceneSummary(text);
    }
    // Posted after the undo group has closed, when the scene already holds its new summary.
    OBNotificationCenter::Instance().Post(kScriptChanged, script);
}

void OBSummaryEditableArea::PrepareEditor(const OBGenericRect<int>&)
{
    mCards.PrepareSummaryEditor();
}
