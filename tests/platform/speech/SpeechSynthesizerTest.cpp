/*
 * Tests speech that is synthesized into memory, so the samples can be counted. Speak starts the
 * work and returns; a test then waits for the synthesis to end and collects the finished signal,
 * as a main loop would. Only one synthesizer can exist at a time, so the fixture owns it and the
 * tests act on that one. What was spoken is read back from the last utterance.
 */
#include "platform/speech/SpeechSynthesizer.h"

#include "Core/Common/base/OBException.h"
#include "tests/support/SynthesisEnds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class SpeechSynthesizerTest : public testing::Test {
protected:
    SpeechSynthesizerTest() : mSynthesizer(SpeechOutput::Memory) {}

    // What the idle check of the main loop does, once the words being made are done.
    void RunMainLoop()
    {
        // A failed ASSERT leaves only this helper, not the test, so the end goes uncounted and the
        // test's own check of the count follows.
        ASSERT_TRUE(SynthesisEnds(mSynthesizer));
        // The count adds up over calls, so a second call that leaves it unchanged proves that the
        // end was not signalled again.
        mDone += mSynthesizer.TakeFinished() ? 1 : 0;
    }

    SpeechSynthesizer mSynthesizer;
    int mDone = 0;
};

} // namespace

TEST_F(SpeechSynthesizerTest, ListsVoicesWithEightByteSpecs)
{
    const auto& voices = mSynthesizer.Voices();
    ASSERT_FALSE(voices.empty());
    for (const SpeechVoice& voice : voices) {
        // A spec is four fixed bytes followed by four that tell the voices apart. It must lead
        // back to the name of the voice it came from.
        EXPECT_EQ(voice.spec.size(), 8u);
        EXPECT_EQ(voice.spec.substr(0, 4), "eSpk");
        EXPECT_EQ(mSynthesizer.VoiceName(voice.spec), voice.name);
    }
    // This one has the right length but not the fixed beginning, so it names no voice and gives an
    // empty name.
    EXPECT_EQ(mSynthesizer.VoiceName("appltalk"), "");
    EXPECT_EQ(mSynthesizer.VoiceName(""), "");
}

TEST_F(SpeechSynthesizerTest, SpeaksIntoMemoryAndRaisesItsEndOnce)
{
    const SpeechVoice& voice = mSynthesizer.Voices().front();
    // The voice is set before rate and pitch, because a choice of voice can reset both, as an
    // unknown one does.
    mSynthesizer.SetVoice(voice.spec);
    mSynthesizer.SetRate(330);
    mSynthesizer.SetPitch(40);
    mSynthesizer.Speak("fade in. a quiet room.");
    RunMainLoop();
    EXPECT_EQ(mDone, 1);
    const auto spoken = mSynthesizer.LastUtterance();
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text, "fade in. a quiet room.");
    EXPECT_EQ(spoken->voiceName, voice.name);
    EXPECT_EQ(spoken->rate, 330);
    EXPECT_EQ(spoken->pitch, 40);
    EXPECT_GT(spoken->samples, 1000u);

    RunMainLoop();
    EXPECT_EQ(mDone, 1) << "reported once";
}

TEST_F(SpeechSynthesizerTest, RateOutsideTheSynthesizersRangeIsClampedButKept)
{
    struct Case {
        int asked;
        int spoken;
    };
    // The synthesizer's range is 80 to 450, so 50 is spoken at 80 and 600 at 450, while Rate still
    // returns what was asked. The utterance can be read right after Speak, without waiting for the
    // words.
    for (const Case& c : {Case{50, 80}, Case{190, 190}, Case{600, 450}}) {
        mSynthesizer.SetRate(c.asked);
        mSynthesizer.Speak("ok");
        EXPECT_EQ(mSynthesizer.Rate(), c.asked);
        EXPECT_EQ(mSynthesizer.LastUtterance()->synthesizerRate, c.spoken);
    }
}

TEST_F(SpeechSynthesizerTest, UnknownVoiceSelectsTheDefaultAndResetsRateAndPitch)
{
    mSynthesizer.SetRate(300);
    mSynthesizer.SetPitch(90);
    mSynthesizer.SetVoice("appltalk");
    mSynthesizer.Speak("hello");
    ASSERT_TRUE(SynthesisEnds(mSynthesizer));
    // An empty voice name stands for the default voice, which still produces sound.
    EXPECT_EQ(mSynthesizer.LastUtterance()->voiceName, "");
    EXPECT_EQ(mSynthesizer.Rate(), SpeechSynthesizer::kDefaultRate);
    EXPECT_EQ(mSynthesizer.Pitch(), SpeechSynthesizer::kDefaultPitch);
    EXPECT_GT(mSynthesizer.LastUtterance()->samples, 0u);
}

TEST_F(SpeechSynthesizerTest, StoppedOrReplacedUtterancesReportNoEnd)
{
    mSynthesizer.Speak("first");
    mSynthesizer.Stop();
    RunMainLoop();
    EXPECT_EQ(mDone, 0);

    mSynthesizer.Speak("second");
    // Speaking again replaces the utterance in progress, so two calls give a single end.
    mSynthesizer.Speak("third");
    RunMainLoop();
    EXPECT_EQ(mDone, 1) << "only the last utterance ends";
    EXPECT_EQ(mSynthesizer.LastUtterance()->text, "third");
}

TEST_F(SpeechSynthesizerTest, ALongUtteranceIsMadeOffTheCallersThreadAndStopEndsItAtOnce)
{
    std::string text;
    // This makes 20000 times 37, or 740,000 characters, enough for the synthesis to be still
    // running at the check below. A short text might be finished by then.
    for (int sentence = 0; sentence < 20000; ++sentence)
        text += "the rain keeps falling on the house. ";
    mSynthesizer.Speak(text);
    EXPECT_TRUE(mSynthesizer.IsSynthesizing()) << "Speak returned while the words are being made";
    mSynthesizer.Stop();
    EXPECT_FALSE(mSynthesizer.IsSynthesizing());
    // Stop has discarded the utterance, so there is no end to collect. The short one that follows
    // shows that the synthesizer can still be used.
    RunMainLoop();
    EXPECT_EQ(mDone, 0);

    mSynthesizer.Speak("ok");
    RunMainLoop();
    EXPECT_EQ(mDone, 1);
}

TEST_F(SpeechSynthesizerTest, PauseHoldsTheEndUntilContinue)
{
    mSynthesizer.Speak("a pause");
    mSynthesizer.Pause();
    EXPECT_TRUE(mSynthesizer.IsPaused());
    // The words are made even while paused; only the end is withheld, and it is collected after
    // Continue.
    RunMainLoop();
    EXPECT_EQ(mDone, 0);
    mSynthesizer.Continue();
    EXPECT_FALSE(mSynthesizer.IsPaused());
    RunMainLoop();
    EXPECT_EQ(mDone, 1);
}

TEST_F(SpeechSynthesizerTest, SecondSynthesizerIsRefused)
{
    // The fixture already holds a synthesizer, so the constructor throws.
    EXPECT_THROW(SpeechSynthesizer second(SpeechOutput::Memory), OBTextToSpeechException);
}

// Stands outside the fixture, whose own synthesizer would cause this one to be refused.
TEST(SpeechSynthesizer, MacRomanTextIsSpoken)
{
    SpeechSynthesizer synthesizer(SpeechOutput::Memory);
    synthesizer.Speak("caf\x8E \xD2quoted\xD3");
    ASSERT_TRUE(SynthesisEnds(synthesizer));
    // The text is kept in the Mac OS Roman bytes it was given, here an accented e and curly
    // quotes.
    EXPECT_EQ(synthesizer.LastUtterance()->text, "caf\x8E \xD2quoted\xD3");
    EXPECT_GT(synthesizer.LastUtterance()->samples, 0u);
}

TEST_F(SpeechSynthesizerTest, VariantsOfTheEnglishVoiceGiveGendersAndAges)
{
    const auto& voices = mSynthesizer.Voices();
    // Gives a pointer into the synthesizer's own list, or null if no voice has that name, so
    // callers check before using it.
    const auto named = [&](const std::string& name) {
        const auto found =
            std::find_if(voices.begin(), voices.end(), [&](const SpeechVoice& voice) { return voice.name == name; });
        return found == voices.end() ? nullptr : &*found;
    };
    struct Case {
        const char* name;
        const char* synthesizerVoice;
        int gender;
        int age;
    };
    // Gender is 2 for female and 1 for male; an age of 0 means that the voice states none.
    for (const Case& c : {Case{"female2", "en-us+f2", 2, 0}, Case{"grandma", "en-us+grandma", 2, 90},
                          Case{"male1", "en-us+m1", 1, 70}}) {
        const SpeechVoice* voice = named(c.name);
        ASSERT_NE(voice, nullptr) << c.name;
        EXPECT_EQ(voice->synthesizerVoice, c.synthesizerVoice);
        EXPECT_EQ(voice->gender, c.gender) << c.name;
        EXPECT_EQ(voice->age, c.age) << c.name;
    }
    const SpeechVoice* english = named("English (America)");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->gender, 1) << "language voices are listed male";

    mSynthesizer.SetVoice(named("female2")->spec);
    mSynthesizer.Speak("hello");
    ASSERT_TRUE(SynthesisEnds(mSynthesizer));
    EXPECT_EQ(mSynthesizer.LastUtterance()->voiceName, "female2");
    EXPECT_GT(mSynthesizer.LastUtterance()->samples, 0u);
}
