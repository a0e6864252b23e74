// Scene panes with no window. TestPaneTable is the platform half: rows of mRowHeight (30) in mColumns columns
// (one) over a width of 300, a view 90 high scrolled in memory, the selection kept in the order it was made and
// extended from its first scene as the scene table extends it, and an in-place editor that only records.
// TestScenePane adds a pane kind whose one field is the heading.
#pragma once

#include "Common/scene-panes/OBOutlineRow.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBCellSelector.h"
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

template <class Pane>
class TestPaneTable : public Pane {
public:
    // The starting height only. Layout goes by mRowHeight, which a derived pane may change.
    static constexpr int kRowHeight = 30;
    static constexpr int kWidth = 300;
    static constexpr int kViewHeight = 90;
    // Half a second.
    static constexpr std::uint32_t kDoubleClickTicks = 30;

    // The graphics are kept here; the other arguments go on to the pane's own constructor in the
    // order given.
    template <class... Args>
    explicit TestPaneTable(MeasuringGraphicsFactory& graphics, Args&&... args)
        : Pane(std::forward<Args>(args)...), mEditor(graphics), mGraphics(graphics)
    {
    }

    bool IsTarget() override { return mTarget; }
    std::int32_t GetColumnCount() override { return mColumns; }
    void AdjustRows() override { ++mAdjusted; }
    // Both ends are included, and scenes already selected keep their place in the order.
    void SelectSceneRange(std::int32_t first, std::int32_t last) override
    {
        for (std::int32_t scene = first; scene <= last; ++scene)
            SelectSceneAt(scene);
    }
    void ClearSelection() override { mSelected.clear(); }
    // The scene selected first, not the lowest one: 3 for {3, 1}, and -1 when nothing is selected.
    std::int32_t GetFirstSelectedIndex() override { return mSelected.empty() ? -1 : mSelected.front(); }
    void GetSelectedScenes(std::vector<std::int32_t>& scenes) override { scenes = mSelected; }
    OBGenericRect<int> GetVisibleFrame() override { return {0, mTop, kWidth, mTop + kViewHeight}; }
    // Scenes fill a row from left to right before the next row starts. With two columns and rows
    // of 30, scene 5 is in column 1 of row 2: {150, 60, 300, 90}.
    OBGenericRect<int> GetSceneFrame(std::int32_t scene) override
    {
        const int width = kWidth / mColumns;
        const int left = scene % mColumns * width;
        const int top = scene / mColumns * mRowHeight;
        return {left, top, left + width, top + mRowHeight};
    }
    // The first scene of the row that holds the upper edge, even when that row is partly scrolled
    // away: a top of 70 with rows of 30 gives row 2.
    std::int32_t GetFirstVisibleScene() override { return mTop / mRowHeight * mColumns; }
    // The three scroll methods keep no limits, so a wrong position from the pane shows in mTop
    // instead of being corrected.
    void ScrollTo(std::int32_t top) override { mTop = top; }
    void ScrollToKeepingField(std::int32_t top) override { mTop = top; }
    void ScrollBy(std::int32_t dy) override { mTop += dy; }
    OBTxeTextEdit* GetEditor() override { return &mEditor; }
    std::uint32_t GetDoubleClickTicks() override { return kDoubleClickTicks; }
    void SelectSceneAt(std::int32_t scene) override
    {
        // A scene is listed once; selecting it again does not move it.
        if (std::find(mSelected.begin(), mSelected.end(), scene) == mSelected.end())
            mSelected.push_back(scene);
    }
    void UnselectSceneAt(std::int32_t scene) override { std::erase(mSelected, scene); }
    void SelectOnlyScene(std::int32_t scene) override { mSelected = {scene}; }
    void ExtendSelectionTo(std::int32_t scene) override
    {
        // The selector is fed the scenes in the order they were selected, so the first one stays
        // the scene the range is extended from.
        OBCellSelector selection;
        for (const std::int32_t selected : mSelected)
            selection.Add(selected);
        selection.ExtendTo(scene);
        mSelected = selection.Entries();
    }
    std::int32_t GetDropIndex() override { return mDropIndex; }
    OBGraphics NewGraphics() override { return OBGraphics(mGraphics.NewGraphicsImp()); }
    void Refresh() override {}
    // With no margin the scroll positions a test expects are plain multiples of the row height and
    // the view height.
    std::int32_t GetScrollMargin() override { return 0; }

    std::vector<std::int32_t> mSelected;
    std::int32_t mTop = 0;
    std::int32_t mDropIndex = 0;
    std::int32_t mColumns = 1;
    std::int32_t mRowHeight = kRowHeight;
    bool mTarget = true;
    int mAdjusted = 0;
    // Built after the pane and destroyed before it, so the pane's own constructor and destructor
    // cannot reach the editor through GetEditor.
    RecordingEditor mEditor;

private:
    // A reference, so the factory has to outlive the pane.
    MeasuringGraphicsFactory& mGraphics;
};

class TestScenePane : public TestPaneTable<OBScenePane> {
public:
    TestScenePane(OBScript* script, MeasuringGraphicsFactory& graphics) : TestPaneTable(graphics, 0, script) {}

    bool ShowsSceneTitle() override { return false; }
    bool ShowsSceneSummary() override { return false; }
    bool ShowsFirstAction() override { return false; }
    void GetContextMenuItems(std::vector<OBContextMenuItem>& items) override { BuildSceneColorItems(items); }
    std::shared_ptr<OBSceneItemImp> GetSceneItem(std::int32_t scene) override
    {
        // The row's top comes from the constant height, which fits the single column of unchanged
        // rows this pane has.
        return std::make_shared<OBOutlineRow>(scene, kWidth, GetScript(), NewGraphics(), GetFontSpec(),
                                              OBSceneItemState::None, OBOutlineLines{}, scene * kRowHeight, 0);
    }
    std::unique_ptr<OBSceneItemImp> CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                    const OBGenericDimension<int>& cell) override
    {
        // Drawn into the caller's graphics at the caller's width, so it starts at 0 and not at its
        // place in the table.
        return std::make_unique<OBOutlineRow>(scene, cell.mWidth, GetScript(), graphics, GetFontSpec(),
                                              OBSceneItemState::None, OBOutlineLines{}, 0, 0);
    }
    bool IsAtLastField() override
    {
        // With one field to a scene, the last field is the heading of the last scene: index 5 of
        // six.
        return CurrentSceneIndex() == GetSceneCount() - 1 && GetAreaKind() == OBSceneField::Heading;
    }
    // The scene passed in is the one being left. The target is not checked, so the pane must not
    // ask for a move past either end.
    void EditNextField(OBSceneField, std::int32_t scene) override { MoveEdit(scene + 1); }
    void EditPreviousField(OBSceneField, std::int32_t scene) override { MoveEdit(scene - 1); }

    std::vector<std::int32_t> mFieldMoves;

private:
    void MoveEdit(std::int32_t scene)
    {
        // Recorded before anything else, so that a test sees the target even when the edit cannot
        // be opened there.
        mFieldMoves.push_back(scene);
        SelectOnlyScene(scene);
        BeginHeadingEdit(scene, {0, 0});
    }
};
