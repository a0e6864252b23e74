// A scene pane with no window: one column of rows 30 high and 300 wide, a view 90 high scrolled in memory, the
// selection kept in the order it was made, and an in-place editor that only records. Its one field is the heading.
#pragma once

#include "Common/scene-panes/OBOutlineRow.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "tests/TxeText/Common/HostlessTextEdit.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Shows itself when clicked, and records the clicks.
class RecordingEditor : public HostlessTextEdit {
public:
    using HostlessTextEdit::HostlessTextEdit;

    void Hide() override { mShown = false; }
    bool IsShown() const override { return mShown; }
    void ClickAt(const OBGenericPoint<int>& point) override
    {
        mShown = true;
        mClicks.push_back(point);
    }

    std::vector<OBGenericPoint<int>> mClicks;

private:
    bool mShown = false;
};

class TestScenePane : public OBScenePane {
public:
    static constexpr int kRowHeight = 30;
    static constexpr int kWidth = 300;
    static constexpr int kViewHeight = 90;

    TestScenePane(OBScript* script, MeasuringGraphicsFactory& graphics)
        : OBScenePane(0, script), mGraphics(graphics), mEditor(graphics)
    {
    }

    std::int32_t GetColumnCount() override { return 1; }
    void AdjustRows() override { ++mAdjusted; }
    void SelectSceneRange(std::int32_t first, std::int32_t last) override
    {
        for (std::int32_t scene = first; scene <= last; ++scene)
            SelectSceneAt(scene);
    }
    void ClearSelection() override { mSelected.clear(); }
    std::int32_t GetFirstSelectedIndex() override { return mSelected.empty() ? -1 : mSelected.front(); }
    void GetSelectedScenes(std::vector<std::int32_t>& scenes) override { scenes = mSelected; }
    OBGenericRect<int> GetVisibleFrame() override { return {0, mTop, kWidth, mTop + kViewHeight}; }
    OBGenericRect<int> GetSceneFrame(std::int32_t scene) override
    {
        return {0, scene * kRowHeight, kWidth, (scene + 1) * kRowHeight};
    }
    void ScrollTo(std::int32_t top) override { mTop = top; }
    void ScrollBy(std::int32_t dy) override { mTop += dy; }
    OBTxeTextEdit* GetEditor() override { return &mEditor; }
    void SelectSceneAt(std::int32_t scene) override
    {
        if (std::find(mSelected.begin(), mSelected.end(), scene) == mSelected.end())
            mSelected.push_back(scene);
    }
    void UnselectSceneAt(std::int32_t scene) override { std::erase(mSelected, scene); }
    void SelectOnlyScene(std::int32_t scene) override { mSelected = {scene}; }
    void ExtendSelectionTo(std::int32_t scene) override { SelectSceneAt(scene); }
    std::int32_t GetDropIndex() override { return mDropIndex; }
    OBGraphics NewGraphics() override { return OBGraphics(mGraphics.NewGraphicsImp()); }
    void Refresh() override {}
    std::int32_t GetScrollMargin() override { return 0; }

    bool ShowsSceneTitle() override { return false; }
    bool ShowsSceneSummary() override { return false; }
    bool ShowsFirstAction() override { return false; }
    void GetContextMenuItems(std::vector<OBContextMenuItem>& items) override { BuildSceneColorItems(items); }
    std::shared_ptr<OBSceneItemImp> GetSceneItem(std::int32_t scene) override
    {
        return std::make_shared<OBOutlineRow>(scene, kWidth, GetScript(), NewGraphics(), GetFontSpec(),
                                              OBSceneItemState::None, OBOutlineLines{}, scene * kRowHeight, 0);
    }
    std::unique_ptr<OBSceneItemImp> CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                    const OBGenericDimension<int>& cell) override
    {
        return std::make_unique<OBOutlineRow>(scene, cell.mWidth, GetScript(), graphics, GetFontSpec(),
                                              OBSceneItemState::None, OBOutlineLines{}, 0, 0);
    }
    bool IsAtLastField() override
    {
        return CurrentSceneIndex() == GetSceneCount() - 1 && GetAreaKind() == OBSceneField::Heading;
    }
    void EditNextField(OBSceneField, std::int32_t scene) override { MoveEdit(scene + 1); }
    void EditPreviousField(OBSceneField, std::int32_t scene) override { MoveEdit(scene - 1); }

    std::vector<std::int32_t> mSelected;
    std::int32_t mTop = 0;
    std::int32_t mDropIndex = 0;
    int mAdjusted = 0;
    std::vector<std::int32_t> mFieldMoves;
    RecordingEditor mEditor;

private:
    void MoveEdit(std::int32_t scene)
    {
        mFieldMoves.push_back(scene);
        SelectOnlyScene(scene);
        BeginHeadingEdit(scene, {0, 0});
    }

    MeasuringGraphicsFactory& mGraphics;
};
