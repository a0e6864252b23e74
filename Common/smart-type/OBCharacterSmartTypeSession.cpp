/*
 * Completes character cues: it decides whether the caret is in the name or the extension, supplies
 * the list and the typed text for that part, and handles an opening parenthesis, Tab, Right and
 * Return. The cue is parsed afresh for each key or question, since a parsed cue is a copy that
 * goes stale once text is inserted. GuessSpeaker leaves a name in mGuessedName, which stays out of
 * the text until a key inserts it through InsertGuess.
 */
#include "Common/smart-type/OBCharacterSmartTypeSession.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBCharacterElement.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Common/smart-type/OBSmartTypeMgrImp.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"

OBCharacterElement OBCharacterSmartTypeSession::Parse()
{
    return OBCharacterElement(*mText);
}

std::int32_t OBCharacterSmartTypeSession::GetPartIndex()
{
    const OBCharacterElement cue = Parse();
    // An empty cue starts with the name, unless the script lists no characters; then the extension
    // is the part.
    if (cue.IsEmpty())
        return mText->Data().Data().mSmartTypeCharacters.empty() ? OBTextElement::kExtension : OBTextElement::kName;
    return cue.PartAt(Caret());
}

std::vector<std::string> OBCharacterSmartTypeSession::ListFor(std::int32_t part)
{
    const auto kind = part == OBTextElement::kName ? OBSmartTypeLists::kCharacters : OBSmartTypeLists::kExtensions;
    return OBSmartTypeLists::Names(mText->Data().Data(), kind);
}

std::unique_ptr<OBTextElement> OBCharacterSmartTypeSession::NewParser()
{
    return std::make_unique<OBCharacterElement>(*mText);
}

std::string OBCharacterSmartTypeSession::GetPartText()
{
    const OBCharacterElement cue = Parse();
    return cue.PartAt(Caret()) == OBTextElement::kName ? cue.GetName() : cue.GetExtension();
}

bool OBCharacterSmartTypeSession::HandleKeyFirst(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    if (!key.IsCharacterKey() || key.GetCharacter() != '(')
        return false;
    const OBCharacterElement cue = Parse();
    const std::int32_t length = static_cast<std::int32_t>(cue.GetText().size());
    // The extension belongs before the continued mark, if there is one. This offset counts from
    // the paragraph and selections count from the text, hence the added start. The selection stays
    // moved even when false is returned below.
    const std::int32_t caret = cue.HasContinuedMark() ? cue.ContinuedMarkStart() : length;
    const std::int32_t start = ParagraphStart();
    mText->SetSelection(OBRangeSpec(start + caret), 1);
    if (!OBSmartTypeMgr::Prefs().mCharacterOn || !cue.IsAtPartEnd(caret))
        return false;
    OpenExtension(cue);
    return true;
}

void OBCharacterSmartTypeSession::OpenExtension(const OBCharacterElement& cue)
{
    const std::int32_t caret = Caret();
    const bool afterBlank = caret > 0 && (cue.GetText()[static_cast<std::size_t>(caret - 1)] == ' ' ||
                                          cue.GetText()[static_cast<std::size_t>(caret - 1)] == '\t');
    // The cue JOHN with the caret at 4 gets " (", but with a blank before the caret just "(". A
    // cue that has an extension gets no second parenthesis.
    std::string opening;
    if (!afterBlank && !cue.HasExtension())
        opening += ' ';
    if (!cue.HasExtension())
        opening += '(';
    const bool markFollows = cue.HasContinuedMark();
    if (markFollows)
        opening += ' ';
    mManager.InsertTyped(opening);
    if (markFollows) {
        // The blank added last keeps the mark apart; stepping back 1 puts the caret before it,
        // where the extension is typed.
        const std::int32_t end = mText->RangeOf(gSelectionRangeSpec).mStart - 1;
        mText->SetSelection(OBRangeSpec(end), 1);
    }
    // Parsed again after the insertion, as cue still holds the old text.
    mPartIndex = GetPartIndex();
    mPrefix = GetPartText();
    mManager.ShowListForPart(mPrefix);
}

bool OBCharacterSmartTypeSession::InsertGuess()
{
    if (!IsParagraphEmpty() || mGuessedName.empty())
        return false;
    mManager.InsertTyped(mGuessedName);
    mSkipAfterKey = true;
    mGuessedName.clear();
    return true;
}

bool OBCharacterSmartTypeSession::OnTab(const OBKeyEvent&)
{
    if (InsertGuess())
        return true;
    if (IsParagraphEmpty() || !OBSmartTypeMgr::Prefs().mTabToCharacterExtension)
        return false;
    const OBCharacterElement cue = Parse();
    const std::int32_t caret = Caret();
    // Tab acts only right at the name's end: in JOHN followed by two blanks, caret 4 passes and 6
    // does not.
    if (cue.PartAt(caret) != OBTextElement::kName || caret != cue.PartEnd(caret, false) || cue.HasExtension())
        return false;
    mManager.InsertWord(" (");
    mManager.StartCompletion(true);
    return true;
}

bool OBCharacterSmartTypeSession::OnRightArrow(const OBKeyEvent&)
{
    return InsertGuess();
}

bool OBCharacterSmartTypeSession::OnReturn(const OBKeyEvent&)
{
    InsertGuess();
    // False even after a guess went in, so unlike Tab, Return is not reported as taken.
    return false;
}

std::string OBCharacterSmartTypeSession::GetGuess()
{
    return IsParagraphEmpty() ? mGuessedName : std::string();
}

void OBCharacterSmartTypeSession::GuessSpeaker()
{
    // Cleared first so that an early return leaves no guess from an earlier cue.
    mGuessedName.clear();
    if (!OBSmartTypeMgr::Prefs().mGuessCharacters)
        return;
    const std::int32_t caret = mText->RangeOf(gSelectionRangeSpec).mStart;
    std::string name;
    bool crossedAction = false;
    bool crossedHeading = false;
    const std::int32_t previous =
        mText->FindSpeakerOfParagraph(name, OBTextPosition(caret - 1), crossedAction, crossedHeading, true);
    if (previous <= 1 || crossedHeading)
        return;
    // The speaker before the previous one is likely to answer; without one there is no guess.
    const std::int32_t before =
        mText->FindSpeakerOfParagraph(name, OBTextPosition(previous - 1), crossedAction, crossedHeading, true);
    // The second search has replaced the name found by the first: after cues by JOHN and then
    // MARY, the guess is JOHN. Crossing a scene heading rules a guess out, crossing action does
    // not.
    if (before < 0 || crossedHeading || !OBSmartTypeLists::IsKnownCharacter(mText->Data().Data(), name))
        return;
    mGuessedName = name;
    mManager.DrawSuggestion();
}

bool OBCharacterSmartTypeSession::IsAtCompletablePosition()
{
    return Parse().IsAtPartEnd(Caret());
}
