/*
 * Builds a script window from its layout, joins it to its document and keeps track of which panel
 * is being worked in. Activation travels by notification: the window announces its active panel's
 * display pane, hears announcements back, picks the matching text view and then tells others that
 * the active panel changed. Changes to the panels run through one helper that gives the keyboard
 * back to the front window. The split view, status line and hint button are looked up once while
 * the window is created and can be null, so the methods test them before use. The document must be
 * connected after the content has been built.
 */
#include "Macintosh/script-window/OMSPWindow.h"

#include "Macintosh/toolbars/OMWindowToolbarFactories.h"

#include "Common/collab-session/OBCollabController.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/split-view/OBSplitViewState.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Common/script-pane/OBIgnoreUncapInParentheticals.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/controls/OMThemeTextBox.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "Macintosh/scene-panes/OMIndexCardPane.h"
#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "Macintosh/scene-panes/OMOutlinePane.h"
#include "Macintosh/scene-panes/OMScenePaneScroller.h"
#include "Macintosh/script-window/OMPanelPlaceholderView.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/script-window/OMScriptView.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/documents/OMTextView.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Macintosh/OMTxeDocument.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/Layouts.h"
#include "platform/toolbox/MacWindows.h"

namespace {

// The handler tells these apart by event class: the window event means deactivation, the text
// input event sets the note, and the raw key event clears it.
constexpr EventTypeSpec kWatchedEvents[] = {{kEventClassWindow, kEventWindowDeactivated},
                                            {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
                                            {kEventClassKeyboard, kEventRawKeyDown}};

constexpr const char* kRefusedCharacterNote = "That character cannot be typed in a script.";

} // namespace

OMSPWindow::OMSPWindow(LStream& stream) : OMDocumentWindow(CreateWindowFromStream(stream), nullptr)
{
    SetPaneID(stream.ReadPaneID());
    // The handler receives this object as its user data, so the destructor has to remove it before
    // the object is gone.
    InstallEventHandler(GetWindowEventTarget(GetMacWindow()), HandleWatchedEvent, std::size(kWatchedEvents),
                        kWatchedEvents, this, &mWatchedHandler);
}

OMSPWindow::~OMSPWindow()
{
    RemoveEventHandler(mWatchedHandler);
}

void OMSPWindow::RegisterClasses()
{
    // These registrations must be made before a layout naming the classes is read, because the
    // stream creates each view through its registered class.
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMSPWindow>);
    URegistrar::RegisterClass(OMSplitView::class_ID, &CreateFromStream<OMSplitView>);
    URegistrar::RegisterClass(OMPanelPlaceholderView::class_ID, &CreateFromStream<OMPanelPlaceholderView>);
    URegistrar::RegisterClass(OMIndexCardsView::class_ID, &CreateFromStream<OMIndexCardsView>);
    URegistrar::RegisterClass(OMScenePaneScroller::class_ID, &CreateFromStream<OMScenePaneScroller>);
    URegistrar::RegisterClass(OMIndexCardPane::class_ID, &CreateFromStream<OMIndexCardPane>);
    URegistrar::RegisterClass(OMOutlinePane::class_ID, &CreateFromStream<OMOutlinePane>);
    URegistrar::RegisterClass(OMScriptDisplay::class_ID, &CreateFromStream<OMScriptDisplay>);
    URegistrar::RegisterClass(OMScriptView::class_ID, &CreateFromStream<OMScriptView>);
    URegistrar::RegisterClass(OMThemeTextBox::class_ID, &CreateFromStream<OMThemeTextBox>);
}

OMSPWindow* OMSPWindow::FromView(const LPane& view)
{
    return dynamic_cast<OMSPWindow*>(view.GetWindow());
}

OBSPDocument* OMSPWindow::DocumentOfView(const LPane& view)
{
    OMSPWindow* window = FromView(view);
    return window ? window->GetSPDocument() : nullptr;
}

// The content is created first, since the lookups by pane ID search it. A pane that is absent or
// of another class leaves its pointer null.
void OMSPWindow::FinishCreateSelf()
{
    LView* content = UReanimator::CreateView(kContentViewID, *this);
    PlaceContent(*content);
    mSplitView = dynamic_cast<OMSplitView*>(FindPaneByID(kSplitViewID));
    mStatusLine = dynamic_cast<OMThemeTextBox*>(FindPaneByID(kStatusLineID));
    mHintButton = dynamic_cast<LCmdBevelButton*>(FindPaneByID(kHintButtonID));
    OMDocumentWindow::FinishCreateSelf();
    InstallToolbar(std::make_unique<OMScriptToolbarFactory>(), OMScriptToolbarFactory::kToolbarIdentifier);
    SetSplitView(mSplitView);
    if (mSplitView)
        mSplitView->SetSuperCommander(this);
    ShareSpellManager();
}

// Without a document or a script text, the document keeps whatever spelling manager it has.
void OMSPWindow::ShareSpellManager()
{
    OBSPDocument* document = GetSPDocument();
    OBSPText* text = document ? document->GetSPText() : nullptr;
    if (!text)
        return;
    // A parenthetical may open with a small letter.
    boost::shared_ptr<OBIgnoreUncapPolicy> policy(new OBIgnoreUncapInParentheticals(*text));
    document->SetSpellManager(std::make_shared<OBTxeTextSpellMgr>(text, policy));
}

void OMSPWindow::PlaceContent(LView& content)
{
    const Drawing::Rect frame = content.GetFrame();
    content.MoveBy(-frame.left, -frame.top, false);
    // Makes the content fill the window: a 600 by 400 view at (10, 20) in an 800 by 500 window is
    // moved by (-10, -20) and grown by 200 and 100.
    content.ResizeFrameBy(GetFrame().Width() - frame.Width(), GetFrame().Height() - frame.Height(), false);
}

void OMSPWindow::ConnectToScript()
{
    OBSPDocument* document = GetSPDocument();
    if (!document || !mSplitView)
        return;
    if (auto* owner = dynamic_cast<OMTxeDocument*>(GetSuperCommander()))
        owner->ApplyToWindow();
    // The split view needs the script before a panel can show it, so this comes ahead of arranging
    // the panels.
    mSplitView->SetScript(&document->GetScript());
    StartObserving();
    // Observing starts before the script panel is shown, so an activation caused by showing it is
    // heard as well.
    OBNotificationCenter::Instance().AddObserver(this, kPaneActivated, nullptr);
    document->SetSplitViewHost(this);
    ArrangePanels([this] { ShowScriptPanel(); });
    StartIdling();
}

OBSPDocument* OMSPWindow::GetSPDocument()
{
    return dynamic_cast<OBSPDocument*>(GetDocument());
}

OBSPText* OMSPWindow::GetSPText()
{
    OBSPDocument* document = GetSPDocument();
    return document ? document->GetSPText() : nullptr;
}

OMSplitView* OMSPWindow::GetSplitView() const
{
    return mSplitView;
}

// ---- Panels and the keyboard target

OMTextView* OMSPWindow::TextViewOf(OBView* panel)
{
    return dynamic_cast<OMTextView*>(panel);
}

OMTxeTextPP* OMSPWindow::GetTextPane()
{
    return mCurrentTextView ? mCurrentTextView->GetTextPane() : nullptr;
}

OBTextDisplay* OMSPWindow::GetTextDisplay()
{
    return dynamic_cast<OBTextDisplay*>(GetTextPane());
}

OBTxeText* OMSPWindow::GetText()
{
    // The text belongs to the document, so it is returned even while no text pane is current.
    return GetSPText();
}

OMRuler* OMSPWindow::GetRuler()
{
    // Asks the split view for its active panel instead of using the current text view, so the
    // ruler does not depend on which pane was announced last.
    OMTextView* active = mSplitView ? TextViewOf(mSplitView->GetActivePanel()) : nullptr;
    return active ? active->GetRuler() : nullptr;
}

void OMSPWindow::SetRulerVisible(bool shown)
{
    if (OMTextView* active = mSplitView ? TextViewOf(mSplitView->GetActivePanel()) : nullptr)
        active->SetRulerVisible(shown);
}

OMTxeTextPP* OMSPWindow::GetActiveTextView()
{
    if (OMTxeTextPP* current = GetTextPane())
        return current;
    if (!mSplitView)
        return nullptr;
    for (OBView* panel : {mSplitView->GetFirstPanel(), mSplitView->GetSecondPanel()})
        if (OMTextView* view = TextViewOf(panel); view && view->GetTextPane())
            return view->GetTextPane();
    return nullptr;
}

void OMSPWindow::UpdateTargetTextView(const void* activatedPane)
{
    // Cleared first, so a null pane, or one that belongs to no text view here, leaves no current
    // text view.
    mCurrentTextView = nullptr;
    if (activatedPane && mSplitView) {
        // Panes are matched by address, so the caller must pass the same display pane pointer that
        // the panel returns. A pane has several base classes, and a pointer to another of them may
        // hold a different address.
        for (OBView* panel : {mSplitView->GetFirstPanel(), mSplitView->GetSecondPanel()})
            if (OMTextView* view = TextViewOf(panel);
                view && static_cast<const void*>(view->GetDisplayPane()) == activatedPane) {
                mCurrentTextView = view;
                break;
            }
    }
    OBNotificationCenter::Instance().Post(kActivePanelChanged, nullptr);
}

LCommander* OMSPWindow::MakeActivePanelTarget()
{
    OMView* active = mSplitView ? mSplitView->GetActivePanelView() : nullptr;
    LCommander* pane = active ? active->GetTargetCommander() : nullptr;
    if (!pane)
        return this;
    // A pane that already is the target is accepted as it stands, without a switch that could be
    // refused.
    if (pane->IsTarget() || LCommander::SwitchTarget(pane))
        return pane;
    return nullptr;
}

// ---- Activation

void OMSPWindow::Activate()
{
    OMDocumentWindow::Activate();
    // Announced after the base class has activated the window, so the pane named is the one active
    // by then.
    PostActivePane(kPaneActivated.c_str());
}

OSStatus OMSPWindow::HandleWatchedEvent(EventHandlerCallRef /*next*/, EventRef event, void* window)
{
    auto& self = *static_cast<OMSPWindow*>(window);
    if (GetEventClass(event) == kEventClassWindow)
        self.Deactivated();
    else
        // A refused character is told until the next key.
        self.SetStatusNote(GetEventClass(event) == kEventClassTextInput ? kRefusedCharacterNote : "");
    // Returned for each watched event, so the window only looks on and the normal handling still
    // takes place. For a key press, that handling is what can lead to the text input event after
    // the raw key has cleared the note.
    return eventNotHandledErr;
}

void OMSPWindow::SetStatusNote(const std::string& note)
{
    // Each raw key press comes through here, mostly with an empty note; comparing first avoids
    // setting the same text again.
    if (mStatusLine && mStatusLine->GetDescriptor() != note)
        mStatusLine->SetDescriptor(note);
}

void OMSPWindow::Deactivated()
{
    // The pane's own deactivation goes out first, while the split view can still name it; the null
    // activation follows.
    PostActivePane(kPaneDeactivated);
    // The format bar and palettes then show that no pane is being worked in.
    OBNotificationCenter::Instance().Post(kPaneActivated, nullptr);
}

void OMSPWindow::PostActivePane(const char* name)
{
    OBView* active = mSplitView ? mSplitView->GetActivePanel() : nullptr;
    // With no active panel nothing is posted, so observers do not mistake a missing panel for the
    // null activation that deactivating the window sends.
    if (active)
        OBNotificationCenter::Instance().Post(name, active->GetDisplayPane());
}

void OMSPWindow::Notify(const OBNotification& notification)
{
    if (notification.GetName() == kPaneActivated) {
        // Panes of other windows post under the same name, so the sender is checked before it can
        // change this window's current text view. The notification ends here either way and is not
        // passed to the base class.
        if (IsOwnPane(notification.GetSender()))
            UpdateTargetTextView(notification.GetSender());
        return;
    }
    OBSPWindow::Notify(notification);
}

// ---- Collaboration

bool OMSPWindow::ObeyCommand(CommandT command, void* parameter)
{
    if (command != kCmdHostCollaboration)
        return OMDocumentWindow::ObeyCommand(command, parameter);
    ChangeCollaborationControl(true);
    // True says that the command was dealt with here, whether or not a session began.
    return true;
}

bool OMSPWindow::ChangeCollaborationControl(bool take)
{
    OBSPDocument* document = GetSPDocument();
    OBCollabController* controller = OMCollabFactory::SessionController();
    // All three are checked before the panels are touched, so a window that cannot take part keeps
    // its arrangement.
    if (!document || !mSplitView || !controller)
        return false;
    ArrangePanels([this] {
        // The split is removed first, then the remaining panel is given the script in page view
        // and made active. If the session then fails to start, this arrangement stays.
        mSplitView->SetSplitMode(OBSplitView::kNotSplit);
        mSplitView->SetPanel(OBPanel::kFirst, OBSplitViewState::kScriptPanel, kPageMode);
        mSplitView->SetActivePanel(mSplitView->GetFirstPanel());
    });
    // Fetched only now, because the first panel was set just above and an earlier pointer might
    // not be the view now in place.
    OMTextView* view = TextViewOf(mSplitView->GetFirstPanel());
    auto* display = view ? dynamic_cast<OBTextDisplay*>(view->GetTextPane()) : nullptr;
    if (!controller->StartSession(take, display, document))
        return false;
    // Reached only once the session has started, so a failed attempt does not affect the document
    // in this way.
    if (auto* shared = dynamic_cast<OMDocument*>(GetSuperCommander()))
        shared->KeepInPlace();
    return true;
}

// ---- The element hint

void OMSPWindow::SpendTime(const EventRecord& /*event*/)
{
    // The modifier keys are polled from here, so a window in the background or hidden does not
    // react to keys meant for another.
    if (IsOnDuty() && IsVisible())
        UpdateHint();
}

void OMSPWindow::UpdateHint()
{
    OBSPDocument* document = GetSPDocument();
    // The modifier lists come first; the element hint returns at the first idle call after the key
    // is released.
    if (document && !UpdateModifierHint())
        SetHintTitle(document->GetElementHint());
}

bool OMSPWindow::UpdateModifierHint()
{
    OBSPDocument* document = GetSPDocument();
    if (!document)
        return false;
    // Command is tested first and wins when Option is held too.
    if (OBKey::IsKeyDown(OBKey::kCommandKeyCode)) {
        SetHintTitle(document->GetElementShortcutsText());
        return true;
    }
    // Shift is passed on, so pressing it while Option is held can change the list at the next idle
    // call. Option with Control matches neither case and leaves the element hint showing.
    if (OBKey::IsKeyDown(OBKey::kOptionKeyCode) && !OBKey::IsKeyDown(OBKey::kControlKeyCode)) {
        SetHintTitle(document->GetMacroShortcutsText(OBKey::IsKeyDown(OBKey::kShiftKeyCode), false, true));
        return true;
    }
    return false;
}

void OMSPWindow::SetHintTitle(const std::string& text)
{
    // A Pascal string holds at most 255 characters.
    const std::string title = text.substr(0, 255);
    // The shortened title is what gets compared: a text of 300 characters would never equal the
    // 255 kept in the button, and the title would be set again at each idle call.
    if (mHintButton && mHintButton->GetDescriptor() != title)
        mHintButton->SetDescriptor(title);
}

void OMSPWindow::ForgetStatusPanes()
{
    // Notes and idle calls go on arriving after the panes are gone, and the null pointers make
    // them do nothing. Call this before either pane could be used after its destruction.
    mStatusLine = nullptr;
    mHintButton = nullptr;
}

// ---- The arrangement the document saves

OBSplitViewState OMSPWindow::GetSplitViewState() const
{
    // Without a split view the shared null host supplies the state, so the caller still gets a
    // value to save.
    if (!mSplitView)
        return OBNullSplitViewHost::Instance().GetSplitViewState();
    return OBSplitViewState(*mSplitView);
}

void OMSPWindow::SetSplitViewState(const OBSplitViewState& state)
{
    if (!mSplitView)
        return;
    // Both steps share one arrangement, so the keyboard goes back to the front window once, after
    // the restore. Capturing the state by reference works because the function is run before the
    // call returns.
    ArrangePanels([this, &state] {
        ShowScriptPanel();
        mSplitView->RestoreState(state);
    });
    mSplitView->SetCommandsLocked(state.IsCommandsLocked());
    TakeUpTextSelection(mSplitView->GetFirstPanel());
}

void OMSPWindow::SetPanel(OBPanel which, std::uint16_t type, std::int32_t displayMode)
{
    // A request for the second panel is ignored while the view is not split; the first can be set
    // at any time.
    if (!mSplitView || (which == OBPanel::kSecond && !mSplitView->IsSplit()))
        return;
    ArrangePanels([this, which, type, displayMode] { mSplitView->SetPanel(which, type, displayMode); });
    // The panel is asked for again after the change, so the selection goes to the view now in
    // place.
    TakeUpTextSelection(which == OBPanel::kSecond ? mSplitView->GetSecondPanel() : mSplitView->GetFirstPanel());
}

void OMSPWindow::TakeUpTextSelection(OBView* panel)
{
    OMTextView* view = TextViewOf(panel);
    auto* display = view ? dynamic_cast<OBTextDisplay*>(view->GetTextPane()) : nullptr;
    // Each step yields null if the one before it did, so a panel without a text display is passed
    // over.
    if (OBTxeText* text = display ? display->GetTxeText() : nullptr)
        display->RecordSelection(text->RangeOf(gSelectionRangeSpec));
}

OBOutlinePane* OMSPWindow::OutlineIn(OBPanel which) const
{
    if (!mSplitView)
        return nullptr;
    OBView* panel = which == OBPanel::kSecond ? mSplitView->GetSecondPanel() : mSplitView->GetFirstPanel();
    // The outline is the panel's display pane and not the panel itself, so the cast is made on the
    // pane.
    return panel ? dynamic_cast<OBOutlinePane*>(panel->GetDisplayPane()) : nullptr;
}

OBOutlinePanelOptions OMSPWindow::GetOutlineOptions(OBPanel which) const
{
    OBOutlinePane* outline = OutlineIn(which);
    if (!outline)
        return {};
    // The values are given by position, so they must stay in the order of the fields: first
    // action, summary, title.
    return {outline->ShowsFirstAction(), outline->ShowsSceneSummary(), outline->ShowsSceneTitle()};
}

void OMSPWindow::SetOutlineOptions(OBPanel which, const OBOutlinePanelOptions& options)
{
    OBOutlinePane* outline = OutlineIn(which);
    if (!outline)
        return;
    outline->SetShowFirstAction(options.actionVisible);
    outline->SetShowSummary(options.summaryVisible);
    outline->SetShowTitle(options.titleVisible);
}

void OMSPWindow::SetActivePanel(OBPanel which)
{
    if (!mSplitView)
        return;
    OBView* panel = which == OBPanel::kSecond ? mSplitView->GetSecondPanel() : mSplitView->GetFirstPanel();
    ArrangePanels([this, panel] { mSplitView->SetActivePanel(panel); });
}

void OMSPWindow::ArrangePanels(const std::function<void()>& arrange)
{
    // Null while this window is on duty, which lets a panel take the keyboard for good. Otherwise
    // it remembers who had the keyboard before the change.
    LCommander* front = IsOnDuty() ? nullptr : LCommander::GetTarget();
    arrange();
    // The panel that took the focus keeps it for when this window comes forward.
    if (front && LCommander::GetTarget() != front)
        LCommander::SwitchTarget(front);
}
