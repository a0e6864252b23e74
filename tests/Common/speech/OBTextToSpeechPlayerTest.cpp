/*
 * Checks the player that reads a script aloud one paragraph at a time: what it says, in whose
 * voice, and when it stops or asks to begin again. Speak sends the first paragraph to the engine,
 * and each SpeechDone moves on to the next, so four of them after Speak make five utterances. The
 * fake engine records the words and voices, the listener records type, speaker and actor, and the
 * display shows the paragraph being read. An engine has to exist before a player is made.
 */
#include "Common/speech/OBSpeechListener.h"
#include "Common/speech/OBTextToSpeechPlayer.h"

#include "Common/script-text/characters/OBActor.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringResource.h"
#include "tests/Common/FakeSpeechEngine.h"
#include "tests/Common/ScriptParagraphsFixture.h"
#include "tests/Common/TestDisplayMgr.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = OBQuestion::Kind;

// Holds copies, so a test can look at them after the callback's references are gone.
struct Heard {
    std::int32_t type;
    std::string speaker;
    std::string actor;
    std::string text;
};

// Keeps what the player reports in order, so entry i can be compared with utterance i of the
// engine.
struct RecordingListener : OBSpeechListener {
    void ParagraphStarted(std::int32_t type, const OBCharacter& speaker, const OBActor& actor,
                          const std::string& text) override
    {
        heard.push_back({type, speaker.GetName(), actor.GetName(), text});
    }
    // Comes when a pass ends with its remaining paragraphs skipped or unspoken, and not when the
    // player asks whether to start again.
    void NothingLeftToRead() override { ++nothingLeft; }

    std::vector<Heard> heard;
    int nothingLeft = 0;
};

// The voices differ in their numbers as well as their ids, so a mix-up shows in the comparison of
// the whole spec.
const OBVoiceSpec kNarratorVoice("id-n", 3, 1, 0, 2);
const OBVoiceSpec kMaryVoice("id-m", 1, 4, 0, 2);
// The voice of a speaker whose actor is not in the cast, as with Bob below.
const OBVoiceSpec kDefaultVoice("", 2, 2, 0, 2);

// A script shown in the front display, cast with a narrator and Mary, read by an engine that records what it says.
class OBTextToSpeechPlayerTest : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        // Made before the player, whose constructor throws when there is no engine.
        mEngine = std::make_unique<FakeSpeechEngine>(
            std::vector<FakeVoice>{{"id-n", "Narrator voice", 1, 40}, {"id-m", "Mary voice", 2, 30}});
        // mStarts[i] is the offset where paragraph i begins, from 0 for the heading to 5 for
        // "Hi.". The tests name their ranges by it.
        mStarts = Fill({{OBElement::kSceneHeading, "EXT. ROAD - DAY"},
                        {OBElement::kAction, "Wait...what"},
                        {OBElement::kCharacter, "MARY (CONT'D)"},
                        {OBElement::kDialogue, "Hello there."},
                        {OBElement::kCharacter, "BOB"},
                        {OBElement::kDialogue, "Hi."}});
        auto& cast = Text().Data().Data();
        // The actor is called "Mary's" and the character "Mary", so a test can tell which of the
        // two names was passed on.
        cast.mActors = {OBActor("Narrator", kNarratorVoice), OBActor("Mary's", kMaryVoice)};
        OBCharacter narrator(OBVoicePrefs::kNarratorName);
        narrator.SetActorName("Narrator");
        cast.mVoicePrefs.SetNarrator(narrator);
        // Has to be found from the cue "MARY (CONT'D)", so neither the capitals nor the mark may
        // count in the search.
        OBCharacter mary("Mary");
        mary.SetActorName("Mary's");
        OBCharacter bob("Bob");
        // No actor of this name is in the cast, which makes Bob the case without a voice of his
        // own.
        bob.SetActorName("Nobody");
        cast.mSmartTypeCharacters = {mary, bob};
        mDisplay = std::make_unique<TestTextDisplay>(Text());
        mDisplays->mDisplay = mDisplay.get();
        mPlayer = std::make_unique<OBTextToSpeechPlayer>();
    }
    void TearDown() override
    {
        // The player goes first, while its display and engine are still there, and the display
        // manager goes before the base takes down the text.
        mPlayer.reset();
        mDisplay.reset();
        mEngine.reset();
        mDisplays.reset();
        ScriptParagraphsFixture::TearDown();
    }

    const std::vector<FakeUtterance>& Spoken() { return mEngine->Imp().mSpoken; }
    std::vector<std::string> SpokenTexts()
    {
        std::vector<std::string> texts;
        for (const FakeUtterance& utterance : Spoken())
            texts.push_back(utterance.text);
        return texts;
    }
    // What the engine's idle check does once the paragraph has been spoken.
    void Done(int times = 1)
    {
        // A player that has stopped ignores this, so further calls after the end of a pass add no
        // utterance.
        for (int i = 0; i < times; ++i)
            mPlayer->SpeechDone();
    }
    std::int32_t Length() { return Text().TextLength(); }

    // Its destructor may throw, which a fixture's may not.
    std::unique_ptr<TestDisplayMgr> mDisplays = std::make_unique<TestDisplayMgr>();
    ScriptedResponder mResponder;
    std::unique_ptr<FakeSpeechEngine> mEngine;
    std::unique_ptr<TestTextDisplay> mDisplay;
    std::unique_ptr<OBTextToSpeechPlayer> mPlayer;
    std::vector<std::int32_t> mStarts;
    RecordingListener mListener;
};

} // namespace

// A caret in mid-paragraph starts at that paragraph's beginning, and reading runs on to the end of
// the script. Only then does the player ask: OK begins again at the heading, Cancel stops it.
TEST_F(OBTextToSpeechPlayerTest, ACaretReadsItsWholeParagraphOnToTheEndThenAsksToStartAgain)
{
    mPlayer->Speak(OBRangeSpec(mStarts[1] + 3), &mListener);
    Done(4);
    EXPECT_EQ(SpokenTexts(), (std::vector<std::string>{"wait ... what", "mary (cont'd)", "hello there.", "bob", "hi."}));
    EXPECT_EQ(mPlayer->GetCurrentOffset(), mStarts[5]);
    EXPECT_EQ(mDisplay->GetSelectionPair(), (OBGenericRange<int>{mStarts[5], Length()})) << "follows the reading";

    // The answer is queued beforehand, because the question is asked inside the SpeechDone call
    // that follows.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    Done();
    EXPECT_EQ(mResponder.LastAsked().mMessage, OBStringResource(182).GetString());
    EXPECT_EQ(Spoken().back().text, "exterior road - day");
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kSpeaking);

    mPlayer->MoveToEnd();
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    Done();
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kStopped);
    // Five utterances from the first pass and the heading once more; the cancelled question adds
    // none.
    EXPECT_EQ(Spoken().size(), 6u);
}

// Actions and cues go to the narrator with no speaker named, dialogue to the character of the cue
// above it. Bob's missing actor does not silence him: he is read in the default voice with an
// empty actor.
TEST_F(OBTextToSpeechPlayerTest, EachParagraphTakesTheNarratorOrTheSpeakingCharactersActor)
{
    mPlayer->Speak(OBRangeSpec(mStarts[1]), &mListener);
    Done(4);
    ASSERT_EQ(Spoken().size(), 5u);
    struct Expected {
        std::int32_t type;
        const char* speaker;
        const char* actor;
        OBVoiceSpec voice;
    };
    const std::vector<Expected> expected = {{OBElement::kAction, "", "Narrator", kNarratorVoice},
                                            {OBElement::kCharacter, "", "Narrator", kNarratorVoice},
                                            {OBElement::kDialogue, "MARY", "Mary's", kMaryVoice},
                                            {OBElement::kCharacter, "", "Narrator", kNarratorVoice},
                                            {OBElement::kDialogue, "BOB", "", kDefaultVoice}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mListener.heard[i].type, expected[i].type) << i;
        EXPECT_EQ(mListener.heard[i].speaker, expected[i].speaker) << i;
        EXPECT_EQ(mListener.heard[i].actor, expected[i].actor) << i;
        EXPECT_EQ(Spoken()[i].spec, expected[i].voice) << i;
        // The player passes itself as the callback, which is how the end of an utterance gets back
        // to SpeechDone.
        EXPECT_EQ(Spoken()[i].callback, mPlayer.get());
    }
}

// A selection is widened to whole paragraphs at both ends. One that stops short of the script's
// end finishes silently; one that reaches it leads to the question.
TEST_F(OBTextToSpeechPlayerTest, ASelectionReadsItsParagraphsAndStopsUnlessItReachesTheEnd)
{
    mPlayer->Speak(OBRangeSpec(mStarts[1] + 2, mStarts[3] + 3), nullptr);
    Done(2);
    EXPECT_EQ(SpokenTexts(), (std::vector<std::string>{"wait ... what", "mary (cont'd)", "hello there."}));
    Done();
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kStopped) << "no question asked";
    EXPECT_EQ(Spoken().size(), 3u);

    mPlayer->Speak(OBRangeSpec(mStarts[4] + 1, Length()), nullptr);
    Done();
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    // After "bob" and "hi." this asks and starts over at the heading. The count is 3 from the
    // first selection, 2 here and 6 for the whole script, 11 in all.
    Done();
    Done(5);
    EXPECT_EQ(SpokenTexts().back(), "hi.");
    EXPECT_EQ(Spoken().size(), 11u) << "from 0 to the end of the selection";
}

// Dialogue is read even when it is listed as skipped. Names match in any case, and an element not
// listed is read.
TEST_F(OBTextToSpeechPlayerTest, SkippedElementsAreNotReadButDialogueAlwaysIs)
{
    Text().Data().Data().mVoicePrefs.SetSkippedElements({"ACTION", "CHARACTER", "DIALOGUE"});
    mPlayer->SpeakDocument();
    Done(2);
    EXPECT_EQ(SpokenTexts(), (std::vector<std::string>{"exterior road - day", "hello there.", "hi."}));
    EXPECT_TRUE(mPlayer->ShouldReadElement("Dialogue"));
    EXPECT_FALSE(mPlayer->ShouldReadElement("action"));
    EXPECT_TRUE(mPlayer->ShouldReadElement("Transition"));
}

// Two ends are compared. When the last paragraph can be read, the question comes and the listener
// hears nothing; when all that is left is skipped, no question is asked, the listener is told once
// and the player stops.
TEST_F(OBTextToSpeechPlayerTest, APassEndingInSkippedParagraphsOrUnspokenStopsAndTellsTheListener)
{
    Text().Data().Data().mVoicePrefs.SetSkippedElements({"CHARACTER"});
    mPlayer->Speak(OBRangeSpec(mStarts[4]), &mListener);
    EXPECT_EQ(Spoken().back().text, "hi.");
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    // The first call asks and reads the heading, the next three read the action and both
    // dialogues, passing over the two cues. The pass ends on "hi." again.
    Done(4);
    EXPECT_EQ(SpokenTexts().back(), "hi.");
    EXPECT_EQ(mListener.nothingLeft, 0);

    // With the last line now an action, both paragraphs from mStarts[4] on are skipped and the
    // pass has nothing to say.
    SetType(mStarts[5], OBElement::kAction);
    Text().Data().Data().mVoicePrefs.SetSkippedElements({"CHARACTER", "ACTION"});
    mPlayer->Speak(OBRangeSpec(mStarts[4]), &mListener);
    EXPECT_EQ(mListener.nothingLeft, 1);
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kStopped);
}

// The listener hears of the first paragraph before the engine turns it down, hence one entry and
// no utterance. The player does not try the next paragraph, which would fail as well.
TEST_F(OBTextToSpeechPlayerTest, AParagraphTheEngineCannotSpeakEndsThePass)
{
    // The player is dropped before its engine, and the new one is made only once the new engine
    // exists.
    mPlayer.reset();
    mEngine.reset();
    mEngine = std::make_unique<FakeSpeechEngine>(std::vector<FakeVoice>{});
    mPlayer = std::make_unique<OBTextToSpeechPlayer>();
    mPlayer->Speak(OBRangeSpec(0), &mListener);
    EXPECT_TRUE(Spoken().empty());
    EXPECT_EQ(mListener.heard.size(), 1u);
    EXPECT_EQ(mListener.nothingLeft, 1);
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kStopped);
}

// Each skip speaks its target at once, without waiting for SpeechDone. Back from the first
// paragraph says that paragraph again and does not stop.
TEST_F(OBTextToSpeechPlayerTest, SkippingMovesAParagraphAndBackRestartsTheFirst)
{
    mPlayer->Speak(OBRangeSpec(0), nullptr);
    mPlayer->SkipBack();
    EXPECT_EQ(mPlayer->GetCurrentOffset(), 0);
    EXPECT_EQ(Spoken().back().text, "exterior road - day");

    mPlayer->SkipForward();
    EXPECT_EQ(mPlayer->GetCurrentOffset(), mStarts[1]);
    EXPECT_EQ(Spoken().back().text, "wait ... what");
    mPlayer->SkipBack();
    EXPECT_EQ(mPlayer->GetCurrentOffset(), 0);
    EXPECT_EQ(Spoken().back().text, "exterior road - day");

    Text().Data().Data().mVoicePrefs.SetSkippedElements({"CHARACTER"});
    mPlayer->Speak(OBRangeSpec(mStarts[5]), nullptr);
    mPlayer->SkipBack();
    // Going back from paragraph 5, the skipped cue at 4 is no target, so the player lands on the
    // dialogue at 3.
    EXPECT_EQ(mPlayer->GetCurrentOffset(), mStarts[3]) << "the cue between is passed over";
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kSpeaking);
}

// The speech panel holds the keys meanwhile: a caret left to the text alone would be taken back by the display.
TEST_F(OBTextToSpeechPlayerTest, SkippingForwardWithoutFollowingLeavesTheDisplayItsCaretAtTheNextParagraph)
{
    mDisplay->mTarget = false;
    mPlayer->SetFollow(false);
    mPlayer->Speak(OBRangeSpec(0), nullptr);
    mPlayer->SkipForward();
    // Both ends are equal: not following, a skip leaves a caret at the paragraph instead of
    // selecting it.
    EXPECT_EQ(mDisplay->GetSelectionPair(), (OBGenericRange<int>{mStarts[1], mStarts[1]}));
}

// A stop can come from outside, by a notification or by the display going away. After either,
// SpeechDone and the skip keys must not start the reading again.
TEST_F(OBTextToSpeechPlayerTest, PauseResumeAndTheNotificationsThatStopIt)
{
    mPlayer->Speak(OBRangeSpec(0), nullptr);
    mPlayer->Pause();
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kPaused);
    EXPECT_TRUE(mPlayer->IsPaused());
    mPlayer->Resume();
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kSpeaking);

    // Taken after Pause and Resume, so that only the stop caused by the notification is counted.
    const int stops = mEngine->Imp().mStops;
    OBNotificationCenter::Instance().Post("Editing Voices", nullptr);
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kStopped);
    EXPECT_EQ(mEngine->Imp().mStops, stops + 1);
    Done();
    EXPECT_EQ(Spoken().size(), 1u) << "a stopped player reads no further";

    mPlayer->Speak(OBRangeSpec(mStarts[2]), nullptr);
    // The manager lets go of the display before it is destroyed, so nobody can be handed a dead
    // one.
    mDisplays->mDisplay = nullptr;
    mDisplay.reset();
    EXPECT_EQ(mPlayer->GetState(), OBTextToSpeechPlayer::kStopped);
    // With no display left the place is forgotten and the offset falls back to 0.
    EXPECT_EQ(mPlayer->GetCurrentOffset(), 0);
    Done();
    mPlayer->SkipForward();
    EXPECT_EQ(Spoken().size(), 2u);
}

// In a heading only the leading abbreviation with its dot is spoken in full: "INT./EXT." becomes
// "interior/ext." and a bare "INT" stays. No space is added, hence "exteriorroad". Three dots get
// a space on either side, so of four the last is left over, as in "a ... .b". The bytes D2 to D5
// turn into straight quotes, the first two double and the others single.
TEST_F(OBTextToSpeechPlayerTest, SpokenTextIsPreparedSoThatItSoundsRight)
{
    struct Case {
        std::int32_t type;
        const char* text;
        const char* spoken;
    };
    for (const Case& c : {Case{OBElement::kSceneHeading, "EXT. ROAD - DAY", "exterior road - day"},
                          Case{OBElement::kSceneHeading, "ext.road", "exteriorroad"},
                          Case{OBElement::kSceneHeading, "INT./EXT. HOUSE", "interior/ext. house"},
                          Case{OBElement::kSceneHeading, "INT", "int"},
                          Case{OBElement::kAction, "EXT. not a heading", "ext. not a heading"},
                          Case{OBElement::kAction, "Wait...what", "wait ... what"},
                          Case{OBElement::kAction, "a....b", "a ... .b"},
                          Case{OBElement::kAction, "\xD2Hi,\xD3 she\xD5s \xD4out\xD5", "\"hi,\" she's 'out'"}}) {
        // Replaces the whole text of the previous case, after which the first paragraph is given
        // this case's type.
        Text().InsertText(c.text, OBRangeSpec(0, Length()), false, false);
        SetType(0, c.type);
        mPlayer->Speak(OBRangeSpec(0, Length()), nullptr);
        EXPECT_EQ(Spoken().back().text, c.spoken) << c.text;
    }
    // Called directly, the function keeps the capitals, so the lower case heard above is applied
    // elsewhere in the player.
    EXPECT_EQ(OBTextToSpeechPlayer::PrepareSpokenText("Wait...WHAT"), "Wait ... WHAT");
}

// The constructor itself throws, so a player that exists was made with an engine present.
TEST(OBTextToSpeechPlayer, NoPlayerWithoutAnEngine)
{
    EXPECT_THROW(OBTextToSpeechPlayer player, OBTextToSpeechException);
}
