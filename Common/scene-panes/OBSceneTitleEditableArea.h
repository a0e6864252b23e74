// A scene's title edited in place: one undo step that restores the selected scenes' titles, and the scene list
// rebuilt after it. Titles of omitted scenes can be edited too.
#pragma once

#include "Common/scene-panes/OBScenePaneEditableArea.h"

class OBSceneTitleEditableArea : public OBScenePaneEditableArea {
public:
    OBSceneTitleEditableArea(OBScenePane& pane, std::int32_t scene, const OBGenericPoint<int>& click);

    OBGenericRect<int> GetFieldFrame() override;
    std::string GetText() override;

protected:
    void SetText(const std::string& text) override;
    bool IsMultiLine() override { return false; }
    OBSceneField GetFieldKind() override { return OBSceneField::Title; }
};
