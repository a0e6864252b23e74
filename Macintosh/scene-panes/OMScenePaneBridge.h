// A scene pane's table joined to its platform-neutral half: the neutral pane's table operations answered by the
// table's own, for the outline and the index cards alike.
#pragma once

#include "Macintosh/scene-panes/OMScenePane.h"
#include "Macintosh/scene-panes/OMSceneSummaryEdit.h"
#include "platform/toolbox/Cursors.h"
#include "platform/framework/LWindow.h"

#include <utility>

template <class Neutral>
class OMScenePaneBridge : public OMScenePane, public Neutral {
public:
    // What revealing a scene below the view adds to the scroll.
    static constexpr std::int32_t kScrollMargin = 2;

    template <class... Args>
    explicit OMScenePaneBridge(LStream& stream, Args&&... neutral)
        : OMScenePane(stream), Neutral(std::forward<Args>(neutral)...)
    {
        SetScenePane(*this);
    }
    ~OMScenePaneBridge() override
    {
        // The editor's messages must not reach a pane half gone.
        if (OMSceneSummaryEdit* editor = GetSummaryEdit())
            editor->Hide();
    }

    bool IsTarget() override { return IsPaneOrEditorTarget(); }
    void ActivateWindow() override
    {
        if (LWindow* window = GetWindow())
            window->Select();
    }
    std::int32_t GetColumnCount() override { return static_cast<std::int32_t>(GetColCount()); }
    void AdjustRows() override { AdjustSceneRows(); }
    void SelectSceneRange(std::int32_t first, std::int32_t last) override { SelectIndexRange(first, last); }
    void ClearSelection() override { UnselectAllScenes(); }
    std::int32_t GetFirstSelectedIndex() override { return FirstSelectedScene(); }
    void GetSelectedScenes(std::vector<std::int32_t>& scenes) override { SelectedScenes(scenes); }
    OBGenericRect<int> GetVisibleFrame() override { return VisibleImageRect(); }
    OBGenericRect<int> GetSceneFrame(std::int32_t scene) override { return SceneImageFrame(scene); }
    void ScrollTo(std::int32_t top) override { ScrollImageTo(top); }
    // The scroll never passes the image's end, so the field stays in view.
    void ScrollToKeepingField(std::int32_t top) override { ScrollImageTo(top); }
    void ScrollBy(std::int32_t dy) override { ScrollImageTo(GetScrollPosition() + dy); }
    OBTxeTextEdit* GetEditor() override { return GetSummaryEdit(); }
    void ActivateEditor() override { ActivateSummaryEdit(OMSceneSummaryEdit::kHeadingInset); }
    OBGenericPoint<int> MapPointToEditor(const OBGenericPoint<int>& point) override { return ImageToEditor(point); }
    std::uint32_t GetDoubleClickTicks() override { return GetDblTime(); }
    void SelectSceneAt(std::int32_t scene) override { SelectSceneCell(scene); }
    void UnselectSceneAt(std::int32_t scene) override { UnselectSceneCell(scene); }
    void SelectOnlyScene(std::int32_t scene) override { SelectOnlySceneCell(scene); }
    void ExtendSelectionTo(std::int32_t scene) override { ExtendSelectionToScene(scene); }
    std::int32_t GetDropIndex() override { return SceneDropIndex(); }
    OBGraphics NewGraphics() override { return PaneGraphics(); }
    void Refresh() override { LPane::Refresh(); }
    std::int32_t GetScrollMargin() override { return kScrollMargin; }
};
