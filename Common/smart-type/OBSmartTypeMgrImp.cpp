/*
 * Runs smart type as keys arrive in the script text. HandleTextKey sees a key before the text
 * applies it and returns true when the key is used up; AfterTextKey sees it afterwards and starts,
 * continues or ends a completion from the caret and text left behind. Both work through mSession,
 * the session of the element at the selection, whose mState tells idling, completing and choosing
 * an element apart. The sessions share one window and one suggestion, which is merely drawn over
 * the view until EndSession accepts it and inserts it. SelectSession has to run before the methods
 * that use mSession without a null check.
 */
#include "Common/smart-type/OBSmartTypeMgrImp.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-pane/OBTextKeyEvent.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSceneHeading.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/smart-type/OBCharacterSmartTypeSession.h"
#include "Common/smart-type/OBDefaultSmartTypeSession.h"
#include "Common/smart-type/OBSceneHeadingSmartTypeSession.h"
#include "Common/smart-type/OBTransitionSmartTypeSession.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

namespace {

constexpr std::uint32_t kSmartTypeAllCapitals = 0x8000;
constexpr std::int32_t kSmartTypeTypingGroup = 1;
constexpr std::int32_t kSmartTypeElementGroup = 1008;
constexpr int kWindowGapBelowLine = 5;

// The values index mSessions, one slot for each kind of session.
enum SessionSlot : std::size_t { kDefaultSlot, kSceneHeadingSlot, kCharacterSlot, kTransitionSlot };

bool IsSpaceKey(const OBKey& key)
{
    return key.IsCharacterKey() && key.GetCharacter() == ' ';
}

bool IsCommandOrFunctionKey(const OBKeyEvent& event)
{
    return event.IsCommandDown() || event.GetKey().IsFunctionKey();
}

bool HasNoCharacters(OBSPText& text)
{
    // The closing return is left out, so a paragraph that holds nothing else counts as empty.
    return text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart).IsEmpty();
}

std::string UpperCase(std::string text)
{
    OBStringUtil::ToUpper(text);
    return text;
}

} // namespace

OBSmartTypeMgrImp::OBSmartTypeMgrImp(std::unique_ptr<OBSmartTypeWindow> window) : mWindow(std::move(window)) {}

OBSmartTypeMgrImp::~OBSmartTypeMgrImp() = default;

// Sessions.

OBSmartTypeSession& OBSmartTypeMgrImp::SessionFor(std::int32_t elementType)
{
    // Element types without a slot of their own share the default session. A session is made on
    // first use and stays in its slot, so pointers to it, such as mSession, remain valid after a
    // switch to another element.
    SessionSlot slot = kDefaultSlot;
    if (elementType == OBElement::kCharacter)
        slot = kCharacterSlot;
    else if (elementType == OBElement::kSceneHeading)
        slot = kSceneHeadingSlot;
    else if (elementType == OBElement::kTransition)
        slot = kTransitionSlot;
    std::unique_ptr<OBSmartTypeSession>& session = mSessions[slot];
    if (!session) {
        switch (slot) {
        case kCharacterSlot:
            session = std::make_unique<OBCharacterSmartTypeSession>(*this);
            break;
        case kSceneHeadingSlot:
            session = std::make_unique<OBSceneHeadingSmartTypeSession>(*this);
            break;
        case kTransitionSlot:
            session = std::make_unique<OBTransitionSmartTypeSession>(*this);
            break;
        default:
            session = std::make_unique<OBDefaultSmartTypeSession>(*this);
            break;
        }
    }
    return *session;
}

void OBSmartTypeMgrImp::SelectSession(OBSPText& text, std::int32_t elementType)
{
    OBSmartTypeSession& session = SessionFor(elementType);
    // The window and the suggestion show the state of the session being left, so they go before
    // mSession changes. Attach runs even when the session stays the same, because the text may be
    // another one.
    if (&session != mSession) {
        HideWindow();
        EraseSuggestion();
        mSession = &session;
    }
    mSession->Attach(text);
}

std::int32_t OBSmartTypeMgrImp::GetState() const
{
    return mSession != nullptr ? mSession->mState : 0;
}

void OBSmartTypeMgrImp::AfterElementChange(OBSPText& text)
{
    SelectSession(text, text.ElementTypeAt(gSelectionRangeSpec));
    // A speaker is guessed for an empty paragraph alone; a cue that already has text keeps it.
    if (HasNoCharacters(text) && text.CharacterSmartTypeEnabled())
        mSession->GuessSpeaker();
}

void OBSmartTypeMgrImp::MouseDown(OBSPText& text, std::int32_t elementType)
{
    // A suggestion left drawn where the writer no longer types would read as text.
    if (GetState() == OBSmartTypeSession::kCompleting)
        EndSession(false);
    SelectSession(text, elementType);
}

// Keys.

bool OBSmartTypeMgrImp::HandleKey(OBTextKeyEvent& event)
{
    return HandleTextKey(event, event.GetText());
}

bool OBSmartTypeMgrImp::HandleTextKey(const OBKeyEvent& event, OBSPText& text)
{
    if (text.IsLocked())
        return false;
    // These keys still reach the text, but a pending completion is accepted first, so that a
    // command works on the finished word, and an open chooser is closed.
    if (IsCommandOrFunctionKey(event)) {
        if (GetState() == OBSmartTypeSession::kCompleting)
            EndSession(true);
        else if (GetState() == OBSmartTypeSession::kChoosingElement)
            Dismiss();
        return false;
    }
    SelectSession(text, text.ElementTypeAt(gSelectionRangeSpec));
    // The flag lasts for one key. A handler that has fully dealt with the key sets it again, which
    // keeps AfterTextKey from acting on the same key.
    mSession->mSkipAfterKey = false;
    const bool consumed = HandleSessionKey(event);
    if (GetState() == OBSmartTypeSession::kCompleting) {
        // After a consumed key the caret is already where it belongs; otherwise the text has yet
        // to apply the key. From caret 12, a typed letter should leave 13 and Delete 11.
        // AfterTextKey ends the completion when it finds the caret elsewhere.
        const std::int32_t start = text.RangeOf(gSelectionRangeSpec).mStart;
        const bool deleting = event.GetKey().GetKeyID() == OBKey::kDelete;
        mExpectedCaret = consumed ? start : start + (deleting ? -1 : 1);
    }
    return consumed;
}

bool OBSmartTypeMgrImp::HandleSessionKey(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // The window accepts the item it chose.
    if (mWindow->HandleCommandKey(event)) {
        mSession->mSkipAfterKey = true;
        DrawSuggestion();
        return true;
    }
    // The session comes before the handling of spaces and states, so an element can give a key its
    // own meaning.
    if (mSession->HandleKeyFirst(event))
        return true;
    if (IsSpaceKey(key))
        return HandleSpace();
    switch (mSession->mState) {
    case OBSmartTypeSession::kCompleting:
        return HandleCompletingKey(event);
    case OBSmartTypeSession::kChoosingElement:
        return HandleChoosingKey(event);
    default:
        return HandleIdleSessionKey(event);
    }
}

bool OBSmartTypeMgrImp::HandleSpace()
{
    // In an empty paragraph a space asks for the list instead of being typed. StartCompletion does
    // not test an empty paragraph for something to add, so the state becomes completing even when
    // there are no candidates.
    if (!HasNoCharacters(*mSession->GetText()) || !IsOnForElementAtSelection() ||
        !mSession->IsAtCompletablePosition())
        return false;
    StartCompletion(false);
    mSession->mSkipAfterKey = true;
    return true;
}

bool OBSmartTypeMgrImp::HandleCompletingKey(const OBKeyEvent& event)
{
    switch (event.GetKey().GetKeyID()) {
    case OBKey::kUpArrow:
    case OBKey::kDownArrow:
    case OBKey::kRightArrow:
        EndSession(true);
        return true;
    case OBKey::kLeftArrow:
        EndSession(false);
        return false;
    case OBKey::kEnter: {
        // The setting and the text are read before EndSession clears the session. Learning waits
        // until after it, so that the completed paragraph is learnt and not the half-typed one.
        // The key then goes on to the text.
        const bool learn = IsOnForElementAtSelection();
        OBSPText& text = *mSession->GetText();
        EndSession(true);
        if (learn)
            LearnParagraphAtSelection(text);
        return false;
    }
    case OBKey::kDelete:
        // With no characters left in the paragraph the completion is given up. Otherwise the text
        // deletes a character and ContinueCompletion matches the shorter part again.
        if (mSession->IsParagraphEmpty())
            Cancel();
        return false;
    case OBKey::kTab:
        return HandleCompletingTab();
    case OBKey::kEsc:
        Cancel();
        return true;
    default:
        return HandleRepeatedFirstLetter(event);
    }
}

bool OBSmartTypeMgrImp::HandleCompletingTab()
{
    // The rest and the part are read first, because they depend on the session that EndSession
    // clears. The Tab is used up when it completed a name, an extension, an intro or a location;
    // with nothing left to add, or in another part, it goes on.
    const std::string rest = GetCompletionRemainder();
    const std::int32_t part = mSession->mPartIndex;
    const bool consumes = !rest.empty() && (part == OBTextElement::kName || part == OBTextElement::kExtension ||
                                            part == OBTextElement::kIntro || part == OBTextElement::kLocation);
    OBSPText& text = *mSession->GetText();
    const bool learn = IsOnForElementAtSelection();
    EndSession(true);
    if (learn)
        LearnParagraphAtSelection(text);
    return consumes;
}

bool OBSmartTypeMgrImp::HandleRepeatedFirstLetter(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // Typing the only letter of a part again steps through the candidates: after K, a second K is
    // swallowed and raises mCycleIndex, which ContinueCompletion turns into a row. Once the part
    // has two characters, the key is ordinary typing.
    if (!key.IsCharacterKey() || mSession->GetPartText().size() != 1)
        return false;
    const std::string typed(1, static_cast<char>(key.GetCharacter()));
    if (!OBStringUtil::EqualNoCase(typed, std::string(1, mSession->mFirstLetter)))
        return false;
    ++mSession->mCycleIndex;
    return true;
}

bool OBSmartTypeMgrImp::HandleChoosingKey(const OBKeyEvent& event)
{
    const std::int32_t key = event.GetKey().GetKeyID();
    if (key == OBKey::kEnter) {
        AcceptSelection();
        return true;
    }
    // Any key but Return closes the chooser. Delete does nothing more, while the others still
    // reach the text, where the flag keeps AfterTextKey from offering a completion for them.
    Dismiss();
    mSession->mSkipAfterKey = true;
    return key == OBKey::kDelete;
}

bool OBSmartTypeMgrImp::HandleIdleKey(OBTextKeyEvent& event)
{
    SelectSession(event.GetText(), event.GetText().ElementTypeAt(gSelectionRangeSpec));
    return HandleIdleSessionKey(event);
}

bool OBSmartTypeMgrImp::HandleIdleSessionKey(const OBKeyEvent& event)
{
    switch (event.GetKey().GetKeyID()) {
    case OBKey::kRightArrow:
        return IsOnForElementAtSelection() && mSession->OnRightArrow(event);
    case OBKey::kEnter: {
        if (event.IsOptionDown())
            return false;
        bool chooser = false;
        // Return in an empty paragraph opens the chooser unless OnReturn reports that the session
        // used it. Only the chooser consumes the key; in the other cases the text still receives
        // it.
        if (!mSession->OnReturn(event) && mSession->IsParagraphEmpty()) {
            OpenElementChooser();
            chooser = true;
        }
        if (IsOnForElementAtSelection())
            LearnParagraphAtSelection(*mSession->GetText());
        return chooser;
    }
    case OBKey::kDelete:
        // Here, as with a forward delete at the end of a paragraph, the key takes away a paragraph
        // break and not a character, so no completion should start from it.
        if (mSession->IsParagraphEmpty())
            mSession->mSkipAfterKey = true;
        return false;
    case OBKey::kForwardDelete:
        if (mSession->IsCaretAtParagraphEnd())
            mSession->mSkipAfterKey = true;
        return false;
    case OBKey::kTab:
        // Learning precedes OnTab, which can change the paragraph, for instance by inserting a
        // separator through ShowListForPart.
        LearnParagraphAtSelection(*mSession->GetText());
        return mSession->OnTab(event);
    default:
        return false;
    }
}

bool OBSmartTypeMgrImp::HandleWindowKey(const OBKeyEvent& event)
{
    if (GetState() == OBSmartTypeSession::kCompleting && event.GetKey().GetKeyID() == OBKey::kLeftArrow) {
        EndSession(false);
        return false;
    }
    if (!mWindow->HandleKey(event))
        return true;
    // While the window is visible its selected row supplies the suggested rest, so a move within
    // the window must redraw it.
    DrawSuggestion();
    return true;
}

void OBSmartTypeMgrImp::AfterTextKey(const OBKeyEvent& event, OBSPText& text)
{
    // HandleTextKey returns early for the same keys and for a locked text, before it selects a
    // session, so mSession may be null or belong to another place.
    if (IsCommandOrFunctionKey(event) || mSession == nullptr || text.IsLocked())
        return;
    if (!mSession->mSkipAfterKey) {
        SelectSession(text, text.ElementTypeAt(gSelectionRangeSpec));
        if (mSession->mState == OBSmartTypeSession::kCompleting) {
            if (text.RangeOf(gSelectionRangeSpec).mStart == mExpectedCaret)
                ContinueCompletion(event);
            else
                EndSession(false);
        } else if (IsOnForElementAtSelection()) {
            OfferAfterKey(event);
        }
        if (mSession->mState == OBSmartTypeSession::kCompleting) {
            // HandleRepeatedFirstLetter and ContinueCompletion compare the next key with this
            // letter.
            const std::string part = mSession->GetPartText();
            if (part.size() == 1)
                mSession->mFirstLetter = part[0];
        } else {
            // A guessed speaker goes once the cue has text.
            DrawSuggestion();
        }
    }
    if (mSession->GetText() != nullptr)
        mSession->mLastCaret = text.RangeOf(gSelectionRangeSpec).mStart;
}

void OBSmartTypeMgrImp::OfferAfterKey(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    const std::int32_t id = key.GetKeyID();
    // Typing or deleting completes the part at the caret. A Tab moves on to the next part instead,
    // and the emptied prefix lists all its names.
    if (key.IsCharacterKey() || id == OBKey::kDelete || id == OBKey::kForwardDelete) {
        if (mSession->IsAtCompletablePosition())
            StartCompletion(false);
    } else if (id == OBKey::kTab && !mSession->IsParagraphEmpty() && Prefs().mTabToCharacterExtension) {
        mSession->mPrefix.clear();
        OfferCompletion();
    }
}

// Completing.

std::string OBSmartTypeMgrImp::FirstMatch(const std::vector<std::string>& names, const std::string& prefix) const
{
    // The order of the list decides between several matches, and an empty result means there is
    // none.
    for (const std::string& name : names) {
        if (OBSmartTypeLists::MatchesPrefix(name, prefix))
            return name;
    }
    return {};
}

void OBSmartTypeMgrImp::ShowCandidates(const std::vector<std::string>& names, const std::string& prefix)
{
    mWindow->SetItems(OBSmartTypeLists::Candidates(names, prefix, IsElementAllCapitals(), Prefs().mAlphabetize));
    mWindow->SelectFirst();
}

void OBSmartTypeMgrImp::StartCompletion(bool force)
{
    OBSmartTypeSession& session = *mSession;
    session.mPartIndex = session.GetPartIndex();
    const std::string part = session.GetPartText();
    session.mPrefix = part;
    const std::vector<std::string> names = session.ListFor(session.mPartIndex);
    const std::string match = UpperCase(FirstMatch(names, part));
    ShowCandidates(names, part);
    // There is nothing to add when no name matches, or when the part already equals the match and
    // no second row is on offer. KIT against KITCHEN goes on; KITCHEN as the sole row stops here,
    // with the state unchanged and the window not shown. An empty paragraph or force passes
    // regardless.
    const bool nothingToAdd = match.empty() || (match == part && mWindow->GetItems().size() <= 1);
    if (!session.IsParagraphEmpty() && !force && nothingToAdd)
        return;
    // The state does not depend on the window: with the window turned off, the first match is
    // still drawn as a suggestion.
    session.mState = OBSmartTypeSession::kCompleting;
    if (Prefs().mUseSmartTypeWindow && !mWindow->GetItems().empty())
        ShowWindow(kCandidatesTitle);
    DrawSuggestion();
}

void OBSmartTypeMgrImp::ContinueCompletion(const OBKeyEvent& event)
{
    OBSmartTypeSession& session = *mSession;
    const std::string part = session.GetPartText();
    const std::vector<std::string> names = session.CurrentList();
    // Emptying the paragraph does not end the completion here, but the row count at the end still
    // can.
    if (FirstMatch(names, part).empty() && !session.IsParagraphEmpty()) {
        EndSession(false);
        return;
    }
    ShowCandidates(names, part);
    const OBKey key = event.GetKey();
    const auto rows = static_cast<std::int32_t>(mWindow->GetItems().size());
    const std::string typed(1, static_cast<char>(key.GetCharacter()));
    if (mWindow->IsVisible() && key.IsCharacterKey() &&
        OBStringUtil::EqualNoCase(typed, std::string(1, session.mFirstLetter))) {
        // HandleRepeatedFirstLetter raises the index without a limit. With three rows, an index of
        // 3 goes back to row 0.
        if (session.mCycleIndex >= rows)
            session.mCycleIndex = 0;
        mWindow->Select(session.mCycleIndex);
    }
    if (rows > 0)
        DrawSuggestion();
    else
        EndSession(false);
}

bool OBSmartTypeMgrImp::OfferCompletion()
{
    // The next part can be offered only where the current one ends. The caller sets mPrefix
    // beforehand, and the result tells whether a list was offered.
    if (!IsOnForElementAtSelection() || !mSession->NewParser()->IsAtPartEnd(mSession->Caret()))
        return false;
    return ShowListForPart(mSession->mPrefix);
}

bool OBSmartTypeMgrImp::ShowListForPart(const std::string& prefix)
{
    OBSmartTypeSession& session = *mSession;
    OBSPText& text = *session.GetText();
    const std::int32_t caret = session.Caret();
    // StartCompletion works on the part at the caret; this works on the one that follows it.
    session.mPartIndex = session.NewParser()->NextPart(caret);
    ShowCandidates(session.ListFor(session.mPartIndex), prefix);
    if (mWindow->GetItems().empty())
        return false;
    if (Prefs().mUseSmartTypeWindow)
        ShowWindow(kCandidatesTitle);
    session.mState = OBSmartTypeSession::kCompleting;
    if (text.ElementTypeAt(gSelectionRangeSpec) == OBElement::kSceneHeading) {
        // The next part has to start behind the separator, so whatever is still missing of it at
        // the caret is inserted now. This happens after the check for rows, so a heading with
        // nothing to offer gets no separator.
        const OBSPTextData::Stored& lists = text.Data().Data();
        const std::string rest =
            OBSceneHeading(text).SeparatorRestAt(caret, lists.mSceneIntroSeparator, lists.mTimeOfDaySeparator);
        if (!rest.empty())
            InsertTyped(rest);
    }
    // Without the flag AfterTextKey would pass this key to ContinueCompletion, as if it had been
    // typed into the new part.
    session.mSkipAfterKey = true;
    DrawSuggestion();
    return true;
}

std::string OBSmartTypeMgrImp::GetCompletionRemainder()
{
    if (mSession == nullptr || mSession->mState != OBSmartTypeSession::kCompleting)
        return {};
    // A visible window gives the row the writer selected, a hidden one the first match. Cutting by
    // length leaves CHEN of KITCHEN after KIT, so the letters already typed stay as they are. A
    // candidate no longer than the part leaves nothing.
    const std::string candidate =
        mWindow->IsVisible() ? mWindow->GetSelected().GetName() : FirstMatch(mSession->CurrentList(), mSession->GetPartText());
    const std::size_t typed = mSession->GetPartText().size();
    return candidate.size() > typed ? candidate.substr(typed) : std::string();
}

void OBSmartTypeMgrImp::EndSession(bool accept)
{
    if (mSession == nullptr)
        return;
    if (accept && mSession->mState == OBSmartTypeSession::kCompleting && mSession->GetText() != nullptr) {
        // The rest is worked out while the window is still visible and the part unchanged, since
        // both determine it. The selection then moves to the end of the part, where the rest
        // belongs, and a separator follows only if something was completed.
        std::string rest = GetCompletionRemainder();
        OBSPText& text = *mSession->GetText();
        text.SetSelection(OBRangeSpec(mSession->PartEndOffset(mSession->KeepsTrailingBlanks())), 1);
        if (!rest.empty()) {
            mSession->AppendSeparator(rest);
            InsertTyped(rest);
        }
    }
    HideWindow();
    EraseSuggestion();
    mSession->Clear();
}

void OBSmartTypeMgrImp::Dismiss()
{
    HideWindow();
    // The session is not cleared and nothing is inserted; just the state returns to idle.
    if (mSession != nullptr)
        mSession->mState = OBSmartTypeSession::kIdle;
}

void OBSmartTypeMgrImp::Cancel()
{
    if (GetState() == OBSmartTypeSession::kChoosingElement) {
        Dismiss();
        return;
    }
    if (GetState() != OBSmartTypeSession::kCompleting)
        return;
    EraseSuggestion();
    HideWindow();
    mSession->mState = OBSmartTypeSession::kIdle;
    // Otherwise the Delete that cancelled in an empty paragraph would have AfterTextKey offer a
    // completion again at once.
    mSession->mSkipAfterKey = true;
}

void OBSmartTypeMgrImp::Reset()
{
    HideWindow();
    EraseSuggestion();
    if (mSession != nullptr)
        mSession->Clear();
}

void OBSmartTypeMgrImp::AcceptSelection()
{
    if (GetState() == OBSmartTypeSession::kCompleting)
        EndSession(true);
    else if (GetState() == OBSmartTypeSession::kChoosingElement)
        ApplyChosenElement();
}

// Insertion.

void OBSmartTypeMgrImp::InsertTyped(const std::string& inserted)
{
    OBSPText& text = *mSession->GetText();
    // The group lives until the method ends and so encloses the insertion.
    const StUndoGroup group(text, kSmartTypeTypingGroup);
    text.InsertAtSelection(inserted);
}

void OBSmartTypeMgrImp::InsertWord(const std::string& word)
{
    OBSPText& text = *mSession->GetText();
    // The whole paragraph is compared with the word, and only the rest that RestAfterOverlap
    // returns is inserted at the selection.
    const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart);
    const std::string before = text.GetText(OBRangeSpec(paragraph.mStart, paragraph.mEnd), false, false);
    InsertTyped(OBSmartTypeLists::RestAfterOverlap(before, word));
}

void OBSmartTypeMgrImp::LearnParagraphAtSelection(OBSPText& text)
{
    const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart);
    LearnParagraph(text.GetText(OBRangeSpec(paragraph.mStart, paragraph.mEnd), false, false), text,
                   text.ElementTypeAt(gSelectionRangeSpec));
}

// The element chooser.

void OBSmartTypeMgrImp::OpenElementChooser()
{
    OBSPText& text = *mSession->GetText();
    std::vector<OBSmartTypeListItem> rows;
    std::string taken;
    // Each row gets the first letter of its name that no earlier row has taken. If Shot comes
    // first it gets S, and Scene after it gets C. A name without a free letter keeps key 0.
    for (const OBElement& element : text.Elements().GetElements()) {
        const std::string name = element.GetDisplayName();
        char key = 0;
        for (const char character : name) {
            const char upper = UpperCase(std::string(1, character))[0];
            // A blank would be typed as a space, never as a choice.
            if (character == ' ' || character == '\t' || taken.find(upper) != std::string::npos)
                continue;
            key = upper;
            taken += upper;
            break;
        }
        rows.emplace_back(name, key);
    }
    mSession->mState = OBSmartTypeSession::kChoosingElement;
    mWindow->SetItems(rows);
    // The chooser opens on the element the paragraph already has.
    const OBElement* current = text.FindElementAt(gSelectionRangeSpec);
    mWindow->SelectByName(current != nullptr ? current->GetDisplayName() : std::string());
    if (Prefs().mUseSmartTypeWindow)
        ShowWindow(kChooserTitle);
}

void OBSmartTypeMgrImp::ApplyChosenElement()
{
    OBSPText& text = *mSession->GetText();
    const std::string chosen = mWindow->GetSelected().GetName();
    const OBElement* current = text.FindElementAt(gSelectionRangeSpec);
    // Choosing the element already in place changes nothing, so it leaves no undo step; the
    // chooser closes either way.
    if (!chosen.empty() && (current == nullptr || current->GetDisplayName() != chosen)) {
        for (const OBElement& element : text.Elements().GetElements()) {
            if (element.GetDisplayName() != chosen)
                continue;
            // The element is copied and the loop left after SetElement, so nothing here relies on
            // a reference into the list once the text has changed.
            const OBElement applied = element;
            const StUndoGroup group(text, kSmartTypeElementGroup);
            text.SetElement(applied, gSelectionRangeSpec, false);
            break;
        }
    }
    Dismiss();
}

// The window and the suggestion.

void OBSmartTypeMgrImp::ShowWindow(std::int32_t titleNumber)
{
    mWindow->Show(OBStringResource(titleNumber).GetString(), GetWindowPosition());
}

OBGenericPoint<int> OBSmartTypeMgrImp::GetWindowPosition()
{
    // The remembered place serves when automatic placing is off or there is no text to measure.
    // Otherwise the window goes below the line where the paragraph starts: a line ending at 200
    // puts it at 205, before the change to global coordinates.
    const OBGenericRect<int>& remembered = Prefs().mWindowRect;
    if (!Prefs().mAutoPositionWindow || mSession == nullptr || mSession->GetText() == nullptr)
        return OBGenericPoint<int>(remembered.Left(), remembered.Top());
    OBSPText& text = *mSession->GetText();
    const OBGenericRect<int> line = text.PositionRect(true, true, mSession->ParagraphStart());
    return text.LocalToGlobal(OBGenericPoint<int>(line.Left(), line.Bottom() + kWindowGapBelowLine));
}

void OBSmartTypeMgrImp::HideWindow()
{
    mWindow->Hide();
}

void OBSmartTypeMgrImp::DrawSuggestion()
{
    if (mSession == nullptr || mSession->GetText() == nullptr)
        return;
    Suggestion suggestion;
    suggestion.text = mSession->GetText();
    // A completion is drawn behind the part, past its trailing blanks if the session keeps them,
    // which is where EndSession will insert it. In other states the guessed speaker is drawn at
    // the caret. An empty rest takes the old suggestion off the view.
    if (mSession->mState == OBSmartTypeSession::kCompleting) {
        suggestion.rest = GetCompletionRemainder();
        suggestion.offset = mSession->PartEndOffset(mSession->KeepsTrailingBlanks());
    } else {
        suggestion.rest = mSession->GetGuess();
        suggestion.offset = suggestion.text->RangeOf(gSelectionRangeSpec).mStart;
    }
    SetSuggestion(suggestion);
}

void OBSmartTypeMgrImp::EraseSuggestion()
{
    SetSuggestion(Suggestion());
}

void OBSmartTypeMgrImp::SetSuggestion(Suggestion suggestion)
{
    // Called after many keys, so an unchanged suggestion must not cause a repaint.
    const bool same = suggestion.text == mSuggestion.text && suggestion.offset == mSuggestion.offset &&
                      suggestion.rest == mSuggestion.rest;
    if (same)
        return;
    // The text that shows the old suggestion is noted before the overwrite, so that its view is
    // repainted without it. When old and new share a text, that one repaint serves both.
    OBSPText* shownIn = mSuggestion.rest.empty() ? nullptr : mSuggestion.text;
    mSuggestion = std::move(suggestion);
    if (shownIn != nullptr)
        shownIn->InvalidateView();
    if (!mSuggestion.rest.empty() && mSuggestion.text != shownIn)
        mSuggestion.text->InvalidateView();
}

void OBSmartTypeMgrImp::DrawSuggestion(OBSPText& text, OBGraphics& graphics)
{
    if (mSuggestion.text != &text || mSuggestion.rest.empty())
        return;
    // The suggestion takes the font in use at its offset, with the colour from the preferences.
    // Subtracting the descent from the bottom of the caret puts it on the baseline of the typed
    // text.
    const OBGenericRect<int> caret = text.PositionRect(true, false, mSuggestion.offset);
    OBFontDesc font = text.GetFontDesc(OBRangeSpec(mSuggestion.offset));
    font.SetTextColor(Prefs().mColor);
    const OBFontMetrics metrics = graphics.GetFontMetrics(font);
    graphics.DrawString(mSuggestion.rest, OBGenericPoint<int>(caret.Left(), caret.Bottom() - metrics.mDescent), font);
}

void OBSmartTypeMgrImp::TextDeleted(OBSPText& text)
{
    // The suggestion is reset directly, because SetSuggestion would call InvalidateView on the
    // text that is going away.
    if (mSuggestion.text == &text)
        mSuggestion = Suggestion();
    if (mSession != nullptr && mSession->GetText() == &text)
        HideWindow();
    // Sessions other than the current one keep the text they were last attached to, so all slots
    // are searched for it.
    for (const std::unique_ptr<OBSmartTypeSession>& session : mSessions) {
        if (session && session->GetText() == &text)
            session->Clear();
    }
}

// Questions.

std::string OBSmartTypeMgrImp::GetPartTitle(OBSPText& text, std::int32_t elementType)
{
    if (elementType != OBElement::kCharacter && elementType != OBElement::kSceneHeading)
        return {};
    OBSmartTypeSession& session = SessionFor(elementType);
    // The session is attached without SelectSession, so asking for a title changes neither
    // mSession nor the window.
    session.Attach(text);
    const std::int32_t part = session.GetPartIndex();
    // The titles lie in sequence from kPartTitles, so a part outside this range, such as kNoPart,
    // would pick an unrelated string.
    if (part < OBTextElement::kName || part > OBTextElement::kTimeOfDay)
        return {};
    return OBStringResource(kPartTitles + part).GetString();
}

bool OBSmartTypeMgrImp::IsOnForElementAtSelection()
{
    return mSession->GetText()->SmartTypeEnabled(ElementTypeAtSelection());
}

std::int32_t OBSmartTypeMgrImp::ElementTypeAtSelection()
{
    return mSession->GetText()->ElementTypeAt(gSelectionRangeSpec);
}

bool OBSmartTypeMgrImp::IsElementAllCapitals()
{
    const OBElement* element = mSession->GetText()->FindElementAt(gSelectionRangeSpec);
    return element != nullptr && (element->GetFontSpec().GetStyle() & kSmartTypeAllCapitals) != 0;
}
