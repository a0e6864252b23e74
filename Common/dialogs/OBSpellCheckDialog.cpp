/*
 * Walks a spelling check through the active pane's text as a range that is used up from the front.
 * Start sets mCheckRange from the selection and creates the spell manager; FindNextProblem
 * searches the range and moves its start to the problem; the actions then move the start past the
 * word and adjust the end when the text's length changes. When the range holds no more problems,
 * AskToContinue decides whether another pass begins. Pane and document notifications begin a new
 * check if the text or selection is no longer the last one found, and drop the check when no
 * document is active.
 */
#include "Common/dialogs/OBSpellCheckDialog.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/graphics/OBWaitCursor.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <algorithm>

namespace {

// Notify tests entry 0 for the selection change, so that name must stay first.
const char* const kObservedNames[] = {"Selection Changed", "Pane Activated", "Active Panel Changed",
                                      "Active Document Changed"};
// The two-button alert's answer for its affirmative button.
constexpr std::int32_t kAlertYes = 2;
// Passed into the alert, whereas kAlertYes is compared with what comes back; that both are 2 means
// nothing.
constexpr std::int32_t kAlertTwoButtons = 2;

void Beep()
{
    OBUserLiason::Get().Beep(0);
}

} // namespace

OBSpellCheckDialog::OBSpellCheckDialog()
{
    for (const char* name : kObservedNames)
        OBNotificationCenter::Instance().AddObserver(this, name, nullptr);
}

// Removes the same names the constructor added, so the notification center is not left with a
// pointer to a destroyed panel.
OBSpellCheckDialog::~OBSpellCheckDialog()
{
    for (const char* name : kObservedNames)
        OBNotificationCenter::Instance().RemoveObserver(this, name);
}

OBTextInterface* OBSpellCheckDialog::GetTarget()
{
    OBTextDisplay* display = OBDisplayMgr::ActiveDisplay();
    return display != nullptr ? display->GetTextInterface() : nullptr;
}

OBSpellCheckedTextPane* OBSpellCheckDialog::TargetPane()
{
    // The cast gives null both without a display and for a display that does not check spelling;
    // Start treats the two alike.
    return dynamic_cast<OBSpellCheckedTextPane*>(OBDisplayMgr::ActiveDisplay());
}

void OBSpellCheckDialog::Notify(const OBNotification& notification)
{
    if (notification.GetName() == kObservedNames[0]) {
        OnSelectionChanged();
        return;
    }
    OBDisplayMgr* displays = OBDisplayMgr::Instance();
    if (displays != nullptr && displays->GetActiveDocument() != nullptr)
        Restart();
    else
        Reset();
}

// Two members carry over from the pass before: mWrapRequested marks this as the pass from the top,
// and mStartPosition, where the earlier pass began, becomes its end. Both must be read before they
// are overwritten below. With a caret in a word that starts at 120 in a text of 500, the first
// pass covers 120 to 500 and the wrapped one 0 to 120.
void OBSpellCheckDialog::Start()
{
    mFinished = false;
    mInWrappedPass = false;
    mCheckingSelection = false;
    mSpellMgr.reset();
    OBTxeText* text = TargetText();
    OBSpellCheckedTextPane* pane = TargetPane();
    if (text == nullptr || pane == nullptr) {
        mStartPosition = -1;
        mWrapRequested = false;
        return;
    }
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    mCheckRange = selection;
    // Recorded so that IsNewTarget does not take the selection the check started from for a new
    // one.
    mLastRange = selection;
    mSpellMgr = std::make_shared<OBTxeTextSpellMgr>(
        text, boost::shared_ptr<OBIgnoreUncapPolicy>(pane->NewIgnoreUncapPolicy()));
    // Both ends are widened to whole words, so a selection that cuts into a word checks all of it.
    // The end is never less than the selection's own.
    if (!selection.IsEmpty()) {
        mCheckRange.mStart = text->RangeOf(OBWordRangeSpec(OBRangeSpec(selection.mStart), OBWordRangeSpec::kAnyCaret)).mStart;
        mCheckRange.mEnd = text->RangeOf(OBWordRangeSpec(OBRangeSpec(selection.mEnd), OBWordRangeSpec::kAnyCaret)).mEnd;
        mCheckRange.mEnd = std::max(mCheckRange.mEnd, selection.mEnd);
        mCheckingSelection = true;
    } else {
        mCheckRange.mStart = text->RangeOf(OBWordRangeSpec(OBRangeSpec(selection.mStart), OBWordRangeSpec::kAnyCaret)).mStart;
        if (mWrapRequested) {
            mInWrappedPass = true;
            mCheckRange.mEnd = mStartPosition;
        } else {
            mCheckRange.mEnd = text->TextLength();
        }
    }
    mStartPosition = mCheckRange.mStart;
    mWrapRequested = false;
    OBSpellCheck::ResetContext(kSpellingContext);
}

OBSpellResult OBSpellCheckDialog::FindNextProblem()
{
    if (auto* script = dynamic_cast<OBSPText*>(TargetText()))
        OBSmartTypeLists::AddWordsToSpelling(*script, OBSmartTypeLists::Speakers(*script));
    // Each turn is one pass, ended by a problem, by Stop or by a missing manager. The manager is
    // tested every time because Start drops it when the pane has gone.
    for (;;) {
        if (!mSpellMgr)
            return OBSpellResult::None();
        {
            // The inner block ends the wait cursor before AskToContinue shows an alert.
            const OBWaitCursor busy;
            const OBSpellResult result = mSpellMgr->FindNextProblem(OBRangeSpec(mCheckRange), kSpellingContext);
            if (result.mKind != kNoProblem) {
                mLastRange = result.mRange;
                // The start moves to the problem, not past it, so the same word can be found again
                // until an action moves the check on.
                mCheckRange.mStart = result.mRange.mStart;
                return result;
            }
        }
        switch (AskToContinue()) {
        case Answer::Stop:
            CollapseSelectionToEnd();
            Start();
            // Set after Start, which clears it.
            mFinished = true;
            return OBSpellResult::None();
        case Answer::ContinueFromTop:
            // The caret goes to the top first because Start takes its beginning from the
            // selection.
            SetTargetSelection({0, 0});
            Start();
            break;
        case Answer::ContinueAfterSelection:
            // Collapses what is selected by now, which may be the last problem word instead of the
            // range first selected.
            CollapseSelectionToEnd();
            Start();
            break;
        }
    }
}

// A selection pass offers to go on with the text after it. A caret pass that began past 0 offers
// to wrap, once; one that began at 0 or has already wrapped has covered the text, so the user only
// gets the notice.
OBSpellCheckDialog::Answer OBSpellCheckDialog::AskToContinue()
{
    if (mCheckingSelection)
        return OBShowAlert(OBOmbrelString(kSelectionDoneMessage), OBOmbrelString(kSelectionDoneExplanation),
                           kAlertTwoButtons, OBDialogTypeCaution) == kAlertYes
                   ? Answer::ContinueAfterSelection
                   : Answer::Stop;
    if (mStartPosition > 0 && !mInWrappedPass) {
        if (OBShowAlert(OBOmbrelString(kWrapMessage), OBOmbrelString(kWrapExplanation), kAlertTwoButtons,
                        OBDialogTypeCaution) != kAlertYes)
            return Answer::Stop;
        // Start reads this flag to end the next pass at mStartPosition, then clears it.
        mWrapRequested = true;
        return Answer::ContinueFromTop;
    }
    OBShowAlert(OBOmbrelString(kCheckCompleteNotice), {}, 0, OBDialogTypeNote);
    mStartPosition = -1;
    return Answer::Stop;
}

void OBSpellCheckDialog::CollapseSelectionToEnd()
{
    const OBGenericRange<int> selection = GetSelectionRange();
    if (!(selection == OBGenericRange<int>::None()))
        SetTargetSelection({selection.mEnd, selection.mEnd});
}

void OBSpellCheckDialog::SetTargetSelection(const OBGenericRange<int>& range)
{
    SetSelection(OBRangeSpec(range));
}

void OBSpellCheckDialog::SetSelection(const OBRangeSpec& spec)
{
    OBTxeFindReplace::SetSelection(spec);
    OBDisplayMgr::TakeUpSelectionOf(TargetText());
}

std::optional<OBGenericRange<int>> OBSpellCheckDialog::ActionRange(bool edits)
{
    OBTxeText* text = TargetText();
    const OBGenericRange<int> selection = GetSelectionRange();
    // The lock is asked about only after the null test, and only for actions that edit. Callers
    // just return on an empty answer, since the beep has already sounded.
    if (text == nullptr || selection.IsEmpty() || (edits && text->IsLocked())) {
        Beep();
        return std::nullopt;
    }
    return selection;
}

void OBSpellCheckDialog::SelectProblem(const OBGenericRange<int>& range)
{
    SetTargetSelection(range);
    ShowMatch();
}

std::string OBSpellCheckDialog::GetSelectedText()
{
    OBTxeText* text = TargetText();
    return text != nullptr ? text->GetText(gSelectionRangeSpec, false, true) : std::string();
}

void OBSpellCheckDialog::Skip()
{
    // Goes by the present selection, not the problem last found, so a selection moved by the user
    // moves the check with it.
    if (const std::optional<OBGenericRange<int>> selection = ActionRange(false))
        mCheckRange.mStart = selection->mEnd;
}

void OBSpellCheckDialog::Ignore()
{
    const std::optional<OBGenericRange<int>> selection = ActionRange(false);
    if (!selection)
        return;
    // The manager gets the range of this one occurrence, while IgnoreAll gives it the word's text.
    // Without a manager the check still moves on.
    if (mSpellMgr)
        mSpellMgr->IgnoreRange(*selection);
    Skip();
}

void OBSpellCheckDialog::IgnoreAll()
{
    if (!ActionRange(false))
        return;
    if (mSpellMgr)
        mSpellMgr->IgnoreAll(GetSelectedText());
    Skip();
}

void OBSpellCheckDialog::Learn()
{
    const std::optional<OBGenericRange<int>> selection = ActionRange(false);
    if (!selection)
        return;
    std::string word = GetSelectedText();
    // Cuts from the last period on, so "etc." is learned as "etc" and "U.S." as "U.S".
    if (const std::size_t period = word.rfind('.'); period != std::string::npos)
        word.erase(period);
    if (mSpellMgr)
        mSpellMgr->LearnWord(word);
    mCheckRange.mStart = selection->mEnd;
}

void OBSpellCheckDialog::Replace(const std::string& replacement)
{
    const std::optional<OBGenericRange<int>> selection = ActionRange(true);
    if (!selection)
        return;
    const int before = TargetText()->TextLength();
    ReplaceCurrent(GetSelectedText(), replacement);
    // The replacement takes the replaced word's style, its spelling mark too, until a check looked at it again.
    const int end = selection->mStart + static_cast<int>(replacement.size());
    TargetText()->SetSpellingMark(OBRangeSpec(selection->mStart, end), false);
    // The change is measured on the text itself. With a check range of 10 to 200, replacing the
    // three letters at 10 by five gives a change of 2 and a range of 15 to 202. The clamp keeps
    // the end between the new start and the text's end.
    const int change = TargetText()->TextLength() - before;
    mCheckRange.mStart = selection->mStart + static_cast<int>(replacement.size());
    mCheckRange.mEnd = std::clamp(mCheckRange.mEnd + change, mCheckRange.mStart, TargetText()->TextLength());
}

void OBSpellCheckDialog::ReplaceAll(const std::string& replacement)
{
    ResetSearch();
    if (!ActionRange(true))
        return;
    const std::string word = GetSelectedText();
    // The occurrences must be counted before the replacing, while they are still in the text. Four
    // whole words before an end of 100, each growing from three letters to five, move it to 108.
    const int change = static_cast<int>(replacement.size()) - static_cast<int>(word.size());
    // Only the replacements before the check's end move it.
    const int endShift = WholeWordsBefore(word, mCheckRange.mEnd) * change;
    OBFindReplace::ReplaceAll(word, replacement, OBMatchCase::Yes, OBWholeWord::Yes);
    const int length = TargetText()->TextLength();
    // Capped at the length so that the clamp's lower bound cannot exceed its upper one.
    mCheckRange.mStart = std::min(GetSelectionRange().mStart, length);
    mCheckRange.mEnd = std::clamp(mCheckRange.mEnd + endShift, mCheckRange.mStart, length);
}

// Counts case-sensitive matches that lie wholly before the end, under the same whole-word rule the
// replacing asks for. In "the other the" with an end of 10, the match at 0 counts, the one inside
// "other" does not, and the one at 10 stops the loop.
int OBSpellCheckDialog::WholeWordsBefore(const std::string& word, int end)
{
    const std::string all = TargetText()->GetText(gDocumentRangeSpec, false, true);
    int count = 0;
    const auto length = static_cast<int>(word.size());
    for (std::size_t at = all.find(word); at != std::string::npos && static_cast<int>(at) + length <= end;
         at = all.find(word, at + 1)) {
        const int start = static_cast<int>(at);
        if (IsAcceptableMatch(OBWholeWord::Yes, {start, start + length}))
            ++count;
    }
    return count;
}

void OBSpellCheckDialog::DeleteRepeatedWord(bool withCharacterBefore)
{
    const std::optional<OBGenericRange<int>> selection = ActionRange(true);
    if (!selection)
        return;
    OBGenericRange<int> deleted = *selection;
    // In "the the" the second word is 4 to 7; taking the space too deletes 3 to 7 and leaves
    // "the". At position 0 there is no character to take.
    if (withCharacterBefore && deleted.mStart > 0)
        --deleted.mStart;
    OBTxeText& text = *TargetText();
    {
        const StUndoGroup group(text, kReplaceUndoKind);
        text.DeleteText(OBRangeSpec(deleted));
    }
    mCheckRange.mStart = deleted.mStart;
    // The end moves back by all that was deleted, the extra character included, but not below the
    // start.
    mCheckRange.mEnd = std::max(mCheckRange.mStart, mCheckRange.mEnd - (deleted.mEnd - deleted.mStart));
}

void OBSpellCheckDialog::Reset()
{
    if (IsAvailable()) {
        SetErrorWord({});
        SetChangeTo({});
        ClearSuggestions();
        EnableLearnButton(false);
        EnableStartButton(false);
        EnableGuessTable(false);
        EnableChangeToField(false);
        EnableExtraControls(false);
    }
    // Dropped even when the controls are unavailable. FindNextProblem then finds nothing, and the
    // next Restart begins a new check.
    mSpellMgr.reset();
}

void OBSpellCheckDialog::Restart()
{
    if (IsAvailable()) {
        EnableStartButton(true);
        EnableChangeToField(true);
        EnableGuessTable(true);
    }
    // A check in progress survives a return to the same text as long as its last problem is still
    // selected.
    if (IsNewTarget()) {
        ShowProblem(kNoProblem, {});
        ClearSuggestions();
        Start();
    }
}

bool OBSpellCheckDialog::IsNewTarget()
{
    OBTxeText* text = TargetText();
    // The null tests come first because the later ones go through the manager.
    return text == nullptr || !mSpellMgr || mSpellMgr->Text() != text || GetSelectionRange() != mLastRange;
}
