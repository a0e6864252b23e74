// A scene's heading edited in place: stored in capitals, as one undo step, and the scene list rebuilt after it.
#pragma once

#include "Common/scene-panes/OBScenePaneEditableArea.h"

class OBSceneHeadingEditableArea : public OBScenePaneEditableArea {
public:
    OBSceneHeadingEditableArea(OBScenePane& pane, std::int32_t scene, const OBGenericPoint<int>& click);

    OBGenericRect<int> GetFieldFrame() override;
    std::string GetText() override;

protected:
    void SetText(const std::string& text) override;
    bool IsMultiLine() override { return false; }
    OBSceneField GetFieldKind() override { return OBSceneField::Heading; }
    std::string GetEditorText() override;
};
