/*
 * Decides which views fill the one or two panel places and where the focus goes. Views come from a
 * small cache through MakePanel; SetPanel exchanges one place's view, while Split and Unsplit
 * change mode, panels and splitter position together and then lay out again. The active panel is
 * not stored but worked out from the focus on each request. Commands are offered to the command
 * factory first and go up the commander chain when it makes none.
 */
#include "Macintosh/script-window/OMSplitView.h"

#include "TxeText/Common/editing/OBDisplayPane.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBException.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/script-window/OMSplitterDragTracker.h"
#include "Macintosh/script-window/OMView.h"
#include "platform/toolbox/Appearance.h"
#include "platform/toolbox/Cursors.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/UReanimator.h"

#include <algorithm>
#include <string>

namespace {

const std::string kPaneDeactivated = "Pane Deactivated";
const std::string kSwitchPanelType = "switch panel type";

// Two cached views for each of the script, index-card and outline types, in that order.
int CacheSlotOf(int panelType)
{
    switch (panelType) {
    case OBView::kScriptPanel:
        return 0;
    case OBView::kIndexCardsPanel:
        return 2;
    case OBView::kOutlinePanel:
        return 4;
    default:
        return -1;
    }
}

ResIDT ViewResourceOf(int panelType)
{
    switch (panelType) {
    case OBView::kScriptPanel:
        return 1005;
    case OBView::kIndexCardsPanel:
        return 1004;
    // Only the outline type gets here, because MakePanel turns unknown types away through
    // CacheSlotOf before it asks for a resource.
    default:
        return 1006;
    }
}

} // namespace

OMSplitView::OMSplitView(LStream& stream) : OMSplitView(stream.RequireFrame(), stream.ReadPaneID()) {}

OMSplitView::OMSplitView(const Drawing::Rect& frame, PaneIDT paneID)
    : LView(frame, paneID), mTracker(std::make_unique<OMSplitterDragTracker>(*this))
{
    OBNotificationCenter::Instance().AddObserver(this, kPaneDeactivated, nullptr);
}

OMSplitView::~OMSplitView()
{
    OBNotificationCenter::Instance().RemoveObserver(this, "");
    // The tracker was built with a reference to this view, so it goes before the panels are taken
    // down.
    mTracker.reset();
    // The panels' commanders answer to this view's, so they go while it still stands.
    for (OMView* view : mPanelCache)
        if (view)
            RemoveSubPane(view);
}

void OMSplitView::FinishCreateSelf()
{
    // A commander set earlier is kept; the window serves only when there is none.
    if (!GetSuperCommander())
        SetSuperCommander(GetWindow());
}

OBView* OMSplitView::GetFirstPanel()
{
    return mFirstPanel;
}

OBView* OMSplitView::GetSecondPanel()
{
    return mSecondPanel;
}

OBView* OMSplitView::GetActivePanel()
{
    return GetActivePanelView();
}

void OMSplitView::SetActivePanel(OBView* panel)
{
    // Comparing with the two places first lets the members be passed on as OMView without a cast.
    // A view that is in neither place leaves the focus alone and only causes a redraw.
    if (panel && panel == GetSecondPanel())
        SelectPanel(mSecondPanel);
    else if (panel && panel == GetFirstPanel())
        SelectPanel(mFirstPanel);
    Refresh();
}

OBPanel OMSplitView::GetActivePanelIndex()
{
    return mSecondPanel && GetActivePanelView() == mSecondPanel ? OBPanel::kSecond : OBPanel::kFirst;
}

// Looks for the panel that holds the target now, then falls back on the commanders' duty state.
// While split the result is null when neither panel qualifies, so callers must check it.
OMView* OMSplitView::GetActivePanelView()
{
    for (OMView* panel : {mFirstPanel, mSecondPanel})
        if (panel && panel->IsTargeted())
            return panel;
    if (!IsSplit())
        return mFirstPanel;
    // A window in the background keeps the panel that had the focus last.
    for (OMView* panel : {mFirstPanel, mSecondPanel}) {
        LCommander* commander = panel ? panel->GetTargetCommander() : nullptr;
        if (commander && (commander->IsOnDuty() || GetLatentSub() == commander))
            return panel;
    }
    return nullptr;
}

OMView* OMSplitView::GetInactivePanelView()
{
    // Unsplit, the active panel is the first, so this picks the empty second place and returns
    // null.
    return GetInactivePanelNumber() == OBPanel::kSecond ? mSecondPanel : mFirstPanel;
}

OBPanel OMSplitView::GetInactivePanelNumber()
{
    return GetActivePanelView() == mFirstPanel ? OBPanel::kSecond : OBPanel::kFirst;
}

OMView* OMSplitView::MakePanel(int panelType)
{
    int slot = CacheSlotOf(panelType);
    if (slot < 0)
        return nullptr;
    // The type's first view is used unless it is already on show. With a script view from slot 0
    // in the first place, a second script panel takes slot 1; once that first view is out of both
    // places, slot 0 is used again.
    if (mPanelCache[slot] && (mPanelCache[slot] == mFirstPanel || mPanelCache[slot] == mSecondPanel))
        ++slot;
    // A reference into the cache, so that assigning the made view below also stores it for the
    // next request.
    OMView*& cached = mPanelCache[slot];
    if (!cached) {
        LView* made = UReanimator::CreateView(ViewResourceOf(panelType), *this);
        cached = dynamic_cast<OMView*>(made);
        if (!cached) {
            // The failed cast has left the slot null, so a later request tries to create the view
            // again instead of finding a wrong one.
            RemoveSubPane(made);
            throw OBException("View " + std::to_string(ViewResourceOf(panelType)) + " is no panel", -1);
        }
        // Commands that the panel does not handle then reach this view's ObeyCommand and
        // FindCommandStatus.
        if (LCommander* commander = cached->GetTargetCommander())
            commander->SetSuperCommander(this);
    }
    return cached;
}

// True only when another view was put in place. The same type merely gets the display mode, and a
// type without a panel view changes nothing; both return false.
bool OMSplitView::SetPanel(OBPanel which, int panelType, int displayMode)
{
    OMView* old = PanelAt(which);
    if (old && old->GetPanelType() == panelType) {
        SetPanelDisplayMode(*old, displayMode);
        return false;
    }
    OMView* view = MakePanel(panelType);
    if (!view)
        return false;
    ReplacePanel(which, *view, displayMode);
    return true;
}

void OMSplitView::ReplacePanel(OBPanel which, OMView& view, int displayMode)
{
    OMView* old = PanelAt(which);
    PanelAt(which) = &view;
    // The new view takes the focus before the old one is hidden, so that the focus is not left on
    // a hidden panel.
    view.TakeFocus();
    LayoutPanels(true);
    if (old) {
        old->Hide();
        OBDisplayPane* oldPane = old->GetDisplayPane();
        OBDisplayPane* newPane = view.GetDisplayPane();
        // The selection carries over only between two panels that both have a display pane.
        if (oldPane && newPane)
            newPane->SetSelectedRanges(oldPane->GetSelectedRanges());
    }
    SetPanelDisplayMode(view, displayMode);
    view.Show();
    // This follows the selection transfer and Show because a panel reads its pane here: the script
    // panel shows the selection and fills its format bar.
    view.PanelInstalled();
    OBNotificationCenter::Instance().Post(kSwitchPanelType, view.GetDisplayPane());
    DrawNow();
}

void OMSplitView::SetSplitMode(std::int16_t mode)
{
    if (mode == mSplitMode || !mFirstPanel)
        return;
    // Dropping the inactive panel leaves the user in the one being worked in.
    if (mode == kNotSplit) {
        CollapsePanel(GetInactivePanelNumber());
        return;
    }
    // Both panels stay and only the direction changes; the requested 0 puts the splitter back in
    // the middle.
    if (IsSplit()) {
        Split(mode, mFirstPanel, mSecondPanel, 0, kInsetForFocusRing | kSnapToEdges);
        return;
    }
    OMView* second = MakePanel(mFirstPanel->GetPanelType());
    Split(mode, mFirstPanel, second, 0, kInsetForFocusRing | kSnapToEdges);
    // The new panel has the first one's type and now takes its scroll position, while the focus
    // goes to the first panel.
    second->SyncScrollFrom(*mFirstPanel);
    SetActivePanel(mFirstPanel);
    second->Show();
    // Its ruler follows its own pane, before and after the first panel goes.
    if (auto* text = dynamic_cast<OMTextView*>(second))
        text->AttachRuler();
}

bool OMSplitView::Split(std::int16_t mode, OMView* first, OMView* second, std::int16_t requested,
                        std::uint32_t flags)
{
    // The mode has to be set before the position is worked out, because the extent is the height
    // when stacked and the width otherwise.
    mSplitMode = mode;
    mFirstPanel = first;
    mSecondPanel = second;
    // Flags accumulate over calls, so a later split without kSnapToEdges still snaps if an earlier
    // one asked for it.
    mSplitFlags |= flags;
    mSnapToEdges = (mSplitFlags & kSnapToEdges) != 0;
    int position = NormalizePosition(requested);
    if (mSecondPanel)
        position = ClampPosition(position, false);
    mSplitterPosition = static_cast<std::int16_t>(position);
    LayoutPanels(true);
    return true;
}

bool OMSplitView::SplitStacked(OMView* first, OMView* second, std::int16_t requested, std::uint32_t flags)
{
    return Split(kStacked, first, second, requested, flags);
}

bool OMSplitView::SplitSideBySide(OMView* first, OMView* second, std::int16_t requested, std::uint32_t flags)
{
    return Split(kSideBySide, first, second, requested, flags);
}

bool OMSplitView::Unsplit(OMView* panel)
{
    if (!IsSplit())
        return true;
    OMView* removed = nullptr;
    if (!panel || panel == mSecondPanel) {
        removed = mSecondPanel;
    } else if (panel == mFirstPanel) {
        removed = mFirstPanel;
        // The remaining panel moves up, so that an unsplit view always has its panel in the first
        // place.
        mFirstPanel = mSecondPanel;
    } else {
        return false;
    }
    mSecondPanel = nullptr;
    if (removed)
        removed->Hide();
    SelectPanel(mFirstPanel);
    mSplitMode = kNotSplit;
    mSplitterPosition = 0;
    LayoutPanels(true);
    // Sent after the layout has settled. The removed view is only hidden and stays in the cache,
    // so listeners receive a valid pointer.
    BroadcastMessage(msg_PanelRemoved, removed);
    return true;
}

void OMSplitView::CollapsePanel(OBPanel which)
{
    if (!IsSplit())
        return;
    OMView* panel = PanelAt(which);
    panel->Hide();
    Unsplit(panel);
}

bool OMSplitView::SelectPanel(OMView* view)
{
    if (!view)
        return false;
    view->TakeFocus();
    // Posted once the focus has moved, so that Notify sees the new active panel when it refreshes
    // both.
    OBNotificationCenter::Instance().Post(kPaneDeactivated, nullptr);
    return true;
}

void OMSplitView::SwapPanels()
{
    // Only the places change: the splitter keeps its position and the focus stays with its view,
    // whose panel index therefore changes.
    std::swap(mFirstPanel, mSecondPanel);
    LayoutPanels(true);
}

void OMSplitView::RestoreState(const OBSplitViewState& state)
{
    // A state read from a file may promise panels that cannot be shown together.
    if (!state.IsValid())
        return;
    // The mode comes before the position because splitting puts the splitter in the middle and
    // would overwrite a position restored earlier.
    SetSplitMode(static_cast<std::int16_t>(state.GetSplitMode()));
    SetSplitterPosition(state.GetSplitterPosition(), true);
    SetPanel(OBPanel::kFirst, state.GetFirstPanelType(), state.GetFirstDisplayMode());
    if (state.GetSplitMode() != kNotSplit)
        SetPanel(OBPanel::kSecond, state.GetSecondPanelType(), state.GetSecondDisplayMode());
    // Replacing a panel gives it the focus, so the saved active panel is selected after both are
    // in place. Values other than 1 and 2 leave the focus where it is.
    if (state.GetActivePanel() == 1 || state.GetActivePanel() == 2)
        SelectPanel(PanelAt(static_cast<OBPanel>(state.GetActivePanel())));
    SetCommandsLocked(state.IsCommandsLocked());
    Refresh();
}

void OMSplitView::PrepareActivePanelForSave()
{
    if (OMView* active = GetActivePanelView())
        active->CommitEditing();
}

void OMSplitView::PrepareActivePanelForClose()
{
    if (OMView* active = GetActivePanelView())
        active->EndEditing();
}

bool OMSplitView::ObeyCommand(CommandT command, void* parameter)
{
    OBCommand made = GetCommandFactory().MakeCommand(command, *this);
    if (made.IsEmpty())
        return LCommander::ObeyCommand(command, parameter);
    return made.Execute();
}

void OMSplitView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    // The same lookup as in ObeyCommand, so a command's status and its execution come from the
    // same source.
    OBCommand made = GetCommandFactory().MakeCommand(command, *this);
    if (made.IsEmpty()) {
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    made.UpdateStatus(target);
}

void OMSplitView::Notify(const OBNotification& notification)
{
    if (notification.GetName() != kPaneDeactivated)
        return;
    // Either entry can be null: the inactive panel while unsplit, the active one when no panel has
    // the focus.
    for (OMView* panel : {GetInactivePanelView(), GetActivePanelView()})
        if (panel)
            panel->Refresh();
}
