/*
 * Keeps a script's scenes, the pane's selection and the one in-place edit in step. Scenes are
 * addressed by index, and the first selected one counts as the current scene for editing, tabbing
 * and insertion. The field being edited is held in mArea, which is replaced by an inactive area
 * when an edit ends, so it can be called without a null check. Script notifications arrive in
 * Notify, which leaves the rows alone during an edit and otherwise adjusts them. Commands from
 * menus and keys go through the command factory, and scene insertion and drops are grouped as undo
 * steps.
 */
#include "Common/scene-panes/OBScenePane.h"

#include "Common/scene-panes/OBSceneHeadingEditableArea.h"
#include "Common/scene-panes/OBSceneItemImp.h"
#include "Common/scene-panes/OBScenePaneCommandFactory.h"
#include "Common/scene-panes/OBScenePaneKeyNavigators.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeTextEdit.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr std::int32_t kNewSceneGroup = 1002;
constexpr std::int32_t kDropScenesGroup = 1003;
constexpr std::int32_t kFirstColorIcon = 1432;

struct ColorItem {
    const char* name; // as the scene colours are named
    const char* text; // as the menu shows it, a blank before the icon
};

// The position is the offset from kFirstSceneColorCommand, so the order is part of the command
// numbering. The names are compared with the current scene's colour name to set the tick.
constexpr std::array<ColorItem, 8> kColorItems = {{{"None", "None"},
                                                   {"Red", " Red"},
                                                   {"Orange", " Orange"},
                                                   {"Yellow", " Yellow"},
                                                   {"Green", " Green"},
                                                   {"Blue", " Blue"},
                                                   {"Purple", " Purple"},
                                                   {"Grey", " Grey"}}};

OBFontSpec PaneFont()
{
    return OBFontSpec("Verdana", 11, 0, OBColor::Black(), OBColor::White(), 0, 0);
}

} // namespace

OBScenePane::OBScenePane(std::int32_t displayMode, OBScript* script)
    : mFont(PaneFont()), mArea(std::make_shared<OBInactiveEditableArea>()),
      mCommandFactory(std::make_shared<OBScenePaneCommandFactory>()), mDisplayMode(displayMode), mScript(script),
      mEditorMessageHandler(*this)
{
}

OBScenePane::~OBScenePane()
{
    // The centre holds a plain pointer to this pane, which must not be notified once it is gone.
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

void OBScenePane::SetDisplayMode(int mode)
{
    mDisplayMode = mode;
    Refresh();
}

std::vector<OBGenericRange<int>> OBScenePane::GetSelectedRanges()
{
    std::vector<OBGenericRange<int>> ranges;
    for (const OBParagraphRef& scene : GetSelectedSceneRefs()) {
        // Each scene is given as an empty range at its start, so the result marks positions and
        // does not cover the scenes' text.
        const std::int32_t start = scene.Range().mStart;
        ranges.emplace_back(start, start);
    }
    return ranges;
}

void OBScenePane::SetSelectedRanges(const std::vector<OBGenericRange<int>>& ranges)
{
    ClearSelection();
    if (ranges.empty() || mScript == nullptr)
        return;
    // The ranges are turned into scene indices before anything is selected. One range may cover
    // several scenes, and two ranges may name the same scene.
    std::vector<std::int32_t> scenes;
    for (const OBGenericRange<int>& range : ranges) {
        OBScript::SceneList covered;
        mScript->CollectScenes(covered, OBRangeSpec(range));
        for (const OBParagraphRef& scene : covered)
            scenes.push_back(mScript->FindScene(scene));
    }
    for (const std::int32_t scene : scenes)
        SelectScene(scene, Reveal::No);
    // The scenes were selected without scrolling, so the pane moves just once, to the scene where
    // the first range starts.
    RevealScene(mScript->SceneIndexOfParagraph(ranges.front().mStart));
}

std::unique_ptr<OBScenePaneArea> OBScenePane::CreateArea(std::int32_t, const OBGenericPoint<int>&)
{
    return std::make_unique<OBInactiveEditableArea>();
}

bool OBScenePane::IsAtFirstField()
{
    return CurrentSceneIndex() == 0 && GetAreaKind() == OBSceneField::Heading;
}

void OBScenePane::ObserveScript(OBScript* script)
{
    // A null sender would be every script's.
    if (script != nullptr) {
        OBNotificationCenter& center = OBNotificationCenter::Instance();
        for (const std::string& name : {kScriptChanged, kScriptDestroyed, kSceneColorChanged, kScenePropertiesChanged})
            center.AddObserver(this, name, script);
    }
    // Done even without a script, since the handler depends on the pane's editor alone.
    mEditorMessageHandler.SetDispatcher(GetEditor());
}

void OBScenePane::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kScriptDestroyed) {
        EndEditing();
        return;
    }
    if (name != kScriptChanged && name != kScenePropertiesChanged)
        return;
    if (IsEditing()) {
        // The edit goes on unless its scene went; a gone scene's text has nowhere to go.
        if (GetSceneCount() < GetFirstSelectedIndex() + 1)
            DropEditor();
        return;
    }
    // Read before the rows are adjusted, so that the old indices are still at hand for
    // RestoreSelection.
    std::vector<std::int32_t> selected;
    GetSelectedScenes(selected);
    AdjustRows();
    if (name == kScriptChanged)
        RestoreSelection(selected);
}

// Unlike EndEditing, this does not call Finish on the area, because the scene that Finish would
// deal with is gone.
void OBScenePane::DropEditor()
{
    if (OBTxeTextEdit* editor = GetEditor())
        editor->Hide();
    mArea = std::make_shared<OBInactiveEditableArea>();
}

OBSPText* OBScenePane::GetSPText()
{
    return mScript != nullptr ? mScript->GetText() : nullptr;
}

std::int32_t OBScenePane::GetSceneCount()
{
    return mScript != nullptr ? mScript->GetSceneCount() : 0;
}

OBParagraphRef OBScenePane::GetSceneRef(std::int32_t scene)
{
    return mScript != nullptr ? mScript->GetScene(scene) : OBParagraphRef();
}

void OBScenePane::MarkDocumentModified()
{
    if (mScript != nullptr)
        OBNotificationCenter::Instance().Post(kDocModified, static_cast<OBTextInterface*>(mScript->GetText()));
}

void OBScenePane::RefreshScene(const OBParagraphRef& scene)
{
    if (mScript == nullptr)
        return;
    const std::int32_t index = mScript->FindScene(scene);
    // An index at or past the count stands for a scene that is not in the list, and there is no
    // cell to draw it in.
    if (index >= GetSceneCount())
        return;
    OBGraphics graphics = NewGraphics();
    DrawScene(graphics, index, GetSceneFrame(index).mDimension);
}

void OBScenePane::DrawScene(OBGraphics& graphics, std::int32_t scene, const OBGenericDimension<int>& cell)
{
    CreateSceneItem(graphics, scene, cell)->Draw();
}

void OBScenePane::SetFont(const OBFontSpec& font)
{
    mFont = font;
    Refresh();
}

void OBScenePane::SetFontAndRemember(const OBFontSpec& font)
{
    SetFont(font);
    // Only the font's name goes into the card preferences; its size and style stay with this pane.
    if (OBSPText* text = GetSPText())
        text->Data().Data().mIndexCardPrefs.GetCardFont().SetName(font.GetName());
}

OBGenericRect<int> OBScenePane::GetHeadingFrame(std::int32_t scene)
{
    OBGenericRect<int> frame = GetSceneItem(scene)->GetHeadingTextFrame();
    // Headings alone pass through this adjustment; title and summary frames are returned as the
    // item gives them.
    AdjustFieldFrame(frame);
    return frame;
}

OBGenericRect<int> OBScenePane::GetTitleFrame(std::int32_t scene)
{
    return GetSceneItem(scene)->GetTitleFrame();
}

OBGenericRect<int> OBScenePane::GetSummaryFrame(std::int32_t scene)
{
    return GetSceneItem(scene)->GetSummaryFrame();
}

std::vector<OBParagraphRef> OBScenePane::GetSelectedSceneRefs()
{
    std::vector<std::int32_t> selected;
    GetSelectedScenes(selected);
    std::vector<OBParagraphRef> scenes;
    for (const std::int32_t scene : selected)
        scenes.push_back(GetSceneRef(scene));
    return scenes;
}

OBParagraphRef OBScenePane::GetCurrentSceneRef()
{
    const std::vector<OBParagraphRef> scenes = GetSelectedSceneRefs();
    return scenes.empty() ? OBParagraphRef() : scenes.front();
}

std::int32_t OBScenePane::CurrentSceneIndex()
{
    std::vector<std::int32_t> selected;
    GetSelectedScenes(selected);
    // -1 means no selection; callers that use the result as an index must allow for it.
    return selected.empty() ? -1 : selected.front();
}

bool OBScenePane::IsCurrentSceneLast()
{
    // With no scenes and no selection both sides are -1, so the answer is true.
    return CurrentSceneIndex() == GetSceneCount() - 1;
}

bool OBScenePane::IsSceneSelected(std::int32_t scene)
{
    std::vector<std::int32_t> selected;
    GetSelectedScenes(selected);
    return std::find(selected.begin(), selected.end(), scene) != selected.end();
}

void OBScenePane::SelectScene(std::int32_t scene, Reveal reveal)
{
    if (reveal == Reveal::Yes)
        RevealScene(scene);
    SelectSceneAt(scene);
}

void OBScenePane::RevealScene(std::int32_t scene)
{
    if (scene == -1)
        return;
    const OBGenericRect<int> cell = GetSceneFrame(scene);
    const OBGenericRect<int> view = GetVisibleFrame();
    if (view.ContainsRect(cell))
        return;
    std::int32_t top = cell.Top();
    // A cell that reaches below the view is aligned to its bottom edge. For a cell ending at 600,
    // a view 300 high and a scroll margin of 10, the new top is 600 - 300 + 10 = 310. A cell above
    // the view is aligned to its top.
    if (cell.Bottom() > view.Bottom())
        top = cell.Bottom() - view.mDimension.mHeight + GetScrollMargin();
    ScrollTo(top);
}

void OBScenePane::RestoreSelection(const std::vector<std::int32_t>& scenes)
{
    const std::int32_t count = GetSceneCount();
    ClearSelection();
    if (count <= 0)
        return;
    // Indices past the end fall back to the last scene: with four scenes left, a selection of 2
    // and 5 becomes 2 and 3.
    for (const std::int32_t scene : scenes)
        SelectScene(std::min(scene, count - 1), Reveal::No);
}

void OBScenePane::SelectScenesInRange(const OBRangeSpec& range)
{
    if (mScript == nullptr)
        return;
    ClearSelection();
    OBScript::SceneList scenes;
    mScript->CollectScenes(scenes, range);
    if (scenes.empty())
        return;
    // Selects one unbroken run from the first collected scene to the last, by index.
    SelectSceneRange(mScript->SceneIndexOfParagraph(scenes.front().Range().mStart),
                     mScript->SceneIndexOfParagraph(scenes.back().Range().mStart));
}

void OBScenePane::SelectAllScenes()
{
    SelectScenesInRange(OBDocumentRangeSpec());
    Refresh();
}

void OBScenePane::CopySelectionFrom(OBScenePane& other)
{
    ClearSelection();
    std::vector<std::int32_t> selected;
    other.GetSelectedScenes(selected);
    // Indices are carried over as they are, so both panes must show the same list of scenes.
    for (const std::int32_t scene : selected)
        SelectScene(scene, Reveal::No);
}

void OBScenePane::ScrollSceneToTop(std::int32_t scene)
{
    ScrollTo(GetSceneFrame(scene).Top());
}

void OBScenePane::ScrollSceneToTopKeepingField(std::int32_t scene)
{
    ScrollToKeepingField(GetSceneFrame(scene).Top());
}

void OBScenePane::EndEditing()
{
    // Finish has to run before the area is replaced, as the area is what knows the field and scene
    // being edited.
    mArea->Finish();
    mArea = std::make_shared<OBInactiveEditableArea>();
}

void OBScenePane::BeginHeadingEdit(std::int32_t scene, const OBGenericPoint<int>& point)
{
    BeginAreaEdit(std::make_shared<OBSceneHeadingEditableArea>(*this, scene, point));
}

OBSceneItemState OBScenePane::ItemState(std::int32_t scene)
{
    OBSceneItemState state = OBSceneItemState::None;
    if (IsTarget())
        state = state | OBSceneItemState::Target;
    if (IsSceneSelected(scene))
        state = state | OBSceneItemState::Selected;
    // The current scene is the first selected one, so this state comes together with Selected.
    if (scene == CurrentSceneIndex())
        state = state | OBSceneItemState::Current;
    return state;
}

void OBScenePane::BeginAreaEdit(std::shared_ptr<OBScenePaneArea> area)
{
    // The area is stored before it begins, so that anything Begin calls back into the pane already
    // finds the new one.
    mArea = std::move(area);
    mArea->Begin();
}

void OBScenePane::BeginEditAfterDelay(std::int32_t scene, const OBGenericPoint<int>& point)
{
    if (IsEditing()) {
        if (OBTxeTextEdit* editor = GetEditor())
            editor->Hide();
    }
    mArea = CreateArea(scene, point);
    mArea->BeginAfterDelay();
}

void OBScenePane::TabForward()
{
    if (IsAtLastField())
        return;
    // Field and scene are read before EndEditing, which puts an inactive area in place and would
    // lose the field to move on from.
    const OBSceneField field = GetAreaKind();
    const std::int32_t scene = CurrentSceneIndex();
    EndEditing();
    EditNextField(field, scene);
}

void OBScenePane::TabBackward()
{
    if (IsAtFirstField())
        return;
    const OBSceneField field = GetAreaKind();
    const std::int32_t scene = CurrentSceneIndex();
    EndEditing();
    EditPreviousField(field, scene);
}

bool OBScenePane::HandleKeyPress(const OBKeyEvent& event)
{
    if (GetSelectedSceneRefs().empty())
        return false;
    // The navigator has the first say; deletion and Enter are looked at only when it did not
    // handle the key.
    if (MakeScenePaneNavigator(*this, event)->Handle())
        return true;
    const std::int32_t key = event.GetKey().GetKeyID();
    if (key == OBKey::kDelete || key == OBKey::kForwardDelete)
        return ObeyCommand(kCmdClear); // through the factory, so that a locked script keeps its scenes
    if (key == OBKey::kEnter) {
        // There is no click to place the caret by, so the point is simply the origin.
        BeginHeadingEdit(CurrentSceneIndex(), {0, 0});
        return true;
    }
    return false;
}

void OBScenePane::HandleDoubleClick()
{
    // Observers hear of the double click while the edit is still open; it is ended after they
    // return.
    PostSceneDoubleClick();
    EndEditing();
}

void OBScenePane::PostSceneDoubleClick()
{
    OBNotificationCenter::Instance().Post(kSceneDoubleClick, static_cast<OBSubject*>(this));
}

OBContextMenuItem OBScenePane::HandleContextMenuChoice(const OBGenericPoint<int>& where)
{
    std::vector<OBContextMenuItem> items;
    GetContextMenuItems(items);
    const OBContextMenuItem chosen = OBContextMenu().PopUp(items, where);
    OBCommand command = mCommandFactory->MakeCommand(chosen.command, *this);
    // A choice the factory has no command for is handed back, so that the caller can act on it.
    // After a command has run, the caller gets an empty item with number 0 instead.
    if (chosen.command == 0 || command.IsEmpty())
        return chosen;
    command.Execute();
    return {"", 0, false, false};
}

void OBScenePane::BuildSceneColorItems(std::vector<OBContextMenuItem>& items)
{
    const OBParagraphRef current = GetCurrentSceneRef();
    const std::string name = current.IsValid() ? current.Color().GetName() : std::string();
    for (std::size_t index = 0; index < kColorItems.size(); ++index) {
        const auto offset = static_cast<std::int32_t>(index);
        // "None" has no icon, so the icons start one position later than the commands: "Blue" at
        // index 5 gets command offset 5 and icon 1432 + 5 - 1 = 1436.
        items.emplace_back(kColorItems[index].text, kFirstSceneColorCommand + offset, true,
                           current.IsValid() && name == kColorItems[index].name,
                           index == 0 ? -1 : kFirstColorIcon + offset - 1);
    }
}

void OBScenePane::DropScenes(OBSceneCopyScrap& scrap)
{
    if (mScript == nullptr)
        return;
    std::int32_t at = GetDropIndex();
    // Asked before anything is deleted, so a refused drop leaves the script untouched.
    if (!scrap.CanInsertAt(*mScript, at))
        return;
    OBSPText& text = *GetSPText();
    OBUndoMgr* undo = text.GetUndoMgr();
    // Remembered so that the handler can tell whether this drop put a step on the stack. If the
    // top is unchanged, an undo would take back the user's previous action.
    const OBUndoObject* before = undo != nullptr ? undo->TopUndo() : nullptr;
    try {
        const StUndoGroup group(text, kDropScenesGroup);
        RemoveDroppedScenes(scrap, at);
        mScript->InsertScenes(scrap, at);
    } catch (...) {
        // The dragged scenes may be deleted already: the step is taken back whole, so that none is lost.
        if (undo != nullptr && undo->TopUndo() != before) {
            // Leaving the try block has already closed the group, so this single undo covers both
            // the deletions and any partial insertion. Clearing the redo keeps the failed drop
            // from being repeated.
            undo->Undo();
            undo->ClearRedo();
        }
        throw;
    }
    ClearSelection();
    // The index was corrected by RemoveDroppedScenes, so it now points at the first inserted
    // scene.
    for (std::int32_t scene = at; scene < at + scrap.SceneCount(); ++scene)
        SelectScene(scene, Reveal::No);
    OBNotificationCenter::Instance().Post(kDragAndDropScene, static_cast<OBSubject*>(this));
}

void OBScenePane::RemoveDroppedScenes(OBSceneCopyScrap& scrap, std::int32_t& at)
{
    // Scenes from another script are copied: nothing is deleted and the drop index stays as it is.
    if (!scrap.IsFromScript(*mScript))
        return;
    const std::set<std::int32_t> dragged = scrap.SceneIndices();
    // Deleting from the highest index down keeps the remaining indices valid.
    for (auto scene = dragged.rbegin(); scene != dragged.rend(); ++scene) {
        if (*scene < mScript->GetSceneCount())
            mScript->DeleteScene(*scene);
    }
    // The drop index moves back by one for each dragged scene that lay before it. Dragging scenes
    // 1 and 3 to index 5 gives 5 - 2 = 3; a scene at or after the drop index does not count.
    at -= static_cast<std::int32_t>(std::count_if(dragged.begin(), dragged.end(), [&](std::int32_t scene) {
        return scene < at;
    }));
}

void OBScenePane::InsertNewScene()
{
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return;
    // Opened before the edit is ended, so that text stored by the ending edit belongs to the same
    // undo step as the new scene.
    const StUndoGroup group(*text, kNewSceneGroup);
    if (IsEditing())
        EndEditing();
    const std::int32_t current = CurrentSceneIndex();
    std::int32_t inserted = 0;
    // With five scenes and scene 1 current, the new one gets index 2. When the last scene is
    // current or none is selected, it is added at the end, and its index is read from the count
    // after the insertion.
    if (current >= 0 && current < GetSceneCount() - 1) {
        mScript->InsertSceneBefore(current + 1);
        inserted = current + 1;
    } else {
        mScript->AddSceneAtEnd();
        inserted = GetSceneCount() - 1;
    }
    SelectOnlyScene(inserted);
    RevealScene(inserted);
    AdjustRows();
}

void OBScenePane::SetCommandFactory(std::shared_ptr<OBScenePaneCommandFactory> factory)
{
    // A null factory is ignored and the old one stays, because the command methods use
    // mCommandFactory without a check.
    if (factory)
        mCommandFactory = std::move(factory);
}

bool OBScenePane::FindCommandStatus(OBCommandUIObject& target)
{
    return mCommandFactory->MakeCommand(target.GetCommand(), *this).UpdateStatus(target);
}

bool OBScenePane::ObeyCommand(std::int32_t command)
{
    // The result of Execute also tells HandleKeyPress whether a delete key was handled.
    return mCommandFactory->MakeCommand(command, *this).Execute();
}
