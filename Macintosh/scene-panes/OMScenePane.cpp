/*
 * Joins a table view to a neutral scene pane: the table supplies cells, selection, scrolling and
 * drags, while mScenePane decides what scenes, commands and keys mean. Scene indices count from 0
 * and run through the cells row by row, so the last row may hold cells without a scene, which the
 * methods here filter out. Summaries are edited in a separate editor pane laid over the table, and
 * its origin must be set again after each scroll or resize. A click passes through ClickSelf,
 * ClickSelectScene and ClickScene, which share the click count and mClickSelected.
 */
#include "Macintosh/scene-panes/OMScenePane.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/scene-panes/OBScenePaneNotices.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "Macintosh/scene-panes/OMSceneSummaryEdit.h"
#include "Macintosh/script-window/OMSceneDragTask.h"
#include "platform/toolbox/Cursors.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LScrollerView.h"
#include "platform/framework/LView.h"
#include "platform/framework/LWindow.h"

#include <algorithm>

namespace {

const std::string kScenePaneTargeted = "Pane Deactivated";

bool IsOnlyShiftOrCommand(EventModifiers modifiers)
{
    // Exactly one of the two keys: shift with command fails, and so does either one with option.
    return modifiers == shiftKey || modifiers == cmdKey;
}

OBGenericRect<int> ToGeneric(const Drawing::Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

OMScenePane::OMScenePane(LStream& stream) : OMTableView(stream)
{
    SetAcceptsDrops(true);
    // Drags are recognised by this flavor, the one ReceiveDragItem reads.
    mFlavorType = kScenesFlavor;
}

OMScenePane::~OMScenePane() = default;

void OMScenePane::FinishCreateSelf()
{
    OMTableView::FinishCreateSelf();
    if (LView* super = GetSuperView()) {
        // The editor becomes a sibling of the table, not its child, so its frame is in the
        // superview's coordinates. The superview owns it and mEditor only points to it; without a
        // superview there is no editor and mEditor stays null.
        auto editor = std::make_unique<OMSceneSummaryEdit>();
        // Commands and keys the editor does not handle go on to this pane.
        editor->SetSuperCommander(this);
        mEditor = static_cast<OMSceneSummaryEdit*>(super->AddSubPane(std::move(editor)));
    }
    PlaceEditorOrigin();
}

void OMScenePane::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    OMTableView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    if (mScenePane == nullptr)
        return;
    // Fitting may change the cell size, so the selected scene is revealed after it, and the editor
    // is placed last, from the final scroll position.
    FitToFrame();
    mScenePane->RevealScene(FirstSelectedScene());
    PlaceEditorOrigin();
    mScenePane->UpdateEditorFrame();
}

bool OMScenePane::IsScriptLocked() const
{
    const OBSPText* text = mScenePane != nullptr ? mScenePane->GetSPText() : nullptr;
    // Without a text the script counts as unlocked.
    return text != nullptr && text->IsLocked();
}

// Table operations

void OMScenePane::AdjustSceneRows()
{
    const UInt32 columns = std::max<UInt32>(GetColCount(), 1);
    const UInt32 scenes = static_cast<UInt32>(std::max(0, mScenePane->GetSceneCount()));
    // Rounds up: 10 scenes in 4 columns need 2 full rows and 1 more, so 3. With 5 rows present, 2
    // are removed starting at row 4.
    const UInt32 wanted = scenes / columns + (scenes % columns != 0 ? 1 : 0);
    const UInt32 rows = GetRowCount();
    if (rows < wanted)
        InsertRows(wanted - rows, rows, std::string(), false);
    else if (rows > wanted)
        RemoveRows(rows - wanted, wanted + 1, false);
    SetScrollPosition(GetScrollPosition());
    PlaceEditorOrigin();
}

std::int32_t OMScenePane::FirstSelectedScene() const
{
    // Cells after the last scene can be selected too; if the first selected index is such a cell,
    // the answer is -1.
    const std::vector<SInt32> selected = GetSelectedIndices();
    if (selected.empty() || selected.front() >= mScenePane->GetSceneCount())
        return -1;
    return selected.front();
}

void OMScenePane::SelectedScenes(std::vector<std::int32_t>& scenes) const
{
    const std::int32_t count = mScenePane->GetSceneCount();
    scenes.clear();
    for (const SInt32 index : GetSelectedIndices())
        if (index < count)
            scenes.push_back(index);
}

void OMScenePane::SelectSceneCell(std::int32_t scene)
{
    // A negative index becomes a null cell, so passing -1 selects nothing and only redraws.
    const STableCell cell = scene >= 0 ? IndexToCell(scene) : STableCell{};
    if (!cell.IsNull())
        GetSelector().SelectCell(cell);
    Refresh();
}

void OMScenePane::UnselectSceneCell(std::int32_t scene)
{
    const STableCell cell = scene >= 0 ? IndexToCell(scene) : STableCell{};
    if (!cell.IsNull()) {
        // The editor is put away before its scene loses the selection.
        if (mEditor != nullptr)
            mEditor->Deactivate();
        GetSelector().UnselectCell(cell);
    }
    Refresh();
}

void OMScenePane::SelectOnlySceneCell(std::int32_t scene)
{
    GetSelector().UnselectAllCells();
    SelectSceneCell(scene);
}

void OMScenePane::ExtendSelectionToScene(std::int32_t scene)
{
    if (scene >= 0 && !IndexToCell(scene).IsNull())
        ExtendSelection(IndexToCell(scene));
}

void OMScenePane::UnselectAllScenes()
{
    mScenePane->EndEditing();
    UnselectAllCells();
    Refresh();
}

OBGenericRect<int> OMScenePane::VisibleImageRect() const
{
    // The visible part in image coordinates, where 0 is the top of the first row. The image
    // scrolls only vertically, so the left edge stays at 0.
    const Drawing::Rect frame = GetFrame();
    return {0, GetScrollPosition(), frame.Width(), GetScrollPosition() + frame.Height()};
}

OBGenericRect<int> OMScenePane::SceneImageFrame(std::int32_t scene) const
{
    // With 3 columns of 100 by 60, scene 5 is in column 2 of row 1, giving the frame 200, 60, 300,
    // 120.
    const int columns = static_cast<int>(std::max<UInt32>(GetColCount(), 1));
    const int left = scene % columns * GetColWidth();
    const int top = scene / columns * GetRowHeight();
    return {left, top, left + GetColWidth(), top + GetRowHeight()};
}

void OMScenePane::ScrollImageTo(std::int32_t top)
{
    SetScrollPosition(top);
    // The editor does not scroll with the table, so its origin is moved before its frame is worked
    // out.
    PlaceEditorOrigin();
    mScenePane->UpdateEditorFrame();
}

std::int32_t OMScenePane::SceneDropIndex()
{
    const std::int32_t count = mScenePane->GetSceneCount();
    // No drop cell means behind the last scene.
    STableCell cell = GetDropCell();
    if (cell.IsNull())
        return count;
    // A column past the last stands for the end of a row, which is the same place as the start of
    // the next: with 3 columns, row 2 column 4 becomes row 3 column 1, index 6.
    if (cell.col > GetColCount())
        cell = {cell.row + 1, 1};
    const SInt32 index = IsValidCell(cell) ? CellToIndex(cell) : count;
    // The result stays from 0 to count, where count means appending.
    return index < 0 || index > count ? count : index;
}

OBGraphics OMScenePane::PaneGraphics()
{
    return OBGraphics(std::make_unique<OMGraphicsImp>());
}

void OMScenePane::ActivateSummaryEdit(int inset)
{
    if (mEditor == nullptr)
        return;
    // The origin is set before the editor appears, so that it opens over its card.
    PlaceEditorOrigin();
    mEditor->SetTextInset(inset);
    mEditor->ShowAndTarget();
}

OBGenericPoint<int> OMScenePane::ImageToEditor(const OBGenericPoint<int>& point) const
{
    if (mEditor == nullptr)
        return point;
    const Drawing::Rect table = GetFrame();
    const Drawing::Rect editor = mEditor->GetFrame();
    // Goes from image to superview to editor coordinates: a y of 500 with a scroll position of
    // 400, a table top of 20 and an editor top of 90 becomes 30.
    return {point.mX + table.left - editor.left, point.mY - GetScrollPosition() + table.top - editor.top};
}

bool OMScenePane::IsPaneOrEditorTarget() const
{
    return IsTarget() || (mEditor != nullptr && mEditor->IsTarget());
}

void OMScenePane::PlaceEditorOrigin()
{
    if (mEditor != nullptr)
        mEditor->SetImageOrigin({GetFrame().left, GetFrame().top - GetScrollPosition()});
}

// Events

bool OMScenePane::ObeyCommand(CommandT command, void* parameter)
{
    // The neutral pane is asked first; the table sees only what it declines.
    if (mScenePane != nullptr && mScenePane->ObeyCommand(command))
        return true;
    return OMTableView::ObeyCommand(command, parameter);
}

void OMScenePane::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                    std::string& name)
{
    // Writes through to the caller's variables, so nothing has to be copied back once the neutral
    // pane has answered.
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    if (mScenePane == nullptr || !mScenePane->FindCommandStatus(target))
        OMTableView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool OMScenePane::HandleKeyPress(const EventRecord& keyEvent)
{
    // The toolbox event is translated for the neutral pane, while the table gets the original if
    // the key is declined.
    const OBKey key(static_cast<std::int8_t>(GetEventCharacter(keyEvent)),
                    static_cast<std::int8_t>(GetEventKeyCode(keyEvent)));
    const OBKeyEvent event((keyEvent.modifiers & cmdKey) != 0, (keyEvent.modifiers & shiftKey) != 0,
                           (keyEvent.modifiers & optionKey) != 0, OBClock::Current(), key);
    if (mScenePane != nullptr && mScenePane->HandleKeyPress(event))
        return true;
    return OMTableView::HandleKeyPress(keyEvent);
}

bool OMScenePane::ItemIsAcceptable(DragRef drag, DragItemRef item)
{
    // A locked script takes no drops, not even of its own scenes.
    return !IsScriptLocked() && OMTableView::ItemIsAcceptable(drag, item);
}

void OMScenePane::ReceiveDragItem(DragRef drag, DragItemRef item)
{
    Size size = 0;
    // The size is asked for first to make the buffer; a missing flavor or an empty item ends the
    // drop unchanged.
    if (GetFlavorDataSize(drag, item, kScenesFlavor, &size) != noErr || size <= 0)
        return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (GetFlavorData(drag, item, kScenesFlavor, bytes.data(), &size, 0) != noErr)
        return;
    OBMemObject data;
    // The second call may have corrected size, so that many bytes are written rather than the
    // buffer's length.
    data.Write(bytes.data(), static_cast<std::int32_t>(size));
    // Writing leaves the position at the end, and reading has to start at the beginning.
    data.SetPosition(0);
    const std::unique_ptr<OBSceneCopyScrap> scrap = ReadSceneCopyScrap(data);
    mScenePane->DropScenes(*scrap);
    LeaveDropArea(drag);
}

void OMScenePane::DoDragSendData(FlavorType type, DragItemRef item, DragRef drag)
{
    OBScript* script = mScenePane->GetScript();
    if (script == nullptr)
        return;
    const OBScript::SceneList scenes = mScenePane->GetSelectedSceneRefs();
    // The data are made only when the receiver asks for them, from the scenes selected at that
    // moment.
    const OBSceneCopyScrap scrap(*script, scenes.begin(), scenes.end());
    if (type == kScenesFlavor) {
        OBMemObject data(0, 256);
        {
            // The inner block ends the stream before the object's bytes and size are read.
            OBOStream stream(data);
            stream.WriteObject(scrap);
        }
        SetDragItemFlavorData(drag, item, type, data.GetData(), data.GetSize(), 0);
    } else if (type == kTextFlavor) {
        const std::string text = scrap.PlainText();
        SetDragItemFlavorData(drag, item, type, text.data(), static_cast<Size>(text.size()), 0);
    }
}

void OMScenePane::SelectionChanged()
{
    OMTableView::SelectionChanged();
    if (mScenePane != nullptr)
        PostSelectedSceneChanged(*mScenePane);
}

std::unique_ptr<OMTableSelector> OMScenePane::MakeSelector()
{
    return std::make_unique<OMTableMultiSelector>(*this);
}

void OMScenePane::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    if (mScenePane == nullptr)
        return;
    STableCell cell;
    if (!GetCellHitBy(localPoint, cell)) {
        // A click beside the cells still gives the pane the keys, and it ends any editing.
        if (!IsTarget())
            SwitchTarget(this);
        mScenePane->EndEditing();
        return;
    }
    // A click continues a run only on the same cell and within the double-click time; otherwise
    // counting restarts at 1.
    const bool quick = cell == mLastClickCell && event.when - mLastClickTicks <= GetDblTime();
    mClickCount = quick ? mClickCount + 1 : 1;
    mLastClickTicks = event.when;
    mLastClickCell = cell;
    if (ClickSelectScene(cell, event))
        ClickScene(cell, event, localPoint);
}

bool OMScenePane::ClickSelectScene(const STableCell& cell, const EventRecord& event)
{
    // The first click of a run has settled the selection, so later ones leave it alone.
    if (mClickCount > 1)
        return true;
    if (CellToIndex(cell) >= mScenePane->GetSceneCount())
        return false;
    if (mScenePane->IsEditing())
        mScenePane->EndEditing();
    if ((event.modifiers & controlKey) != 0) {
        // A control-click on a selected card keeps the whole selection for the menu; on another
        // card it selects that one alone. Either way the click ends with the menu.
        if (!CellIsSelected(cell)) {
            UnselectAllCells();
            SelectCell(cell);
            Refresh();
        }
        mScenePane->HandleContextMenuChoice({event.where.h, event.where.v});
        return false;
    }
    // Noted before the selector changes the cell. ClickScene must know whether the card was
    // selected already, since only then may the click begin editing or narrow the selection.
    if (!CellIsSelected(cell))
        mClickSelected = true;
    GetSelector().ClickSelect(cell, event);
    Refresh();
    return true;
}

void OMScenePane::ClickScene(const STableCell& cell, const EventRecord& event, Drawing::Point localPoint)
{
    const std::int32_t scene = CellToIndex(cell);
    const std::int32_t count = mScenePane->GetSceneCount();
    // Keeps the four keys that matter here; the event's other bits, such as caps lock, would upset
    // the exact comparisons.
    const EventModifiers modifiers = event.modifiers & (shiftKey | cmdKey | optionKey | controlKey);
    if (mClickCount == 2) {
        // A third quick click then counts as a first one and does not repeat the double click.
        mClickCount = 0;
        if (!IsOnlyShiftOrCommand(modifiers) && scene < count) {
            mScenePane->HandleDoubleClick();
            // A card double-clicked is chosen: the script beside it may follow.
            OBNotificationCenter::Instance().Post(kGotToScene, static_cast<OBDisplayPane*>(mScenePane));
        }
        // Sent for every double click, including one on an empty cell or with a modifier key.
        BroadcastIfSet(mDoubleClickMessage);
        return;
    }
    if (mClickCount > 2)
        return;
    // Movement of the mouse turns the click into a drag, unless the script is locked.
    if (!IsScriptLocked() && scene < count && GetMouseTracker().MovedFromStart(event.where)) {
        SelectCell(cell);
        DragSelection(event);
    } else {
        if (!IsTarget())
            SwitchTarget(this);
        const bool plain = !IsOnlyShiftOrCommand(modifiers);
        // Editing begins only on a card that was selected before the click. The delay leaves time
        // for a second click, and adding the scroll position turns the point into image
        // coordinates.
        if (scene < count && !mClickSelected && (modifiers & (shiftKey | cmdKey)) == 0)
            mScenePane->BeginEditAfterDelay(scene, {localPoint.h, localPoint.v + GetScrollPosition()});
        if (scene >= count)
            UnselectAllCells();
        // Narrowing several selected cards to the clicked one waits until no drag has begun, since
        // at the press it would make dragging them together impossible.
        if (!mClickSelected && plain) {
            GetSelector().UnselectAllCells();
            SelectCell(cell);
            Refresh();
        }
    }
    // Cleared for the next click, which may land on a card already selected.
    mClickSelected = false;
}

void OMScenePane::DragSelection(const EventRecord& event)
{
    // The task is a local object, so Track has to see the drag through before it returns.
    OMSceneDragTask task(event, *this);
    task.Track(event);
}

void OMScenePane::DrawSelf(Drawing::Port& port)
{
    // Every change of the image or its scrolling draws it again, so the bars follow here.
    if (auto* scroller = dynamic_cast<LScrollerView*>(GetSuperView()))
        scroller->SubImageChanged();
    // One offscreen buffer of a cell's size serves all cells of this drawing. It is made anew each
    // time because the cell size may have changed.
    if (GetColCount() > 0 && GetColWidth() > 0 && GetRowHeight() > 0)
        mCellBuffer = OBGraphics::CreateOffscreen({0, 0, GetColWidth(), GetRowHeight()});
    OMTableView::DrawSelf(port);
    mCellBuffer.reset();
}

void OMScenePane::DrawCell(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect)
{
    // Cells behind the last scene stay blank: 10 scenes in 4 columns leave two in the third row.
    const std::int32_t scene = CellToIndex(cell);
    if (mScenePane == nullptr || scene < 0 || scene >= mScenePane->GetSceneCount())
        return;
    OBGraphics target(std::make_unique<OMGraphicsImp>(port));
    const OBGenericDimension<int> size{rect.Width(), rect.Height()};
    if (mCellBuffer == nullptr) {
        // Without a buffer the scene is drawn straight into the port, the origin shifted so that
        // its own 0, 0 falls on the cell's corner.
        target.SetOrigin({-rect.left, -rect.top});
        mScenePane->DrawScene(target, scene, size);
        return;
    }
    // The scene is completed offscreen and copied in one step, so its partial drawing never shows.
    mScenePane->DrawScene(*mCellBuffer, scene, size);
    target.DrawOffscreen(*mCellBuffer, {0, 0, size.mWidth, size.mHeight}, ToGeneric(rect));
}

void OMScenePane::BeTarget()
{
    OMTableView::BeTarget();
    // Posted after the base class has taken the target, and without a sender, so an observer
    // cannot tell from the notice which pane it was.
    OBNotificationCenter::Instance().Post(kScenePaneTargeted, nullptr);
}
