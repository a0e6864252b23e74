// The platform-neutral part of the panes that show a script's scenes (outline rows, index cards): it decides what
// keys, drops, menus, commands and script changes do, and asks its platform table, which keeps the selection and
// the geometry of the rows or cards, through the operations below. Scene indices run from 0; -1 is no scene. The
// pane keeps no scene data: everything is read from the script when needed.
//
// Invariant: the area and the command factory are never empty.
#pragma once

#include "Common/scene-panes/OBSceneItemImp.h"
#include "Common/scene-panes/OBScenePaneArea.h"
#include "Common/scene-panes/OBScenePaneEditorMessageHandler.h"
#include "Common/scene-panes/OBScriptPaneInterface.h"
#include "Core/Common/base/OBContextMenu.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "TxeText/Common/editing/OBDisplayPane.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBCommandUIObject;
class OBGraphics;
class OBKeyEvent;
class OBRangeSpec;
class OBSPText;
class OBSceneCopyScrap;
class OBSceneItemImp;
class OBScenePaneCommandFactory;
class OBTxeTextEdit;

inline const std::string kSceneColorChanged = "Scene Color Changed";
inline const std::string kScenePropertiesChanged = "scene properties changed";
inline const std::string kSceneDoubleClick = "scene double click";
inline const std::string kDragAndDropScene = "Drag and Drop Scene";
// A scene chosen on a scene pane, sent by the pane: a script panel beside it goes there.
inline const std::string kGotToScene = "Got To Scene";
// "None" and the seven colours of the colour menu.
inline constexpr std::int32_t kFirstSceneColorCommand = 1424;
inline constexpr std::int32_t kLastSceneColorCommand = 1431;

class OBScenePane : public OBDisplayPane, public OBScriptPaneInterface, public OBObserver {
public:
    // The script may be null; the pane observes it only once ObserveScript is called.
    OBScenePane(std::int32_t displayMode, OBScript* script);
    ~OBScenePane() override;
    OBScenePane(const OBScenePane&) = delete;
    OBScenePane& operator=(const OBScenePane&) = delete;

    // --- Panel protocol ---
    void SetDisplayMode(int mode) override;
    int GetDisplayMode() override { return mDisplayMode; }
    // A caret at the start of each selected scene's heading.
    std::vector<OBGenericRange<int>> GetSelectedRanges() override;
    // Selects the scenes the ranges reach into and reveals the first range's scene.
    void SetSelectedRanges(const std::vector<OBGenericRange<int>>& ranges) override;
    virtual std::int32_t GetPanelType() { return 0; }

    // --- What the platform table supplies ---
    virtual std::int32_t GetFirstVisibleScene() { return -1; }
    virtual std::int32_t GetColumnCount() = 0;
    // Makes the rows match the script's scene count and redraws.
    virtual void AdjustRows() = 0;
    virtual void SelectSceneRange(std::int32_t first, std::int32_t last) = 0;
    virtual void ClearSelection() = 0;
    // -1 when nothing is selected.
    virtual std::int32_t GetFirstSelectedIndex() = 0;
    // In the order they were selected; the first is the current scene.
    virtual void GetSelectedScenes(std::vector<std::int32_t>& scenes) = 0;
    virtual OBGenericRect<int> GetVisibleFrame() = 0;
    virtual OBGenericRect<int> GetSceneFrame(std::int32_t scene) = 0;
    virtual void ScrollTo(std::int32_t top) = 0;
    // Scrolls, then keeps the in-place editor's field in view.
    virtual void ScrollToKeepingField(std::int32_t) {}
    virtual void ScrollBy(std::int32_t dy) = 0;
    // The in-place editor, which also dispatches its messages; null when the platform pane has none.
    virtual OBTxeTextEdit* GetEditor() = 0;
    // Shows the in-place editor and gives it the keys.
    virtual void ActivateEditor() {}
    virtual OBGenericPoint<int> MapPointToEditor(const OBGenericPoint<int>& point) { return point; }
    virtual void AdjustFieldFrame(OBGenericRect<int>&) {}
    // The platform's double-click interval, in ticks of 1/60 second.
    virtual std::uint32_t GetDoubleClickTicks() = 0;
    // Adds the scene to the selection.
    virtual void SelectSceneAt(std::int32_t scene) = 0;
    virtual void UnselectSceneAt(std::int32_t scene) = 0;
    virtual void SelectOnlyScene(std::int32_t scene) = 0;
    // Extends the selection from the current scene to the scene.
    virtual void ExtendSelectionTo(std::int32_t scene) = 0;
    // The gap before which a drop lands, from 0 to the scene count.
    virtual std::int32_t GetDropIndex() = 0;
    virtual OBGraphics NewGraphics() = 0;
    virtual void Refresh() = 0;
    // What revealing a scene below the view adds to the scroll.
    virtual std::int32_t GetScrollMargin() = 0;

    // --- What the pane kinds supply ---
    virtual bool ShowsSceneTitle() = 0;
    virtual bool ShowsSceneSummary() = 0;
    virtual bool ShowsFirstAction() = 0;
    virtual void GetContextMenuItems(std::vector<OBContextMenuItem>& items) = 0;
    virtual std::shared_ptr<OBSceneItemImp> GetSceneItem(std::int32_t scene) = 0;
    // Laid out from (0, 0) in a cell of the size.
    virtual std::unique_ptr<OBSceneItemImp> CreateSceneItem(OBGraphics& graphics, std::int32_t scene,
                                                            const OBGenericDimension<int>& cell) = 0;
    // The area of the field at the point; the inactive area here.
    virtual std::unique_ptr<OBScenePaneArea> CreateArea(std::int32_t scene, const OBGenericPoint<int>& point);
    virtual bool IsAtLastField() = 0;
    virtual void EditNextField(OBSceneField field, std::int32_t scene) = 0;
    virtual void EditPreviousField(OBSceneField field, std::int32_t scene) = 0;
    // The current scene is the first and its heading is edited.
    virtual bool IsAtFirstField();

    // --- Script ---
    void SetScript(OBScript* script) { mScript = script; }
    OBScript* GetScript() override { return mScript; }
    // Listens to the script's changes and binds the editor's messages; the platform pane calls it once its rows
    // and selection are set up.
    void ObserveScript(OBScript* script);
    void Notify(const OBNotification& notification) override;
    // Null without a script.
    OBSPText* GetSPText();
    std::int32_t GetSceneCount();
    // The empty reference without a script or for an index outside its list.
    OBParagraphRef GetSceneRef(std::int32_t scene);
    void MarkDocumentModified();
    void RefreshScene(const OBParagraphRef& scene) override;
    void DrawScene(OBGraphics& graphics, std::int32_t scene, const OBGenericDimension<int>& cell);

    // --- Font ---
    OBFontSpec GetFontSpec() const { return mFont; }
    void SetFont(const OBFontSpec& font);
    // Also keeps the font's name in the script's index-card settings.
    void SetFontAndRemember(const OBFontSpec& font);

    // --- Geometry of the scene items ---
    OBGenericRect<int> GetHeadingFrame(std::int32_t scene);
    OBGenericRect<int> GetTitleFrame(std::int32_t scene);
    OBGenericRect<int> GetSummaryFrame(std::int32_t scene);
    std::int32_t GetVisibleTop() { return GetVisibleFrame().Top(); }
    // All rows or cards of a pane have this height.
    std::int32_t GetSceneHeight() { return GetSceneFrame(0).mDimension.mHeight; }

    // --- Selection ---
    std::vector<OBParagraphRef> GetSelectedSceneRefs() override;
    OBParagraphRef GetCurrentSceneRef() override;
    std::int32_t CurrentSceneIndex();
    bool IsCurrentSceneLast();
    bool IsSceneSelected(std::int32_t scene);
    enum class Reveal : bool { No, Yes };
    // Adds to the selection, never replaces it.
    void SelectScene(std::int32_t scene, Reveal reveal);
    // Scrolls a scene above the view to its top edge and one below it to its bottom edge; nothing for -1.
    void RevealScene(std::int32_t scene);
    // The saved indices again, each past the new last scene taken as the last.
    void RestoreSelection(const std::vector<std::int32_t>& scenes);
    void SelectScenesInRange(const OBRangeSpec& range);
    void SelectAllScenes();
    void CopySelectionFrom(OBScenePane& other);
    void ScrollSceneToTop(std::int32_t scene);
    void ScrollSceneToTopKeepingField(std::int32_t scene);

    // --- Editing in place ---
    bool IsEditing() { return GetAreaKind() != OBSceneField::None; }
    OBSceneField GetAreaKind() { return mArea->GetKind(); }
    // Commits a changed text and leaves the field.
    void EndEditing();
    void BeginHeadingEdit(std::int32_t scene, const OBGenericPoint<int>& point);
    // A click on a scene: the field's edit starts one double-click interval later.
    void BeginEditAfterDelay(std::int32_t scene, const OBGenericPoint<int>& point);
    void TabForward();
    void TabBackward();
    // Stores a changed text and goes on editing.
    void CommitEditing() { mArea->CommitIfChanged(); }
    // Moves the editor onto its field after the field moved (a scroll, new card sizes).
    void UpdateEditorFrame() { mArea->UpdateFrame(); }

    // --- Events from the platform pane ---
    bool HandleKeyPress(const OBKeyEvent& event);
    void HandleDoubleClick();
    void PostSceneDoubleClick();
    // A chosen item that is one of the pane's commands (a colour, Insert New Scene, a line to show or hide) is obeyed
    // here and answered with an empty item; any other item is handed back.
    OBContextMenuItem HandleContextMenuChoice(const OBGenericPoint<int>& where);
    // "None" and the seven colours, the first selected scene's colour checked.
    void BuildSceneColorItems(std::vector<OBContextMenuItem>& items);
    // Scenes dragged from a scene pane, inserted before the drop index; from this script they move.
    void DropScenes(OBSceneCopyScrap& scrap);
    // After the current scene, or at the end when it is the last or nothing is selected.
    void InsertNewScene();

    // --- Commands ---
    void SetCommandFactory(std::shared_ptr<OBScenePaneCommandFactory> factory);
    bool FindCommandStatus(OBCommandUIObject& target);
    bool ObeyCommand(std::int32_t command);

protected:
    // Target, selected and current as the pane and its selection stand.
    OBSceneItemState ItemState(std::int32_t scene);
    // Makes the area the one being edited and begins its edit at once.
    void BeginAreaEdit(std::shared_ptr<OBScenePaneArea> area);

private:
    void RemoveDroppedScenes(OBSceneCopyScrap& scrap, std::int32_t& at);
    void DropEditor();

    OBFontSpec mFont;
    std::shared_ptr<OBScenePaneArea> mArea;
    std::shared_ptr<OBScenePaneCommandFactory> mCommandFactory;
    std::int32_t mDisplayMode;
    OBScript* mScript;
    OBScenePaneEditorMessageHandler mEditorMessageHandler;
};
