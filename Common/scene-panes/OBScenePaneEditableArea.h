// A field of one scene edited in place in the pane's editor: the editor is set up with the field's frame, text and
// font and given a click where the field was clicked, and a changed text is written back when editing ends. A
// single click begins only once a double click can no longer follow it; a double click drops the area first.
#pragma once

#include "Common/scene-panes/OBScenePaneArea.h"
#include "Core/Common/base/OBPeriodicAction.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/values/OBGenericPoint.h"

#include <memory>

class OBScenePaneEditableArea : public OBScenePaneArea, public OBPeriodicAction {
public:
    OBScenePaneEditableArea(OBScenePane& pane, std::int32_t scene, const OBGenericPoint<int>& click,
                            const OBFontSpec& font);

    void Begin() override;
    // Tries every double-click interval until the pane holds the keys; nothing without a timer factory.
    void BeginAfterDelay() override;
    void Perform() override;
    OBSceneField GetKind() override;
    void UpdateFrame() override;
    void Finish() override;
    void CommitIfChanged() override;

protected:
    OBScenePane& Pane() const { return *GetPane(); }
    // Writes the field back into the script.
    virtual void SetText(const std::string& text) = 0;
    // Called with the frame before the editor is placed on it; by default the pane activates its editor.
    virtual void PrepareEditor(const OBGenericRect<int>& frame);
    virtual bool IsMultiLine() = 0;
    virtual OBSceneField GetFieldKind() = 0;
    // The text now in the editor, as the field would store it.
    virtual std::string GetEditorText();

private:
    OBGenericPoint<int> mClickPoint;
    OBFontSpec mFont;
    // Last, so that the timer stops before the rest of the area goes.
    std::unique_ptr<OBPeriodicActionInvoker> mDelay;
};
