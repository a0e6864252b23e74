// The scene pane that shows each scene as an index card in a grid of cards across: summary cards (mode 0), whose
// heading and summary are edited in place, or script cards (mode 1), which show the scene's text and whose heading
// alone is edited. The platform pane lays out the grid.
#pragma once

#include "Common/scene-panes/OBScenePane.h"

#include <cstdint>

class OBIndexCardPane : public OBScenePane {
public:
    static constexpr std::int32_t kPanelType = 3;
    static constexpr int kSummaryCards = 0;
    static constexpr int kScriptCards = 1;
    // What a card's summary editor keeps clear inside the body's text frame.
    static constexpr std::int32_t kSummaryEditorInset = 5;

    explicit OBIndexCardPane(std::int32_t displayMode, OBScript* script = nullptr);

    // A summary being edited is stored first.
    void SetDisplayMode(int mode) override;
    std::int32_t GetPanelType() override { return kPanelType; }
    bool ShowsSceneTitle() override { return false; }
    bool ShowsSceneSummary() override { return GetDisplayMode() != kScriptCards; }
    bool ShowsFirstAction() override { return false; }
    // The two modes, Insert New Scene, Send to Script and the colours.
    void GetContextMenuItems(std::vector<OBContextMenuItem>& items) override;
    std::shared_ptr<OBSceneItemImp> GetSceneItem(std::int32_t scene) override;
    std::unique_ptr<OBSceneItemImp> CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                    const OBGenericDimension<int>& cell) override;
    // The summary (summary cards only) or the heading of an unomitted scene; nothing while the script is locked.
    std::unique_ptr<OBScenePaneArea> CreateArea(std::int32_t scene, const OBGenericPoint<int>& point) override;
    bool IsAtLastField() override;
    // Heading, then summary on summary cards, then the next card's heading.
    void EditNextField(OBSceneField field, std::int32_t scene) override;
    void EditPreviousField(OBSceneField field, std::int32_t scene) override;
    // The heading editor lies over the heading's text.
    void AdjustFieldFrame(OBGenericRect<int>& frame) override;

    // Keeps the count in the script's index-card settings (at least 1), lays out the columns and marks the
    // document modified.
    void SetCardsAcross(std::int32_t across);
    // The script's count, 2 without a script; a stored 0 reads as 2.
    std::int32_t GetCardsAcross();
    void BeginSummaryEdit(std::int32_t scene, const OBGenericPoint<int>& point);

    // --- What the platform table supplies ---
    // Lays the cards out in the columns, keeping the selected card selected and in view.
    virtual void SetColumns(std::int32_t columns) = 0;
    // Gives the in-place editor the summary's text inset and the keys.
    virtual void PrepareSummaryEditor() { ActivateEditor(); }
};
