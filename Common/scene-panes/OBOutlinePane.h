// The scene pane that shows one row per scene: the heading line and, when switched on, the title, the summary and
// the first line of action. All rows have one height, from the font and the lines shown. The heading and the title
// are edited in place; the platform pane supplies the table.
#pragma once

#include "Common/scene-panes/OBOutlineRow.h"
#include "Common/scene-panes/OBScenePane.h"

#include <cstdint>
#include <string>

// The optional lines of a row, as the show/hide command names them.
enum class OBOutlineField : std::int32_t { Title = 1, Summary = 2, FirstAction = 3 };

class OBOutlinePane : public OBScenePane {
public:
    static constexpr std::int32_t kPanelType = 5;

    OBOutlinePane(OBScript* script, OBOutlineLines lines);

    std::int32_t GetPanelType() override { return kPanelType; }
    // The platform pane makes its rows match the script.
    void AdjustRows() override {}
    bool ShowsSceneTitle() override { return mLines.title; }
    bool ShowsSceneSummary() override { return mLines.summary; }
    bool ShowsFirstAction() override { return mLines.firstAction; }
    // The three show/hide items, Insert New Scene and the colours.
    void GetContextMenuItems(std::vector<OBContextMenuItem>& items) override;
    std::shared_ptr<OBSceneItemImp> GetSceneItem(std::int32_t scene) override;
    std::unique_ptr<OBSceneItemImp> CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                    const OBGenericDimension<int>& cell) override;
    // The heading (unless the scene is omitted) or the title under the point; else the inactive area.
    std::unique_ptr<OBScenePaneArea> CreateArea(std::int32_t scene, const OBGenericPoint<int>& point) override;
    bool IsAtLastField() override;
    // Heading, then title when shown, then the next scene's heading.
    void EditNextField(OBSceneField field, std::int32_t scene) override;
    void EditPreviousField(OBSceneField field, std::int32_t scene) override;
    // Platform: every row of the table takes the height.
    virtual void SetRowHeight(std::int32_t height) = 0;

    // Each setter resizes every row.
    void SetShowTitle(bool show);
    void SetShowSummary(bool show);
    void SetShowFirstAction(bool show);
    void UpdateRowHeight() { SetRowHeight(GetRowHeight()); }
    std::int32_t GetRowHeight();
    // The item that offers to show the line while it is hidden and to hide it while it is shown.
    std::string GetFieldMenuText(OBOutlineField field);

private:
    OBOutlineLines mLines;
};
