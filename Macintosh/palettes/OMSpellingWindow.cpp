/*
 * Ties the spelling panel's controls to the controller's named values in both directions. A change
 * in a control arrives as a command that carries the control's identifier; ObeyCommand passes it
 * to ControlChanged, which writes to the controller. The controller then tells its key observers,
 * and the Show methods read the values back and set the controls. Two guards keep this circle
 * quiet: SetText skips text a field already has, and SetItems skips a list already shown. Rows
 * count from 0 in the code and from 1 in the controls, so conversions add or take away 1.
 */
#include "Macintosh/palettes/OMSpellingWindow.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Macintosh/palettes/OMSpellingController.h"
#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/spelling/LanguageName.h"
#include "platform/toolbox/Controls.h"

#include <algorithm>

namespace {

// Called in the constructor's initializer list, so a missing window ends construction before the
// commander is built on a null reference.
WindowRef CheckedSpellingWindow(WindowRef window)
{
    if (window == nullptr)
        throw OBException("The window \"Spelling\" is missing from the program's layouts.", -1);
    return window;
}

using Controller = OMSpellingController;

} // namespace

// The order must match the tab titles in the constructor and the panes in ShowTab: index 2 is the
// user dictionary in all three.
const std::vector<std::string> OMSpellingWindow::kTabs{"spelling", Controller::kOptionsTab,
                                                       Controller::kUserDictionaryTab};

OMSpellingWindow::OMSpellingWindow(OMSpellingController& controller)
    : OMCWindow("Spelling", "Spelling"), mController(controller), mCommander(CheckedSpellingWindow(GetWindowRef()))
{
    ClearAttributes(kWindowInWindowMenuAttribute);
    SetItems(kTabsID, {"Spelling", "Options", "User Dictionary"});
    Bind();
}

OMSpellingWindow::~OMSpellingWindow()
{
    // The observers hold a pointer to this window, so they must be gone before it is. The
    // controller therefore has to outlive the window.
    for (const int token : mTokens)
        mController.RemoveKeyObserver(token);
}

void OMSpellingWindow::Bind()
{
    // The command encodes the control: the guesses, control 14, send the base code plus 14, and
    // ObeyCommand subtracts the base to get 14 back.
    for (const SInt32 id : {kTabsID, kChangeToID, kGuessesID, kCheckCapID, kCheckRepeatID, kAutoCheckID, kLanguageID,
                            kWordsID, kWordFieldID})
        SetControlChangeCommand(GetControl(id).GetControlRef(), ChangeCommand(id));
    // A double click on a guess takes the same path through ObeyCommand as the Replace command.
    SetListDoubleClickCommand(GetControl(kGuessesID).GetControlRef(), kReplace);

    // Both keys lead to one method because the problem's texts depend on both: the start button's
    // title on the word, the label and the replace button's title on the code.
    for (const char* key : {Controller::kErrorWord, Controller::kProblem})
        Observe(key, &OMSpellingWindow::ShowProblem);
    Observe(Controller::kReplacement, &OMSpellingWindow::ShowReplacement);
    Observe(Controller::kGuesses, &OMSpellingWindow::ShowGuesses);
    for (const char* key : {Controller::kLearnEnabled, Controller::kStartEnabled, Controller::kChangeToEnabled,
                            Controller::kGuessTableEnabled})
        Observe(key, &OMSpellingWindow::ShowEnabling);
    for (const char* key : {Controller::kCheckCap, Controller::kCheckRepeat, Controller::kAutoCheck})
        Observe(key, &OMSpellingWindow::ShowOptions);
    for (const char* key : {Controller::kLanguages, Controller::kCurrentLanguage})
        Observe(key, &OMSpellingWindow::ShowLanguages);
    Observe(Controller::kUserDictionary, &OMSpellingWindow::ShowUserDictionary);

    // From here on the values the controller already holds are shown, without waiting for a
    // change. As mTab starts at 0, this call reports no tab change to the controller.
    ShowTab(0);
    ShowProblem();
    ShowReplacement();
    ShowGuesses();
    ShowEnabling();
    ShowOptions();
    ShowLanguages();
    ShowUserDictionary();
}

void OMSpellingWindow::Observe(const std::string& key, void (OMSpellingWindow::*show)())
{
    // Observers hear more than one phase of a change. The Show methods read from the controller,
    // so they must wait until the new value is in place.
    mTokens.push_back(mController.AddKeyObserver(key, [this, show](const std::string&, OMKeyObservable::Phase phase) {
        if (phase == OMKeyObservable::Phase::DidChange)
            (this->*show)();
    }));
}

void OMSpellingWindow::Show()
{
    OMCWindow::Show();
    Select();
    // Asks the framework to bring the menu commands' state up to date now that the panel has come
    // forward.
    LCommander::SetUpdateCommandStatus(true);
}

void OMSpellingWindow::Activated()
{
    // Commands start at the target and climb from there, so the panel's commander has to be the
    // target while the window is active.
    LCommander::SwitchTarget(&mCommander);
}

void OMSpellingWindow::Deactivated()
{
    // A switch to another window changes no tab, so TabChanged would not keep the words in that
    // case.
    mController.SaveUserDictionary();
}

OSStatus OMSpellingWindow::ObeyCommand(OMCCommandEvent& event)
{
    const UInt32 command = event.GetCommandID();
    switch (command) {
    case kStartSkip: mController.StartSkip(); break;
    case kSkipAll: mController.SkipAll(); break;
    case kLearn: mController.Learn(); break;
    case kReplace: mController.Replace(); break;
    case kReplaceAll: mController.ReplaceAll(); break;
    case kNewWord: NewWord(); break;
    case kDefault: mController.GetBool(Controller::kReplaceIsDefault) ? mController.Replace() : mController.StartSkip(); break;
    case kWordEdited:
        // The end of an edit lets the controller sort the list; the typing before it arrives as a
        // change of the word field and is passed on with EditEnd::No.
        mController.EditUserWord(SelectedRow(kWordsID), GetText(kWordFieldID), Controller::EditEnd::Yes);
        break;
    default:
        // Accepts offsets 1 to 42, the last being the word field. Offset 31, for example, reaches
        // ControlChanged as kCheckCapID. An offset in this range without a case there still counts
        // as handled; commands outside it go to the base class.
        if (command > ChangeCommand(0) && command <= ChangeCommand(kWordFieldID))
            ControlChanged(static_cast<SInt32>(command - ChangeCommand(0)));
        else
            return OMCWindow::ObeyCommand(event);
    }
    return noErr;
}

void OMSpellingWindow::NewWord()
{
    mController.NewWord();
    // The new word is selected in the list and ready to be typed over.
    const std::vector<std::string> words = mController.GetList(Controller::kUserDictionary);
    // The new entry is found by its text, since the controller's NewWord returns no position. With
    // duplicates the first one is taken; if none is found, the selection and the field stay as
    // they are.
    const auto added = std::find(words.begin(), words.end(), OBOmbrelString(Controller::kNewWordEntry));
    if (added != words.end()) {
        GetControl(kWordsID).SetValue(static_cast<SInt32>(added - words.begin()) + 1);
        SetText(kWordFieldID, *added);
    }
    SetFocus(GetControl(kWordFieldID), kControlFocusNextPart);
}

void OMSpellingWindow::ControlChanged(SInt32 id)
{
    const bool checked = GetControl(id).GetValue() == 1;
    switch (id) {
    case kTabsID: ShowTab(GetControl(id).GetValue() - 1); break;
    case kChangeToID: mController.Set(Controller::kReplacement, GetText(id)); break;
    // With no row selected this passes -1, for which the controller empties the replacement.
    case kGuessesID: mController.ChooseGuess(SelectedRow(id)); break;
    case kCheckCapID: mController.Set(Controller::kCheckCap, checked); break;
    case kCheckRepeatID: mController.Set(Controller::kCheckRepeat, checked); break;
    case kAutoCheckID: mController.Set(Controller::kAutoCheck, checked); break;
    case kLanguageID: mController.Set(Controller::kCurrentLanguage, GetControl(id).GetValue() - 1); break;
    case kWordsID: {
        const int row = SelectedRow(id);
        const std::vector<std::string> words = mController.GetList(Controller::kUserDictionary);
        // The row can index the controller's list directly because ShowUserDictionary fills the
        // control from the same list in the same order. No selection empties the field.
        SetText(kWordFieldID, row >= 0 ? words[static_cast<std::size_t>(row)] : std::string());
        break;
    }
    case kWordFieldID:
        // The list is not sorted while the user types, so the selected row keeps pointing at the
        // word being edited.
        mController.EditUserWord(SelectedRow(kWordsID), GetText(id), Controller::EditEnd::No);
        break;
    default: break;
    }
}

void OMSpellingWindow::ShowTab(int tab)
{
    const int count = static_cast<int>(kTabs.size());
    // A tab control value of 0 would give -1 here; it is held to the first tab so that the lookups
    // in kTabs and panes stay in range.
    tab = std::clamp(tab, 0, count - 1);
    // The controller hears of the switch while mTab still names the old tab. Going from the first
    // to the third reports "spelling" to "userDict", which lets it read the dictionary before the
    // pane is shown.
    if (tab != mTab)
        mController.TabChanged(kTabs[static_cast<std::size_t>(mTab)], kTabs[static_cast<std::size_t>(tab)]);
    mTab = tab;
    GetControl(kTabsID).SetValue(tab + 1);
    const SInt32 panes[] = {kCheckPaneID, kOptionsPaneID, kUserDictionaryPaneID};
    for (int index = 0; index < count; ++index)
        index == tab ? GetControl(panes[index]).Show() : GetControl(panes[index]).Hide();
}

void OMSpellingWindow::ShowProblem()
{
    const std::string word = mController.GetString(Controller::kErrorWord);
    const int problem = mController.GetInt(Controller::kProblem);
    SetLabel(kProblemLabelID, Controller::ProblemLabel(problem));
    SetLabel(kErrorWordID, word);
    GetControl(kStartSkipID).SetTitle(Controller::StartSkipTitle(word));
    GetControl(kReplaceID).SetTitle(Controller::ReplaceTitle(problem));
}

void OMSpellingWindow::ShowReplacement()
{
    SetText(kChangeToID, mController.GetString(Controller::kReplacement));
}

void OMSpellingWindow::ShowGuesses()
{
    SetItems(kGuessesID, mController.GetList(Controller::kGuesses));
}

void OMSpellingWindow::ShowEnabling()
{
    SetEnabled(kLearnID, mController.GetBool(Controller::kLearnEnabled));
    SetEnabled(kStartSkipID, mController.GetBool(Controller::kStartEnabled));
    SetEnabled(kChangeToID, mController.GetBool(Controller::kChangeToEnabled));
    SetEnabled(kGuessesID, mController.GetBool(Controller::kGuessTableEnabled));
}

void OMSpellingWindow::ShowOptions()
{
    GetControl(kCheckCapID).SetValue(mController.GetBool(Controller::kCheckCap) ? 1 : 0);
    GetControl(kCheckRepeatID).SetValue(mController.GetBool(Controller::kCheckRepeat) ? 1 : 0);
    GetControl(kAutoCheckID).SetValue(mController.GetBool(Controller::kAutoCheck) ? 1 : 0);
}

void OMSpellingWindow::ShowLanguages()
{
    // The engine knows a language by its folder's name, "ca_ES"; the writer reads "Catalan (Spain)".
    std::vector<std::string> names = mController.GetList(Controller::kLanguages);
    for (std::string& name : names)
        name = LanguageName::Of(name);
    // The items go in before the value, which is a position among them. When just the current
    // language changed, SetItems finds the same names and the menu is not rebuilt.
    SetItems(kLanguageID, names);
    GetControl(kLanguageID).SetValue(mController.GetInt(Controller::kCurrentLanguage) + 1);
}

void OMSpellingWindow::ShowUserDictionary()
{
    // Read before the items are replaced, so that it is still the selection in the old list.
    const int row = SelectedRow(kWordsID);
    SetItems(kWordsID, mController.GetList(Controller::kUserDictionary));
    const std::vector<std::string> words = mController.GetList(Controller::kUserDictionary);
    const std::string edited = GetText(kWordFieldID);
    // The word being edited stays selected where sorting moved it.
    const auto found = std::find(words.begin(), words.end(), edited);
    // If "pear" in row 1 of "apple", "pear" becomes "ant", sorting gives "ant", "apple"; the
    // field's text is found in row 0 and the control gets 1. Text that is not in the list keeps
    // the old row.
    const int selected = found != words.end() ? static_cast<int>(found - words.begin()) : row;
    // A row past the end of a shortened list, or no row, becomes 0, which selects nothing.
    GetControl(kWordsID).SetValue(selected >= 0 && selected < static_cast<int>(words.size()) ? selected + 1 : 0);
}

void OMSpellingWindow::SetItems(SInt32 id, const std::vector<std::string>& items)
{
    // A control without an entry has not been filled yet, so its first list is set even when
    // empty. Items put into a control by another route would make this record stale.
    const auto shown = mShownItems.find(id);
    if (shown != mShownItems.end() && shown->second == items)
        return;
    mShownItems[id] = items;
    SetPopupItems(GetControl(id).GetControlRef(), items);
}

void OMSpellingWindow::SetText(SInt32 id, const std::string& text)
{
    // Setting a field's own text again would move the caret while the user types.
    if (GetText(id) != text)
        OMCEditText(GetControl(id).GetControlRef()).SetText(text);
}

void OMSpellingWindow::SetLabel(SInt32 id, const std::string& text)
{
    OMCStaticText(GetControl(id).GetControlRef()).SetText(OMCString(text).Get());
}

std::string OMSpellingWindow::GetText(SInt32 id) const
{
    return OMCEditText(GetControl(id).GetControlRef()).GetText();
}

void OMSpellingWindow::SetEnabled(SInt32 id, bool enabled)
{
    OMCControl control = GetControl(id);
    enabled ? control.Enable() : control.Disable();
}

int OMSpellingWindow::SelectedRow(SInt32 id) const
{
    // A control value of 0, no selection, becomes -1, which callers must check before using it as
    // an index.
    return GetControl(id).GetValue() - 1;
}
