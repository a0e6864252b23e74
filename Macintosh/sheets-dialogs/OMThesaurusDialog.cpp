/*
 * Runs the thesaurus dialog, of which one at most is kept, in a static owner. Command creates or
 * reuses it, and FinishCreateSelf finds the panes, looks up the front document's word and links
 * the controls. Lookups all go through LookUp, which reads the word field, adds to the history and
 * rebuilds the results, so a caller with another word calls SetWord first. Replace writes into the
 * front document's text and then closes the dialog.
 */
#include "Macintosh/sheets-dialogs/OMThesaurusDialog.h"

#include "Common/dialogs/OBThesaurusResults.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/sheets-dialogs/OMThesaurusTxeTextPP.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LControls.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr unsigned char kReturnCharacter = 13;
constexpr unsigned char kEnterCharacter = 3;
// The undo kind of a word the thesaurus replaced.
constexpr std::int32_t kThesaurusReplaceGroup = 18;
constexpr std::size_t kLongestWord = 255;

// This pointer owns the dialog, so resetting it deletes the window. Callers get a reference and
// can replace the dialog through it.
std::unique_ptr<OMThesaurusDialog>& KeptThesaurus()
{
    static std::unique_ptr<OMThesaurusDialog> kept;
    return kept;
}

bool HasThesaurus()
{
    OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    return engine != nullptr && engine->IsThesaurusAvailable();
}

OBTxeText* FrontText()
{
    // Null both when no display is active and when the active one shows some other kind of text,
    // so callers test for null.
    OBTextDisplay* display = OBDisplayMgr::ActiveDisplay();
    return display != nullptr ? dynamic_cast<OBTxeText*>(display->GetTextInterface()) : nullptr;
}

// The word around the start of the text's selection.
OBGenericRange<int> WordAtSelection(OBTxeText& text)
{
    // Only the start counts: with 10 to 25 selected, the word around 10 is taken and the rest of
    // the selection is ignored.
    const int start = text.RangeOf(gSelectionRangeSpec).mStart;
    return text.RangeOf(OBWordRangeSpec(OBRangeSpec(start), OBWordRangeSpec::kAnyCaret));
}

} // namespace

OMThesaurusDialog::OMThesaurusDialog(LStream& stream)
    : OMDialog(stream), mResults(std::make_unique<OBTxeText>(nullptr, nullptr))
{
}

OMThesaurusDialog::~OMThesaurusDialog()
{
    // The pane must let go of the results text first, because mResults is destroyed right after
    // this body, before the base class's destructor runs. The pointer is null if creation failed
    // before the pane was found.
    if (mResultsPane != nullptr)
        mResultsPane->Plug(nullptr);
}

void OMThesaurusDialog::RegisterClasses()
{
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMThesaurusDialog>);
    URegistrar::RegisterClass(OMThesaurusTxeTextPP::class_ID, &CreateFromStream<OMThesaurusTxeTextPP>);
}

OMThesaurusDialog* OMThesaurusDialog::Instance()
{
    return KeptThesaurus().get();
}

void OMThesaurusDialog::Discard()
{
    KeptThesaurus().reset();
}

void OMThesaurusDialog::Command()
{
    std::unique_ptr<OMThesaurusDialog>& kept = KeptThesaurus();
    // A closed dialog is done with: the next one starts with an empty history.
    if (kept && kept->mClosed)
        kept.reset();
    if (kept) {
        kept->LookUpSelection();
        kept->Select();
        return;
    }
    if (!HasThesaurus())
        return;
    // The reanimator makes objects by their class IDs, so both classes must be registered before
    // the window is created.
    RegisterClasses();
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    auto* dialog = dynamic_cast<OMThesaurusDialog*>(window.get());
    if (dialog == nullptr)
        throw OBException("The thesaurus is missing from the program's installation", -1);
    // The window changes owners here: the first pointer lets go before the second takes it, so it
    // is deleted only once.
    window.release();
    kept.reset(dialog);
    dialog->Show();
    dialog->Select();
    // Typing goes to the word field.
    LCommander::SwitchTarget(dialog->mWordField);
}

// Throws when the pane is missing or of another class, so the pane members set from it in
// FinishCreateSelf need no null test afterwards.
template <class T>
T& OMThesaurusDialog::RequirePane(PaneIDT id)
{
    auto* pane = dynamic_cast<T*>(FindPaneByID(id));
    if (pane == nullptr)
        throw OBException("The thesaurus lacks one of its panes", -1);
    return *pane;
}

void OMThesaurusDialog::FinishCreateSelf()
{
    OMDialog::FinishCreateSelf();
    mResultsPane = &RequirePane<OMThesaurusTxeTextPP>(kResultsID);
    mWordField = &RequirePane<LEditText>(kWordFieldID);
    mLanguages = &RequirePane<LPopupButton>(kLanguagesID);
    mHistoryPopup = &RequirePane<LPopupButton>(kHistoryID);
    // The results wrap at the pane's width.
    mResults->SetFrame(mResultsPane->LocalFrame());
    mResultsPane->Display(*mResults);
    mResults->SetFontDesc(OBFontDescSize(kResultsDefaultSize), gDocumentRangeSpec, false);
    mResultsPane->SetChoiceHandler([this](const std::string& term, OMThesaurusTxeTextPP::Choice choice) {
        TermChosen(term, choice == OMThesaurusTxeTextPP::Choice::LookUp);
    });
    ShowHistory();
    if (HasThesaurus())
        LookUpSelection();
    // Linked after the first lookup. The language menu is filled later still, so
    // BuildLanguagePopup stops listening while it works; otherwise setting the menu could be taken
    // for the user's choice and start a lookup.
    UReanimator::LinkListenerToBroadcasters(*this, *this, kViewID);
    BuildLanguagePopup();
}

std::string OMThesaurusDialog::GetWord() const
{
    return mWordField->GetDescriptor();
}

void OMThesaurusDialog::SetWord(const std::string& word)
{
    // Cuts by bytes: of a 300-byte selection the field gets the first 255.
    mWordField->SetDescriptor(word.substr(0, kLongestWord));
}

void OMThesaurusDialog::LookUp()
{
    // With the whole field selected, the next word typed takes the old one's place.
    mWordField->SelectAll();
    const std::string word = GetWord();
    // The word is recorded whether or not it has any results. An empty word is left out of the
    // history, yet the results are still rebuilt for it.
    AddToHistory(word);
    OBThesaurusResults::Build(word, *mResults);
    // Puts an empty selection at the start, so a Replace that reads the results finds nothing to
    // insert until a term has been chosen.
    mResults->SetSelection(OBRangeSpec(0), 0);
    mResultsPane->Refresh();
}

void OMThesaurusDialog::LookUpSelection()
{
    OBTxeText* text = FrontText();
    if (text == nullptr)
        return;
    const OBGenericRange<int> word = WordAtSelection(*text);
    // With no word at the selection, the field, the history and the results stay as they were.
    if (word.IsEmpty())
        return;
    SetWord(text->GetText(OBRangeSpec(word), false, true));
    LookUp();
}

void OMThesaurusDialog::Replace()
{
    const bool fromField = LCommander::GetTarget() == mWordField;
    const std::string replacement =
        fromField ? GetWord() : mResults->GetText(gSelectionRangeSpec, false, true);
    // Returns before the close, so the dialog stays open when there is nothing to insert.
    if (replacement.empty())
        return;
    OBTxeText* text = FrontText();
    // The word is found afresh, not remembered from the lookup: if the selection has moved since,
    // the word there now is the one replaced.
    const OBGenericRange<int> word = text != nullptr ? WordAtSelection(*text) : OBGenericRange<int>(0, 0);
    // A locked text, or one another copy of the program holds, keeps its word.
    if (text == nullptr || word.IsEmpty() || text->IsLocked()) {
        // This case still reaches AttemptClose below, so the dialog closes after the beep as well.
        OBUserLiason::Get().Beep(0);
    } else {
        {
            // The inner block ends the undo group before the new selection is set, leaving just
            // the insertion inside it.
            const StUndoGroup group(*text, kThesaurusReplaceGroup);
            text->InsertText(replacement, OBRangeSpec(word), true, true);
        }
        // The new word is left selected: "cheerful" put in at 10 has 8 bytes, so 10 to 18 is
        // selected.
        text->SetSelection(OBRangeSpec(word.mStart, word.mStart + static_cast<int>(replacement.size())), 1);
        OBDisplayMgr::TakeUpSelectionOf(text);
    }
    AttemptClose();
}

void OMThesaurusDialog::TermChosen(const std::string& term, bool lookUp)
{
    // A single click stops after this step: the field changes while the results and the history
    // stay.
    SetWord(term);
    if (lookUp)
        LookUp();
}

void OMThesaurusDialog::AddToHistory(const std::string& word)
{
    if (word.empty())
        return;
    mHistory.Add(word);
    ShowHistory();
}

void OMThesaurusDialog::ShowHistory()
{
    // Filling the menu is not the user's choice.
    const StStopListening quiet(*this);
    mHistoryPopup->DeleteAllMenuItems();
    // The placeholder is never looked up, because ListenToMessage tests the word list again before
    // it takes an item's text.
    if (mHistory.Words().empty())
        mHistoryPopup->AppendMenuItem(OBGetResString({"Additional Strings", kNoneEntry}));
    for (const std::string& word : mHistory.Words())
        mHistoryPopup->AppendMenuItem(word);
    // Zero means no item is chosen, and ListenToMessage ignores it.
    mHistoryPopup->SetValue(0);
}

void OMThesaurusDialog::BuildLanguagePopup()
{
    OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance();
    if (engine == nullptr)
        return;
    const StStopListening quiet(*this);
    mLanguages->DeleteAllMenuItems();
    const std::set<std::string> languages = engine->GetThesaurusLanguages();
    const std::string current = engine->GetThesaurusLanguage();
    // Stays 0, no item, when the engine's current language is not in its list. Otherwise the count
    // just after appending is the item's number: if the second of three matches, the count is 2 at
    // that moment.
    SInt32 chosen = 0;
    for (const std::string& language : languages) {
        mLanguages->AppendMenuItem(language);
        if (language == current)
            chosen = mLanguages->GetMenuItemCount();
    }
    mLanguages->SetValue(chosen);
}

void OMThesaurusDialog::ListenToMessage(MessageT message, void* /*parameter*/)
{
    switch (message) {
    case kReplaceMessage: Replace(); break;
    case msg_Cancel: AttemptClose(); break;
    case kLanguageMessage:
        if (OBSpellCheckEngineImp* engine = OBSpellCheckEngineImp::Instance()) {
            engine->SetThesaurusLanguage(mLanguages->GetMenuItemText(mLanguages->GetValue()));
            // The results shown were built under the previous language, so the word in the field
            // is looked up again.
            LookUp();
        }
        break;
    case kHistoryMessage:
        if (mHistoryPopup->GetValue() != 0 && !mHistory.Words().empty()) {
            // The text must be copied to the field before LookUp, which empties and refills this
            // menu through ShowHistory.
            SetWord(mHistoryPopup->GetMenuItemText(mHistoryPopup->GetValue()));
            LookUp();
        }
        break;
    default: break;
    }
}

bool OMThesaurusDialog::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char character = GetEventCharacter(keyEvent);
    if (character == kReturnCharacter || character == kEnterCharacter) {
        // These two keys stop here and are not passed to the base class.
        LookUp();
        return true;
    }
    return OMDialog::HandleKeyPress(keyEvent);
}

bool OMThesaurusDialog::ObeyCommand(CommandT command, void* parameter)
{
    MenuID menu = 0;
    UInt16 item = 0;
    const bool saving = (command == kCmdSave || command == kCmdSaveAs) && !IsSyntheticCommand(command, menu, item);
    if (saving) {
        // The command counts as handled even with no document window in front, so a plain save
        // never reaches the dialog's own base class.
        if (OMDocumentWindow* window = OMDisplayMgr::GetFrontDocumentWindow())
            window->ObeyCommand(command, parameter);
        return true;
    }
    return OMDialog::ObeyCommand(command, parameter);
}

void OMThesaurusDialog::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                          std::string& name)
{
    if (command == kCmdSave || command == kCmdSaveAs) {
        // Without a document window the caller's values are left unchanged.
        if (OMDocumentWindow* window = OMDisplayMgr::GetFrontDocumentWindow())
            window->FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    OMDialog::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMThesaurusDialog::DoClose()
{
    // Only marks the dialog, since KeptThesaurus still owns it and Replace may be running inside
    // it. The next Command or Discard deletes it, and until then Instance still returns it.
    mClosed = true;
    OMDialog::DoClose();
}
