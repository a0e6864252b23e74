/*
 * Keeps the continued mark on character cues in step with the cue before: the mark belongs where
 * the same speaker goes on with no heading between, voice-over cues excepted. ProcessPending runs
 * over the visible range and leaves the cue at the caret alone; ProcessWholeText covers the
 * document and fixes that cue afterwards. Both use ProcessRange, which walks the cues in order and
 * hands each one's text on to the next, and FixCueAt, which compares the mark present with the
 * mark wanted. mAutomatic holds the setting last seen and gates the walk, while mWholeTextDone
 * lets an unchanged text skip a second full pass.
 */
#include "Common/script-text/pagination/OBAutoContinuedsProcessor.h"

#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/revisions/StSuspendRevisionMarking.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeContentStamp.h"

#include <algorithm>
#include <utility>

namespace {

// Undo actions of the text.
constexpr std::int32_t kRemoveMarkAction = 11;
constexpr std::int32_t kAddMarkAction = 16;

// One byte each, like the straight quotes they stand in for, so converting in either direction
// keeps a string's length and offsets.
constexpr unsigned char kOpenSingle = 0xD4;
constexpr unsigned char kCloseSingle = 0xD5;
constexpr unsigned char kOpenDouble = 0xD2;
constexpr unsigned char kCloseDouble = 0xD3;

std::string StraightQuotes(std::string text)
{
    for (char& character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code == kOpenSingle || code == kCloseSingle)
            character = '\'';
        else if (code == kOpenDouble || code == kCloseDouble)
            character = '"';
    }
    return text;
}

std::string TypographicQuotes(std::string text)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character != '\'' && character != '"')
            continue;
        // Only the text's start, a blank, a tab or a return makes a quote an opening one. The
        // apostrophe in "(CONT'D)" follows a T and so becomes the closing 0xD5.
        const bool opening = index == 0 || text[index - 1] == ' ' || text[index - 1] == '\t' || text[index - 1] == '\r';
        const unsigned char code = character == '\'' ? (opening ? kOpenSingle : kCloseSingle)
                                                     : (opening ? kOpenDouble : kCloseDouble);
        text[index] = static_cast<char>(code);
    }
    return text;
}

bool IsVoiceOverCue(const std::string& cue)
{
    return OBStringUtil::EqualNoCase(OBCharacterExtension(cue), "(v.o.)");
}

// Only a to z count; an accented letter does not make the text lower case.
bool HasLowerCase(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char character) { return character >= 'a' && character <= 'z'; });
}

} // namespace

OBAutoContinuedsProcessor::OBAutoContinuedsProcessor(OBScript& script)
    : OBTextProcessor(script.GetText(), Registration::Registered), mScript(script),
      mAutomatic(script.GetMoreContinued().GetAutomaticCharacterContinueds() != 0)
{
    SetVisibleOnly(false);
    if (auto* factory = OBPeriodicActionFactory::Instance())
        SetInvoker(factory->CreateIdleTimerMs(*this, kIdlePeriodMs));
}

OBSPText& OBAutoContinuedsProcessor::Text() const
{
    return *mScript.GetText();
}

void OBAutoContinuedsProcessor::ProcessPending(int)
{
    if (!IsEnabled() || !OBTextProcessorRegistry::Instance().IsEnabled())
        return;
    const bool automatic = mScript.GetMoreContinued().GetAutomaticCharacterContinueds() != 0;
    // A change of the setting concerns cues outside the visible range too, so the whole document
    // is queued. Switching it off removes no marks here: ProcessRange then returns at once.
    if (automatic != mAutomatic) {
        mAutomatic = automatic;
        Queue(DocumentRange(), Urgency::Pending);
    }
    // Dropped after the pass: a skipped cue is simply looked at again later.
    std::vector<OBGenericRange<int>> skipped{CueRange(SelectionRange().mStart)};
    ProcessRange(VisibleRange(), skipped);
}

void OBAutoContinuedsProcessor::ProcessWholeText()
{
    // Refreshed here because ProcessRange tests it, and the idle pass may not have run since the
    // setting changed.
    mAutomatic = mScript.GetMoreContinued().GetAutomaticCharacterContinueds() != 0;
    if (mWholeTextDone == CurrentWholeTextState())
        return;
    std::vector<OBGenericRange<int>> atCaret;
    ProcessRange(DocumentRange(), atCaret);
    // Later fixes in the walk lie beyond a skipped cue, so its stored start still holds. No
    // previous cue is passed, and FixCue searches back for it.
    for (const OBGenericRange<int>& cue : atCaret)
        FixCue(cue.mStart);
    // Taken after the pass's own changes, which a second pass would leave as they are.
    mWholeTextDone = CurrentWholeTextState();
}

// Notes whether the last full pass still stands before a caller changes the text for a while. The
// destructor does not compare contents: it takes the new state as done, so the caller must have
// put the text back by then.
OBAutoContinuedsProcessor::StTextPutBack::StTextPutBack(OBAutoContinuedsProcessor& processor)
    : mProcessor(processor), mPassStands(processor.mWholeTextDone == processor.CurrentWholeTextState())
{
}

OBAutoContinuedsProcessor::StTextPutBack::~StTextPutBack()
{
    if (mPassStands)
        mProcessor.mWholeTextDone = mProcessor.CurrentWholeTextState();
}

// A difference in the text's stamp, the setting or the mark's wording calls for a new full pass.
OBAutoContinuedsProcessor::WholeTextState OBAutoContinuedsProcessor::CurrentWholeTextState() const
{
    const OBMoreContinued& settings = mScript.GetMoreContinued();
    return WholeTextState{OBTxeContentStamp(Text()), settings.GetAutomaticCharacterContinueds() != 0,
                          settings.ContinuedMarkText()};
}

void OBAutoContinuedsProcessor::ProcessRange(const OBGenericRange<int>& visible,
                                             std::vector<OBGenericRange<int>>& skipped)
{
    if (!mAutomatic)
        return;
    OBGenericRange<int> range = ExtendRange(visible);
    const std::int32_t caret = SelectionRange().mStart;
    // Each cue after the first takes the one before from the walk rather than searching back for it.
    std::optional<PreviousCue> previous;
    bool crossedHeading = false;
    bool first = true;
    for (std::int32_t position = range.mStart;;) {
        const std::int32_t cue =
            mScript.FindNextParagraphOfType(OBElement::kCharacter, OBTextPosition(position), &crossedHeading);
        // The first cue found is handled even beyond the range, so a change in a range without
        // cues still reaches the cue that follows it.
        if (cue < 0 || (!first && cue >= range.mEnd))
            return;
        first = false;
        // Whether a heading lies between two cues is known only once the second is found, so the
        // flag is filled in here.
        if (previous)
            previous->crossedHeading = crossedHeading;
        const OBGenericRange<int> cueText = CueRange(cue);
        std::string shown;
        // Both ends count, so a caret right after the last letter still protects a cue being
        // typed.
        if (caret >= cueText.mStart && caret <= cueText.mEnd) {
            skipped.push_back(cueText);
            shown = Text().GetText(OBRangeSpec(cueText), false, false);
        } else {
            // A mark added or removed moves the rest of the range with it.
            const std::int32_t length = DocumentRange().mEnd;
            shown = FixCueAt(cue, cueText, previous ? &*previous : nullptr);
            // Adding " (CONT'D)", 9 characters, moves an end of 500 to 509; without this the last
            // cues of the range could be missed.
            range.mEnd += DocumentRange().mEnd - length;
        }
        // A cue at the text's start is left to the search back, which has a way of its own with the first paragraph.
        if (cue > 0)
            previous = PreviousCue{std::move(shown), false};
        else
            previous.reset();
        // Cleared so that the next search reports only headings after this cue.
        crossedHeading = false;
        const std::int32_t next = Text().GetParagraphRange(cue).mEnd;
        range.mEnd = std::min(range.mEnd, DocumentRange().mEnd);
        // A paragraph end that does not move past the cue would make the loop endless.
        if (next <= cue || next >= range.mEnd)
            return;
        position = next;
    }
}

void OBAutoContinuedsProcessor::FixCue(std::int32_t offset, const PreviousCue* previous)
{
    FixCueAt(offset, CueRange(offset), previous);
}

// Gives back the cue's text as it stands afterwards, which the walk uses as the previous cue for
// the next one. The range is fetched anew at the end because the fix changes its length.
std::string OBAutoContinuedsProcessor::FixCueAt(std::int32_t offset, const OBGenericRange<int>& cueText,
                                                const PreviousCue* previous)
{
    const std::string cue = Text().GetText(OBRangeSpec(cueText), false, false);
    const bool has = HasContinuedMark(cue);
    if (has == ShouldHaveContinued(offset, cue, previous))
        return cue;
    if (has) {
        const StUndoGroup group(Text(), kRemoveMarkAction);
        RemoveContinuedMark(offset);
    } else {
        const StUndoGroup group(Text(), kAddMarkAction);
        AddContinuedMark(offset);
    }
    return Text().GetText(OBRangeSpec(CueRange(offset)), false, false);
}

OBGenericRange<int> OBAutoContinuedsProcessor::ExtendRange(const OBGenericRange<int>& range) const
{
    OBGenericRange<int> whole{Text().GetParagraphRange(range.mStart).mStart, Text().GetParagraphRange(range.mEnd).mEnd};
    // The cue starting right where the range ends is taken in, since whether it needs a mark
    // depends on what precedes it.
    if (mAutomatic && whole.mEnd < DocumentRange().mEnd &&
        mScript.GetElementTypeOfParagraph(OBTextPosition(whole.mEnd)) == OBElement::kCharacter)
        whole.mEnd = Text().GetParagraphRange(whole.mEnd).mEnd;
    return whole;
}

OBGenericRange<int> OBAutoContinuedsProcessor::CueRange(std::int32_t offset) const
{
    return Text().GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
}

// The mark may stand anywhere in the cue, with straight or typographic quotes, but its letter case
// must match. An empty mark text counts as present, so FixCueAt never adds one.
bool OBAutoContinuedsProcessor::HasContinuedMark(const std::string& cue) const
{
    const std::string mark = StraightQuotes(mScript.GetMoreContinued().ContinuedMarkText());
    return StraightQuotes(cue).find(mark) != std::string::npos;
}

bool OBAutoContinuedsProcessor::ShouldHaveContinued(std::int32_t offset, const std::string& cue,
                                                    const PreviousCue* previous) const
{
    // Besides excluding voice-over, this keeps offset - 1 below from going negative.
    if (IsVoiceOverCue(cue) || offset == 0)
        return false;
    PreviousCue searched;
    if (!previous) {
        bool crossedAction = false;
        // Action between the two cues is reported but does not matter; only a crossed heading
        // breaks the continuation.
        if (mScript.FindSpeakerOfParagraph(searched.text, OBTextPosition(offset - 1), crossedAction,
                                           searched.crossedHeading, false) < 0)
            return false;
        previous = &searched;
    }
    if (IsVoiceOverCue(previous->text) || previous->crossedHeading)
        return false;
    // Extensions are stripped from both sides, so a mark already on either cue does not make the
    // names differ.
    return OBStringUtil::EqualNoCase(OBStripCharacterExtension(previous->text), OBStripCharacterExtension(cue));
}

void OBAutoContinuedsProcessor::AddContinuedMark(std::int32_t offset)
{
    const std::int32_t end = CueRange(offset).mEnd;
    const std::string mark = mScript.GetMoreContinued().ContinuedMarkText();
    const StSuspendRevisionMarking suspend(mScript);
    // The first test keeps an empty cue from looking at the character before it. "ANNA" gets "
    // (CONT'D)", while "ANNA " gets the mark without a second blank.
    const bool endsWithBlank = end > offset && Text().CharAt(end - 1) == ' ';
    std::string inserted = endsWithBlank ? mark : " " + mark;
    if (OBAppPrefs::Instance().mSmartQuotes)
        inserted = TypographicQuotes(inserted);
    Text().InsertText(inserted, OBRangeSpec(end), true, false);
    PostChanged();
    if (!HasLowerCase(mark))
        return;
    // A mark typed in lower case keeps its case in an all-capitals cue, while typing at the cue's end stays in
    // capitals.
    const auto insertedEnd = end + static_cast<std::int32_t>(inserted.size());
    Text().SetFontDesc(OBFontDescStyleMask(OBFontStyle::AllCaps), OBRangeSpec(end, insertedEnd), true);
    // A parenthesis looks the same in capitals, so it can carry the style for text typed after it
    // without altering the mark.
    if (mark.back() == ')')
        Text().SetFontDesc(OBFontDescAddStyle(OBFontStyle::AllCaps), OBRangeSpec(insertedEnd - 1, insertedEnd), true);
}

void OBAutoContinuedsProcessor::RemoveContinuedMark(std::int32_t offset)
{
    const OBGenericRange<int> cueRange = CueRange(offset);
    const std::string cue = StraightQuotes(Text().GetText(OBRangeSpec(cueRange), false, false));
    const std::string mark = StraightQuotes(mScript.GetMoreContinued().ContinuedMarkText());
    // An empty mark would be found at 0, so it is treated as absent.
    const std::size_t at = mark.empty() ? std::string::npos : cue.find(mark);
    if (at == std::string::npos)
        return;
    const StSuspendRevisionMarking suspend(mScript);
    // The mark and the blank before it; what follows the mark, such as "(O.S.)", stays.
    const auto markStart = cueRange.mStart + static_cast<std::int32_t>(at);
    // For "ANNA (CONT'D) (O.S.)" starting at 200, the mark is found at 5 and 204 to 213 is
    // deleted, leaving "ANNA (O.S.)".
    const std::int32_t start = at > 0 && cue[at - 1] == ' ' ? markStart - 1 : markStart;
    Text().DeleteText(OBRangeSpec(start, markStart + static_cast<std::int32_t>(mark.size())));
    PostChanged();
}

void OBAutoContinuedsProcessor::RemoveAllContinuedMarks()
{
    // One step for the writer to take back, however many cues it touches.
    const StUndoGroup group(Text(), kRemoveMarkAction);
    const StSuspendRevisionMarking suspend(mScript);
    // The document's end is read anew each round, because every removal shortens the text.
    for (std::int32_t position = 0; position < DocumentRange().mEnd;) {
        const std::int32_t cue = mScript.FindNextParagraphOfType(OBElement::kCharacter, OBTextPosition(position));
        if (cue < 0)
            return;
        RemoveContinuedMark(cue);
        // Taken after the removal, so it already allows for the shorter cue.
        const std::int32_t next = Text().GetParagraphRange(cue).mEnd;
        if (next <= cue)
            return;
        position = next;
    }
}

void OBAutoContinuedsProcessor::PostChanged() const
{
    const OBTextInterface* sender = &Text();
    OBNotificationCenter::Instance().Post(kCharacterContinuedChanged, sender);
}
