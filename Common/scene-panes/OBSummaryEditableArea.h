// A card's summary edited in place: several lines in the pane's font, stored as one undo step of the scene's
// properties, after which the scene panes are told the script changed.
#pragma once

#include "Common/scene-panes/OBScenePaneEditableArea.h"

class OBIndexCardPane;

class OBSummaryEditableArea : public OBScenePaneEditableArea {
public:
    OBSummaryEditableArea(OBIndexCardPane& pane, std::int32_t scene, const OBGenericPoint<int>& click);

    // The card's summary frame with the editor's margin taken off.
    OBGenericRect<int> GetFieldFrame() override;
    std::string GetText() override;

protected:
    void SetText(const std::string& text) override;
    void PrepareEditor(const OBGenericRect<int>& frame) override;
    bool IsMultiLine() override { return true; }
    OBSceneField GetFieldKind() override { return OBSceneField::Summary; }

private:
    OBIndexCardPane& mCards;
};
