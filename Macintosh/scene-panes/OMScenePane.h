// The table under a scene pane's cards or rows: one scene a cell in reading order. It turns clicks, keys, commands,
// drags and drops into calls on its platform-neutral scene pane (the subclass's other half), draws each scene
// through a buffer of one cell, and offers the subclass the table operations its scene pane asks for.
#pragma once

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Macintosh/controls/OMTableView.h"

#include <cstdint>
#include <memory>
#include <vector>

class OBScenePane;
class OBScript;
class OMSceneSummaryEdit;

class OMScenePane : public OMTableView {
public:
    // What a drop's flavour and a drag's promise name.
    static constexpr FlavorType kScenesFlavor = FourCC("SCNE");
    static constexpr FlavorType kTextFlavor = FourCC("TEXT");

    explicit OMScenePane(LStream& stream);
    ~OMScenePane() override;

    // The in-place editor joins the table's super view, hidden.
    void FinishCreateSelf() override;
    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;

    // Once the panel shows the document's script: the pane takes the script, fits its cells and selects the scenes
    // that the script's selection covers.
    virtual void ShowScript(OBScript& script) = 0;
    // Null until the subclass has set it.
    OBScenePane* GetScenePane() const { return mScenePane; }

    // --- Table operations for the scene pane ---
    // As many rows as the scenes need in the columns; redraws.
    void AdjustSceneRows();
    // -1 when nothing is selected.
    std::int32_t FirstSelectedScene() const;
    void SelectedScenes(std::vector<std::int32_t>& scenes) const;
    void SelectSceneCell(std::int32_t scene);
    void UnselectSceneCell(std::int32_t scene);
    void SelectOnlySceneCell(std::int32_t scene);
    void ExtendSelectionToScene(std::int32_t scene);
    // Ends the edit first.
    void UnselectAllScenes();
    // In the table's image.
    OBGenericRect<int> VisibleImageRect() const;
    OBGenericRect<int> SceneImageFrame(std::int32_t scene) const;
    void ScrollImageTo(std::int32_t top);
    // The gap before which a drop lands, from 0 to the scene count.
    std::int32_t SceneDropIndex();
    // Drawing on the pane, in its local coordinates.
    OBGraphics PaneGraphics();
    OMSceneSummaryEdit* GetSummaryEdit() const { return mEditor; }
    // Shows the editor with the inset and gives it the keys.
    void ActivateSummaryEdit(int inset);
    OBGenericPoint<int> ImageToEditor(const OBGenericPoint<int>& point) const;
    bool IsPaneOrEditorTarget() const;

    // --- Events ---
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool HandleKeyPress(const EventRecord& keyEvent) override;
    // Scenes, unless the script is locked.
    bool ItemIsAcceptable(DragRef drag, DragItemRef item) override;
    void ReceiveDragItem(DragRef drag, DragItemRef item) override;
    void DoDragSendData(FlavorType type, DragItemRef item, DragRef drag) override;
    void SelectionChanged() override;

protected:
    // The subclass's neutral half; set by its constructor.
    void SetScenePane(OBScenePane& pane) { mScenePane = &pane; }
    OBScenePane& ScenePane() const { return *mScenePane; }
    // Fits the columns and cells to the frame's width.
    virtual void FitToFrame() = 0;
    // A locked script's scenes are neither dragged out nor dropped in.
    bool IsScriptLocked() const;

    std::unique_ptr<OMTableSelector> MakeSelector() override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    void DrawSelf(Drawing::Port& port) override;
    void DrawCell(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect) override;
    void BeTarget() override;

private:
    // Selects on the click; false when nothing more follows it.
    bool ClickSelectScene(const STableCell& cell, const EventRecord& event);
    void ClickScene(const STableCell& cell, const EventRecord& event, Drawing::Point localPoint);
    void DragSelection(const EventRecord& event);
    void PlaceEditorOrigin();

    OBScenePane* mScenePane = nullptr;
    OMSceneSummaryEdit* mEditor = nullptr;
    // Present while the table draws its cells.
    std::unique_ptr<OBGraphics> mCellBuffer;
    bool mClickSelected = false;
    int mClickCount = 0;
    UInt32 mLastClickTicks = 0;
    STableCell mLastClickCell;
};
