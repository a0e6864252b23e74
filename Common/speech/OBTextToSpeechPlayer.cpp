/*
 * Reads a script aloud as a chain of paragraphs. Speak turns a range into offsets and calls
 * SpeakNextParagraph, which passes over skipped elements and hands one paragraph to the engine;
 * the engine's SpeechDone call then fetches the next, until the state is kStopped. mCurrentOffset
 * is where the latest paragraph was taken up and mNextOffset where the following one will be. The
 * skip methods stop the engine, move mCurrentOffset and start a new chain through Speak.
 */
#include "Common/speech/OBTextToSpeechPlayer.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/characters/OBActor.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/speech/OBSpeechListener.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::string kEditingVoices = "Editing Voices";
const std::string kTextPaneDestroyed = "Text Pane Destroyed";
constexpr std::int32_t kStartAgainQuestion = 182;
constexpr std::int32_t kAlertConfirmed = 2;
constexpr std::int16_t kDontDraw = 0;

// Scene headings open with these, read out in full.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kHeadingIntros = {{
    {"EXT.", "Exterior"},
    {"INT.", "Interior"},
}};

std::string SpokenHeading(std::string text)
{
    // Both openings have four characters, so a shorter text cannot hold one.
    if (text.size() <= 3)
        return text;
    // Case is ignored and only the opening is replaced: "int. HOUSE - DAY" becomes "Interior HOUSE
    // - DAY".
    for (const auto& [intro, spoken] : kHeadingIntros)
        if (OBStringUtil::EqualNoCase(text.substr(0, intro.size()), std::string(intro)))
            return text.replace(0, intro.size(), spoken);
    return text;
}

// The result points into the list itself, so it holds only while the list is unchanged; null means
// no match.
template <class T, class Matches> const T* FindFirst(const std::vector<T>& list, Matches matches)
{
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// One paragraph as the script holds it: the range leaves out the paragraph mark, and the text is
// not yet prepared for speaking.
struct OBTextToSpeechPlayer::Paragraph {
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::string text;
    std::string elementName;
    std::int32_t typeCode = 0;
};

OBTextToSpeechPlayer::OBTextToSpeechPlayer()
{
    // Thrown before the observers are added, because a constructor that throws never has its
    // destructor run to remove them.
    if (!OBTextToSpeechEngine::IsAvailable())
        throw OBTextToSpeechException();
    mEngine = &OBTextToSpeechEngine::Instance();
    mDisplay = OBDisplayMgr::ActiveDisplay();
    OBNotificationCenter::Instance().AddObserver(this, kEditingVoices, nullptr);
    OBNotificationCenter::Instance().AddObserver(this, kTextPaneDestroyed, nullptr);
}

OBTextToSpeechPlayer::~OBTextToSpeechPlayer()
{
    Stop();
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

OBSPText* OBTextToSpeechPlayer::Script() const
{
    return mDisplay ? dynamic_cast<OBSPText*>(mDisplay->GetTxeText()) : nullptr;
}

void OBTextToSpeechPlayer::SpeechDone()
{
    // An end reported after Stop must not start another paragraph; this test is what breaks the
    // chain.
    if (mState == kStopped)
        return;
    mState = kSpeaking;
    SpeakNextParagraph();
}

void OBTextToSpeechPlayer::Speak(const OBRangeSpec& range, OBSpeechListener* listener)
{
    mDisplay = OBDisplayMgr::ActiveDisplay();
    OBSPText* script = Script();
    if (!script)
        return;
    const OBGenericRange<int> resolved = script->RangeOf(range);
    mNextOffset = mCurrentOffset = resolved.mStart;
    mRangeEnd = mCurrentEnd = resolved.mEnd;
    // For a caret this is false and reading runs on past mRangeEnd. While the engine is paused,
    // the earlier choice stands.
    if (!mEngine->IsPaused())
        mSelectionOnly = resolved.mStart != resolved.mEnd;
    mListener = listener;
    mSkippedElements = script->Data().Data().mVoicePrefs.GetSkippedElements();
    mState = kSpeaking;
    SpeakNextParagraph();
}

void OBTextToSpeechPlayer::Stop()
{
    if (mState == kSpeaking || mState == kPaused)
        mEngine->Stop();
    mState = kStopped;
}

void OBTextToSpeechPlayer::Pause()
{
    if (mEngine->IsPaused())
        return;
    mEngine->Pause();
    mState = kPaused;
}

void OBTextToSpeechPlayer::Resume()
{
    if (!mEngine->IsPaused())
        return;
    mEngine->Continue();
    mState = kSpeaking;
}

bool OBTextToSpeechPlayer::IsPaused() const { return mEngine->IsPaused(); }

bool OBTextToSpeechPlayer::StartAgainAtTheEnd()
{
    return OBShowAlert(OBStringResource(kStartAgainQuestion).GetString(), {}, 2, OBDialogTypeNote) ==
           kAlertConfirmed;
}

// Takes the whole paragraph around mNextOffset, even when that offset lies in its middle, then
// moves mNextOffset past the mark. For a paragraph from 40 to 60 with its mark at 60, mNextOffset
// goes from 40 to 61.
OBTextToSpeechPlayer::Paragraph OBTextToSpeechPlayer::NextParagraph(OBSPText& script)
{
    Paragraph paragraph;
    const OBRangeSpec at(mNextOffset);
    const OBGenericRange<int> range = script.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, at));
    paragraph.start = range.mStart;
    paragraph.end = range.mEnd;
    paragraph.text = script.GetText(OBRangeSpec(range.mStart, range.mEnd), false, true);
    const OBElement element = script.ElementAt(OBRangeSpec(range.mStart));
    paragraph.elementName = element.GetName();
    paragraph.typeCode = OBElement::GetTypeCode(&element);
    mCurrentOffset = mNextOffset;
    mCurrentEnd = mRangeEnd;
    // Never behind the paragraph read, so a pass always ends.
    mNextOffset = std::max(script.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, at)).mEnd,
                           mCurrentOffset + 1);
    return paragraph;
}

bool OBTextToSpeechPlayer::SpeakNextParagraph()
{
    OBSPText* script = Script();
    if (!script) {
        mState = kStopped;
        return false;
    }
    // This comes before the selection test, so a selection that reaches the end of the text also
    // brings up the question. A yes goes on from the top.
    if (mNextOffset >= script->TextLength()) {
        if (!StartAgainAtTheEnd()) {
            mState = kStopped;
            return false;
        }
        mNextOffset = 0;
    }
    for (;;) {
        const Paragraph paragraph = NextParagraph(*script);
        // Follows NextParagraph because that call sets both values. With a selection from 10 to
        // 50, a paragraph taken up at 45 is still read whole, while one at 50 ends the pass.
        if (mSelectionOnly && mCurrentOffset >= mCurrentEnd) {
            mState = kStopped;
            return false;
        }
        if (ShouldReadElement(paragraph.elementName)) {
            ReadParagraph(*script, paragraph);
            // ReadParagraph leaves kStopped behind when the engine refuses the text, so the state
            // tells whether speech began.
            return mState == kSpeaking;
        }
        // When the remaining paragraphs are all skipped ones, the pass ends here and the listener
        // is told, without the question about starting again.
        if (mNextOffset >= script->TextLength())
            return NothingRead();
    }
}

bool OBTextToSpeechPlayer::NothingRead()
{
    // Left speaking, the player would wait for an end the engine never reports.
    mState = kStopped;
    if (mListener)
        mListener->NothingLeftToRead();
    return false;
}

void OBTextToSpeechPlayer::ReadParagraph(OBSPText& script, const Paragraph& paragraph)
{
    const OBSPTextData::Stored& cast = script.Data().Data();
    std::string speaker;
    // The narrator's actor is the default; dialogue replaces it below.
    std::string actorName = cast.mVoicePrefs.GetNarrator().ActorName();
    if (paragraph.typeCode == OBElement::kDialogue) {
        bool crossedAction = false;
        bool crossedHeading = false;
        script.FindSpeakerOfParagraph(speaker, OBTextPosition(paragraph.start), crossedAction, crossedHeading, true);
        const OBCharacter* character = FindFirst(cast.mSmartTypeCharacters, [&](const OBCharacter& candidate) {
            return OBStringUtil::EqualNoCase(candidate.GetName(), speaker);
        });
        // A speaker missing from the character list gives an empty actor name, not the narrator's.
        // Characters are matched without regard to case, actors by their exact name.
        actorName = character ? character->ActorName() : std::string();
    }
    const OBActor* found =
        FindFirst(cast.mActors, [&](const OBActor& candidate) { return candidate.GetName() == actorName; });
    const OBActor actor = found ? *found : OBActor();

    std::string text = PrepareSpokenText(paragraph.text);
    if (paragraph.typeCode == OBElement::kSceneHeading)
        text = SpokenHeading(std::move(text));
    if (mFollow)
        ShowParagraph(paragraph.start, paragraph.end);
    if (mListener)
        mListener->ParagraphStarted(paragraph.typeCode, OBCharacter(speaker), actor, text);
    // Passing this object makes the engine's end of speech arrive in SpeechDone. A refusal brings
    // no such call, so the pass is ended at once.
    if (!mEngine->Speak(text, actor.GetVoiceSpec(), this))
        NothingRead();
}

void OBTextToSpeechPlayer::SelectQuietly(std::int32_t start, std::int32_t end)
{
    if (!mDisplay)
        return;
    mDisplay->SetSelection(OBRangeSpec(start, end), kDontDraw);
    mDisplay->Refresh();
}

void OBTextToSpeechPlayer::ShowParagraph(std::int32_t start, std::int32_t end)
{
    SelectQuietly(start, end);
    mDisplay->SelectAndReveal(1, gSelectionRangeSpec);
}

bool OBTextToSpeechPlayer::ShouldReadElement(const std::string& name) const
{
    OBSPText* script = Script();
    const OBElement* dialogue = script ? script->Elements().GetDialogue() : nullptr;
    // Dialogue is read even if its name is among the skipped elements.
    if (dialogue && name == dialogue->GetName())
        return true;
    std::string upper = name;
    // The set is searched in capitals, so an entry in any other case would never match. The cast
    // is needed because toupper is undefined for negative char values.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return !mSkippedElements.contains(upper);
}

std::string OBTextToSpeechPlayer::PrepareSpokenText(const std::string& text)
{
    std::string spoken = text;
    for (char& c : spoken) {
        const auto byte = static_cast<unsigned char>(c);
        // These are the curly quotes of Mac Roman, one byte each, so they can be replaced in
        // place.
        if (byte == 0xD2 || byte == 0xD3)
            c = '"';
        else if (byte == 0xD4 || byte == 0xD5)
            c = '\'';
    }
    const std::string_view dots = "...";
    const std::string_view spaced = " ... ";
    // The search resumes behind the inserted text; otherwise it would find the same dots again
    // without end. "Wait...what" becomes "Wait ... what".
    for (std::size_t at = spoken.find(dots); at != std::string::npos; at = spoken.find(dots, at + spaced.size())) {
        spoken.replace(at, dots.size(), spaced);
    }
    return spoken;
}

void OBTextToSpeechPlayer::SkipForward()
{
    Stop();
    OBSPText* script = Script();
    if (!script)
        return;
    // Counts from the paragraph being read, not from mNextOffset, which already lies beyond it and
    // would skip one too many.
    mCurrentOffset =
        script->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(mCurrentOffset))).mEnd;
    mCurrentEnd = mCurrentOffset;
    SelectQuietly(mCurrentOffset, mCurrentOffset);
    // Speak gets a caret here, so unless the engine is paused, a reading that began as a selection
    // now runs on to the end of the text.
    Speak(OBRangeSpec(mCurrentOffset), mListener);
}

void OBTextToSpeechPlayer::SkipBack()
{
    Stop();
    OBSPText* script = Script();
    if (!script)
        return;
    const auto paragraphStart = [&](std::int32_t offset) {
        return script->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset))).mStart;
    };
    const std::int32_t start = paragraphStart(mCurrentOffset);
    // With paragraphs at 0, 20 and 50, an offset of 50 or 60 goes to 20: start is 50, and 49 lies
    // in the paragraph before. In the first paragraph the result is 0.
    mCurrentOffset = start > 0 ? paragraphStart(start - 1) : 0;
    // Each nested call steps back from the new mCurrentOffset. Offset 0 ends the walk even if its
    // element is skipped, and Speak then looks forward from there.
    if (!ShouldReadElement(script->ElementAt(OBRangeSpec(mCurrentOffset)).GetName()) && mCurrentOffset > 0) {
        SelectQuietly(mCurrentOffset, mCurrentEnd);
        SkipBack();
        return;
    }
    mCurrentEnd = mCurrentOffset;
    SelectQuietly(mCurrentOffset, mCurrentOffset);
    Speak(OBRangeSpec(mCurrentOffset), mListener);
}

void OBTextToSpeechPlayer::SpeakDocument()
{
    OBSPText* script = Script();
    if (!script)
        return;
    mNextOffset = 0;
    mRangeEnd = script->TextLength();
    Stop();
    // A non-empty text is passed as a selection, so reading is bounded by the length measured here
    // unless the engine is paused.
    Speak(OBRangeSpec(0, mRangeEnd), mListener);
}

void OBTextToSpeechPlayer::MoveToEnd()
{
    OBSPText* script = Script();
    // Only the offsets move; the next SpeakNextParagraph then finds itself at the end and asks
    // about starting again.
    mNextOffset = mRangeEnd = script ? script->TextLength() : 0;
}

void OBTextToSpeechPlayer::Notify(const OBNotification& notification)
{
    if (notification.GetName() == kEditingVoices)
        Stop();
    if (mDisplay && notification.GetSender() == static_cast<const OBDisplayPane*>(mDisplay)) {
        Stop();
        // With no display, Script() returns null and later calls do nothing. The offsets are
        // cleared too, since they counted in that display's text.
        mDisplay = nullptr;
        mNextOffset = mRangeEnd = mCurrentOffset = mCurrentEnd = 0;
    }
}
