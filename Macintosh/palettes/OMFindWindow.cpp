/*
 * Keeps the controls of one window and the values of the controller in step. A control the user
 * changes sends a command made from its identifier; ObeyCommand turns that back into the
 * identifier and ControlChanged writes the value to the controller. In the other direction,
 * observers registered in Bind call the Show methods, which read the controller and set the
 * controls. SetText and SetItems leave a control alone when it already holds what it should, which
 * stops a change from going round in circles. Control values count from 1 and the controller's
 * from 0, so each crossing adds or subtracts one.
 */
#include "Macintosh/palettes/OMFindWindow.h"

#include "Core/Common/base/OBException.h"
#include "Macintosh/palettes/OMFindController.h"
#include "Macintosh/palettes/OMFindReplacePage.h"
#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/Controls.h"

namespace {

// Runs in the constructor's initializer list, so the commander is never built on a null window.
// The exception also comes before Bind has registered observers, so none is left in the
// controller.
WindowRef CheckedWindow(WindowRef window)
{
    if (window == nullptr)
        throw OBException("The window \"Find\" is missing from the program's layouts.", -1);
    return window;
}

std::vector<std::string> Descriptions(const std::vector<OBParDataObject>& entries)
{
    std::vector<std::string> names;
    for (const OBParDataObject& entry : entries)
        names.push_back(entry.mName);
    return names;
}

std::vector<std::string> Descriptions(const std::vector<OMElementChoice>& elements)
{
    std::vector<std::string> names;
    for (const OMElementChoice& element : elements)
        names.push_back(element.description);
    return names;
}

} // namespace

// The tab titles are set before Bind, because Bind ends by showing the values and ShowTab then
// selects one of the two tabs.
OMFindWindow::OMFindWindow(OMFindController& controller, OMFindReplacePage& findPage)
    : OMCWindow("Find", "Find"), mController(controller), mFindPage(findPage), mCommander(CheckedWindow(GetWindowRef()))
{
    ClearAttributes(kWindowInWindowMenuAttribute);
    SetItems(kTabsID, {"Find", "Go To"});
    Bind();
}

// Each observer captures this window, so all of them are removed before it goes. The controller
// must therefore outlive the window.
OMFindWindow::~OMFindWindow()
{
    for (const int token : mTokens)
        mController.RemoveKeyObserver(token);
}

void OMFindWindow::Bind()
{
    // A control the user can change has to be listed here and have a case in ControlChanged; with
    // only one of the two, its changes never reach the controller.
    for (const SInt32 id : {kTabsID, kFindFieldID, kReplaceFieldID, kMatchCaseID, kWholeWordsID, kBackwardsID,
                            kElementsID, kGoToTypeID, kPageFieldID, kSceneFieldID, kParElementID, kParStartID,
                            kGoToListID})
        SetControlChangeCommand(GetControl(id).GetControlRef(), ChangeCommand(id));
    SetListDoubleClickCommand(GetControl(kGoToListID).GetControlRef(), kGoToRow);

    Observe(OMFindController::kFindText, &OMFindWindow::ShowFindText);
    Observe(OMFindController::kFindHistory, &OMFindWindow::ShowFindHistory);
    Observe(OMFindController::kReplaceText, &OMFindWindow::ShowReplaceText);
    Observe(OMFindController::kReplaceHistory, &OMFindWindow::ShowReplaceHistory);
    // One method shows all three options, so a change of any one sets the three boxes again.
    for (const char* key : {OMFindController::kMatchCase, OMFindController::kWholeWords,
                            OMFindController::kFindBackwards})
        Observe(key, &OMFindWindow::ShowOptions);
    Observe(OMFindController::kElements, &OMFindWindow::ShowElements);
    Observe(OMFindController::kResult, &OMFindWindow::ShowResult);
    Observe(OMFindController::kIsTextPane, &OMFindWindow::ShowFindEnabling);
    Observe(OMFindController::kFindGoToTab, &OMFindWindow::ShowTab);
    Observe(OMFindController::kGoToTypes, &OMFindWindow::ShowGoToTypes);
    Observe(OMFindController::kGoToType, &OMFindWindow::ShowGoToType);
    for (const char* key : {OMFindController::kGoToPage, OMFindController::kGoToScene,
                            OMFindController::kGoToParStart, OMFindController::kGoToParElement})
        Observe(key, &OMFindWindow::ShowGoToFields);
    for (const char* key : {OMFindController::kBookmarks, OMFindController::kLabels, OMFindController::kRevisions,
                            OMFindController::kNotes})
        Observe(key, &OMFindWindow::ShowGoToList);
    for (const char* key : {OMFindController::kCanGo, OMFindController::kIsTextPaneActive})
        Observe(key, &OMFindWindow::ShowGoEnabling);

    // Observers report only later changes, so the present values are shown once by hand.
    // ShowGoToTypes comes last and also covers the chosen kind, its fields, its list and the go
    // buttons.
    ShowFindHistory();
    ShowFindText();
    ShowReplaceHistory();
    ShowReplaceText();
    ShowOptions();
    ShowElements();
    ShowResult();
    ShowFindEnabling();
    ShowTab();
    ShowGoToTypes();
}

// Runs the given method once the value has changed; the other phase is ignored, since the Show
// methods read the controller and need the new value there. The token is kept for the destructor.
void OMFindWindow::Observe(const std::string& key, void (OMFindWindow::*show)())
{
    mTokens.push_back(mController.AddKeyObserver(key, [this, show](const std::string&, OMKeyObservable::Phase phase) {
        if (phase == OMKeyObservable::Phase::DidChange)
            (this->*show)();
    }));
}

void OMFindWindow::Show()
{
    OMCWindow::Show();
    Select();
    LCommander::SetUpdateCommandStatus(true);
}

// From here menu commands reach the palette's commander first, which decides what the fields, the
// documents or nobody gets.
void OMFindWindow::Activated()
{
    mKey = true;
    LCommander::SwitchTarget(&mCommander);
}

void OMFindWindow::Deactivated()
{
    mKey = false;
    mController.UpdateFindPasteboard();
}

void OMFindWindow::FocusFindField()
{
    SetFocus(GetControl(kFindFieldID), kControlFocusNextPart);
}

// Handles the buttons by their own commands and the changed controls by a range: the base command
// plus 1 up to the base plus 37, the identifier of the go-to list. The find field, number 11,
// sends the base plus 11 and arrives in ControlChanged as 11. A new control with an identifier
// above the list's would fall outside the range and go to the base class. For the default command
// the controller's flag, set by the Go To page, picks between Go and Next.
OSStatus OMFindWindow::ObeyCommand(OMCCommandEvent& event)
{
    const UInt32 command = event.GetCommandID();
    if (command == kFind)
        mFindPage.Find();
    else if (command == kReplace)
        mFindPage.Replace();
    else if (command == kReplaceAll)
        mFindPage.ReplaceAll();
    else if (command == kGo || command == kGoToRow)
        mController.Go();
    else if (command == kNext || command == kPrevious)
        mController.Next(command == kPrevious);
    else if (command == kDefault)
        mController.GetBool(OMFindController::kGoIsDefault) ? mController.Go() : mController.Next(false);
    else if (command > ChangeCommand(0) && command <= ChangeCommand(kGoToListID))
        ControlChanged(static_cast<SInt32>(command - ChangeCommand(0)));
    else
        return OMCWindow::ObeyCommand(event);
    return noErr;
}

// Tabs, pop-ups and the list give a position from 1, so the Go To tab, at 2, is stored as 1. A
// pop-up with nothing chosen gives 0 and is stored as -1.
void OMFindWindow::ControlChanged(SInt32 id)
{
    const SInt32 value = GetControl(id).GetValue();
    switch (id) {
    case kTabsID: mController.Set(OMFindController::kFindGoToTab, value - 1); break;
    case kFindFieldID: mController.Set(OMFindController::kFindText, GetText(id)); break;
    case kReplaceFieldID: mController.Set(OMFindController::kReplaceText, GetText(id)); break;
    case kMatchCaseID: mController.Set(OMFindController::kMatchCase, value == 1); break;
    case kWholeWordsID: mController.Set(OMFindController::kWholeWords, value == 1); break;
    case kBackwardsID: mController.Set(OMFindController::kFindBackwards, value == 1); break;
    case kElementsID: {
        // The check marks are copied first and the element count is read anew on each pass, so the
        // loop stays within both lists even if setting a flag changes the elements. Only rows that
        // differ are set, which spares needless change signals.
        const std::vector<bool> checks = GetListChecks(GetControl(id).GetControlRef());
        for (std::size_t row = 0; row < checks.size() && row < mController.GetElements().size(); ++row)
            if (mController.GetElements()[row].find != checks[row])
                mController.SetElementFind(row, checks[row]);
        break;
    }
    // The position in the pop-up is used directly as the kind, so the kinds must be listed in the
    // order of the OBGotoDialog constants that ShowGoToType and ChosenList compare with.
    case kGoToTypeID: mController.Set(OMFindController::kGoToType, value - 1); break;
    case kPageFieldID: mController.Set(OMFindController::kGoToPage, GetText(id)); break;
    case kSceneFieldID: mController.Set(OMFindController::kGoToScene, GetText(id)); break;
    case kParElementID: mController.Set(OMFindController::kGoToParElement, value - 1); break;
    case kParStartID: mController.Set(OMFindController::kGoToParStart, GetText(id)); break;
    case kGoToListID: ListRowChosen(); break;
    default: break;
    }
}

// The one list control serves several kinds, so the row number means something only together with
// the key of the kind now chosen.
void OMFindWindow::ListRowChosen()
{
    const std::string list = ChosenList();
    if (!list.empty())
        mController.SelectRow(list, GetControl(kGoToListID).GetValue() - 1);
}

void OMFindWindow::ShowFindText()
{
    SetText(kFindFieldID, mController.FindStdString());
}

void OMFindWindow::ShowFindHistory()
{
    SetItems(kFindFieldID, mController.FindHistory());
}

void OMFindWindow::ShowReplaceText()
{
    SetText(kReplaceFieldID, mController.ReplaceStdString());
}

void OMFindWindow::ShowReplaceHistory()
{
    SetItems(kReplaceFieldID, mController.ReplaceHistory());
}

void OMFindWindow::ShowOptions()
{
    GetControl(kMatchCaseID).SetValue(mController.MatchCase() ? 1 : 0);
    GetControl(kWholeWordsID).SetValue(mController.WholeWords() ? 1 : 0);
    GetControl(kBackwardsID).SetValue(mController.FindBackwards() ? 1 : 0);
}

// The marks are set on every call, even when SetItems finds the names unchanged, because a flag
// can change under the same name. The paragraph pop-up takes the same names, and ShowGoToFields
// then puts its selection back in case it was refilled.
void OMFindWindow::ShowElements()
{
    const std::vector<OMElementChoice>& elements = mController.GetElements();
    SetItems(kElementsID, Descriptions(elements));
    std::vector<bool> checks;
    for (const OMElementChoice& element : elements)
        checks.push_back(element.find);
    SetListChecks(GetControl(kElementsID).GetControlRef(), checks);
    SetItems(kParElementID, Descriptions(elements));
    ShowGoToFields();
}

void OMFindWindow::ShowResult()
{
    OMCStaticText(GetControl(kResultID).GetControlRef()).SetText(OMCString(mController.GetString(OMFindController::kResult)).Get());
}

void OMFindWindow::ShowFindEnabling()
{
    for (const SInt32 id : {kFindButtonID, kReplaceButtonID, kReplaceAllButtonID})
        SetEnabled(id, mController.IsTextPane());
}

// Value 0 selects tab 1 and the Find pane; any other value selects tab 2 and the Go To pane.
void OMFindWindow::ShowTab()
{
    const bool find = mController.GetInt(OMFindController::kFindGoToTab) == 0;
    GetControl(kTabsID).SetValue(find ? 1 : 2);
    find ? GetControl(kFindPaneID).Show() : GetControl(kFindPaneID).Hide();
    find ? GetControl(kGoToPaneID).Hide() : GetControl(kGoToPaneID).Show();
}

void OMFindWindow::ShowGoToTypes()
{
    SetItems(kGoToTypeID, mController.GoToTypes());
    ShowGoToType();
}

// Shows the pane that belongs to the kind and hides the others. For bookmarks ChosenList gives a
// key, so the list appears and the page, scene and paragraph panes go. Fields, list and buttons
// are refreshed afterwards, since the list control may still hold the rows of the previous kind.
void OMFindWindow::ShowGoToType()
{
    const int type = mController.GetInt(OMFindController::kGoToType);
    GetControl(kGoToTypeID).SetValue(type + 1);
    const std::pair<SInt32, bool> panes[] = {{kPagePaneID, type == OBGotoDialog::kPage},
                                             {kScenePaneID, type == OBGotoDialog::kScene},
                                             {kParagraphPaneID, type == OBGotoDialog::kParagraph},
                                             {kGoToListID, !ChosenList().empty()}};
    for (const auto& [id, shown] : panes)
        shown ? GetControl(id).Show() : GetControl(id).Hide();
    ShowGoToFields();
    ShowGoToList();
    ShowGoEnabling();
}

void OMFindWindow::ShowGoToFields()
{
    SetText(kPageFieldID, mController.GetString(OMFindController::kGoToPage));
    SetText(kSceneFieldID, mController.GetString(OMFindController::kGoToScene));
    SetText(kParStartID, mController.GetString(OMFindController::kGoToParStart));
    // A missing element number becomes -1 and so control value 0, no item; element 0 becomes value
    // 1, the first item.
    GetControl(kParElementID).SetValue(mController.FindInt(OMFindController::kGoToParElement).value_or(-1) + 1);
}

// Called when any of the four lists changes, but shows only the list of the chosen kind. The
// selected row is set even when the rows stayed the same, as it can change by itself: row 2 is
// shown as value 3.
void OMFindWindow::ShowGoToList()
{
    const std::string list = ChosenList();
    if (list.empty())
        return;
    SetItems(kGoToListID, Descriptions(mController.GoToList(list)));
    GetControl(kGoToListID).SetValue(mController.SelectedRow(list) + 1);
}

// Go needs both an active text display and a target to go to; Next and Previous need only the
// display.
void OMFindWindow::ShowGoEnabling()
{
    const bool active = mController.GetBool(OMFindController::kIsTextPaneActive);
    SetEnabled(kGoButtonID, active && mController.CanGo());
    SetEnabled(kNextButtonID, active);
    SetEnabled(kPreviousButtonID, active);
}

void OMFindWindow::SetItems(SInt32 id, const std::vector<std::string>& items)
{
    const auto shown = mShownItems.find(id);
    if (shown != mShownItems.end() && shown->second == items)
        return;
    // Recorded before the control is filled, so a call with the same items made during the filling
    // returns at once. The record is right only while all filling goes through here; items set
    // directly on a control would leave it out of date.
    mShownItems[id] = items;
    SetPopupItems(GetControl(id).GetControlRef(), items);
}

void OMFindWindow::SetText(SInt32 id, const std::string& text)
{
    // Setting a field's own text again would move the caret while the user types.
    if (GetText(id) != text)
        OMCEditText(GetControl(id).GetControlRef()).SetText(text);
}

std::string OMFindWindow::GetText(SInt32 id) const
{
    return OMCEditText(GetControl(id).GetControlRef()).GetText();
}

void OMFindWindow::SetEnabled(SInt32 id, bool enabled)
{
    OMCControl control = GetControl(id);
    enabled ? control.Enable() : control.Disable();
}

// The key returned serves for GoToList, SelectedRow and SelectRow alike, and is also the key under
// which Bind observes that list.
std::string OMFindWindow::ChosenList() const
{
    switch (mController.GetInt(OMFindController::kGoToType)) {
    case OBGotoDialog::kBookmark: return OMFindController::kBookmarks;
    case OBGotoDialog::kRevision: return OMFindController::kRevisions;
    case OBGotoDialog::kHeaderLabel: return OMFindController::kLabels;
    case OBGotoDialog::kScriptNote: return OMFindController::kNotes;
    default: return {};
    }
}
