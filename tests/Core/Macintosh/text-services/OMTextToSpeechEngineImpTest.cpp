/*
 * Runs the speech engine over a synthesiser that speaks into memory, so that the text, voice, rate
 * and pitch of the last utterance can be read back. The fixture hands the synthesiser to the imp
 * and the imp to the engine, and keeps plain pointers to both for inspection. The end of speech
 * takes two steps: synthesis finishes, then an idle pass calls the callback. The tests without the
 * fixture give the imp a function that makes the synthesiser, to see when it is called and what
 * happens if it throws or takes too long.
 */
#include "Core/Macintosh/text-services/OMTextToSpeechEngineImp.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/speech/OBSpeechCallbackObject.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "platform/framework/LPeriodical.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "tests/support/SynthesisEnds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

struct CountingCallback : OBSpeechCallbackObject {
    void SpeechDone() override { ++done; }
    int done = 0;
};

// The real engine over espeak-ng, speaking into memory.
class OMTextToSpeechEngineImpTest : public testing::Test {
protected:
    OMTextToSpeechEngineImpTest()
        : mEngine([this] {
              auto synthesizer = std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory);
              // Taken before the move, which leaves the local pointer empty.
              mSynthesizer = synthesizer.get();
              auto imp = std::make_unique<OMTextToSpeechEngineImp>(std::move(synthesizer));
              mImp = imp.get();
              return imp;
          })
    {
    }

    // What the run loop does between events.
    static void Idle() { LPeriodical::DevoteTimeToIdlers(EventRecord{}); }

    // Throws if no voices are installed, since at(0) is then out of range.
    std::string SomeVoice() const { return mImp->Voices().at(mImp->Voices().size() / 2); }

    // Both pointers stay declared ahead of mEngine. Members are initialised in declaration order,
    // so the function run while mEngine is built fills them after their null defaults; declared
    // later, they would be set back to null.
    SpeechSynthesizer* mSynthesizer = nullptr;
    OMTextToSpeechEngineImp* mImp = nullptr;
    OBTextToSpeechEngine mEngine;
};

} // namespace

TEST_F(OMTextToSpeechEngineImpTest, VoicesAreSortedByName)
{
    const auto& voices = mImp->Voices();
    ASSERT_GT(voices.size(), 1u);
    EXPECT_TRUE(std::is_sorted(voices.begin(), voices.end(), [this](const auto& a, const auto& b) {
        return mImp->VoiceName(a) < mImp->VoiceName(b);
    }));
    const std::string voice = SomeVoice();
    EXPECT_EQ(mImp->VoiceIdForName(mImp->VoiceName(voice)), voice);
    EXPECT_EQ(mImp->VoiceIdForName("No Such Voice"), "");
    EXPECT_EQ(mImp->VoiceName(voice + "x"), "") << "identifiers are eight bytes";

    const std::string grandma = mEngine.VoiceIdForName("grandma");
    EXPECT_EQ(mEngine.VoiceGender(grandma), 2);
    EXPECT_EQ(mEngine.VoiceAge(grandma), 90);
    EXPECT_EQ(mEngine.VoiceGender("No voice"), 0);
    EXPECT_EQ(mEngine.VoiceAge("No voice"), 0);
}

TEST_F(OMTextToSpeechEngineImpTest, SpeaksASentenceIntoMemoryAndReportsItsEndWhenIdle)
{
    CountingCallback callback;
    const std::string voice = SomeVoice();
    mEngine.Speak("EXT. HARBOUR - DAWN. Gulls cry.", OBVoiceSpec(voice, 4, 0, 0, 2), &callback);
    ASSERT_TRUE(SynthesisEnds(*mSynthesizer));

    const auto spoken = mSynthesizer->LastUtterance();
    ASSERT_TRUE(spoken);
    // Capitals reach the synthesiser in lower case, with the punctuation kept.
    EXPECT_EQ(spoken->text, "ext. harbour - dawn. gulls cry.");
    EXPECT_EQ(spoken->voiceName, mImp->VoiceName(voice));
    EXPECT_EQ(spoken->rate, 330);
    EXPECT_EQ(spoken->pitch, SpeechSynthesizer::kDefaultPitch - 10);
    EXPECT_GT(spoken->samples, 0u);
    // Synthesis is over, yet nothing is reported until the run loop idles.
    EXPECT_EQ(callback.done, 0);

    Idle();
    EXPECT_EQ(callback.done, 1);
    Idle();
    EXPECT_EQ(callback.done, 1) << "reported once";
}

TEST_F(OMTextToSpeechEngineImpTest, RateAndPitchFollowTheStepsWithoutDrifting)
{
    // Rate step n gives 50 + 70n words per minute, so step 3 gives 260; the synthesiser itself is
    // given at least 80, which changes step 0 alone. Pitch step n moves the pitch by 5(n - 2), so
    // step 0 gives -10. Steps outside the range, such as 9 and -3, count as the middle step 2: 190
    // and no offset.
    struct Case {
        int rate;
        int pitch;
        int wordsPerMinute;
        int spokenRate;
        int pitchOffset;
    };
    for (const Case& c : {Case{0, 0, 50, 80, -10}, Case{1, 1, 120, 120, -5}, Case{2, 2, 190, 190, 0},
                          Case{3, 3, 260, 260, 5}, Case{4, 4, 330, 330, 10}, Case{4, 0, 330, 330, -10},
                          Case{9, -3, 190, 190, 0}}) {
        mEngine.Speak("line", OBVoiceSpec(SomeVoice(), c.rate, c.pitch, 0, 2), nullptr);
        const auto spoken = mSynthesizer->LastUtterance();
        EXPECT_EQ(spoken->rate, c.wordsPerMinute) << c.rate;
        EXPECT_EQ(spoken->synthesizerRate, c.spokenRate) << c.rate;
        EXPECT_EQ(spoken->pitch, SpeechSynthesizer::kDefaultPitch + c.pitchOffset) << c.pitch;
    }
}

TEST_F(OMTextToSpeechEngineImpTest, UninstalledVoiceSpeaksWithTheDefaultAtMediumAndNormal)
{
    // With an installed voice, steps 4 and 4 would give 330 and +10; here both fall back to the
    // middle along with the voice.
    mEngine.Speak("hello", OBVoiceSpec("applVICT", 4, 4, 0, 2), nullptr);
    const auto spoken = mSynthesizer->LastUtterance();
    EXPECT_EQ(spoken->voiceName, "");
    EXPECT_EQ(spoken->rate, 190);
    EXPECT_EQ(spoken->pitch, SpeechSynthesizer::kDefaultPitch);
}

TEST_F(OMTextToSpeechEngineImpTest, StoppedSpeechReportsNoEnd)
{
    CountingCallback callback;
    mEngine.Speak("a long speech", OBVoiceSpec(), &callback);
    mEngine.Stop();
    // An end would be reported in an idle pass, so one is run after the stop to show that none was
    // left waiting.
    Idle();
    EXPECT_EQ(callback.done, 0);
    EXPECT_FALSE(mEngine.IsPaused());
}

TEST(OMTextToSpeechEngineImpStartTest, TheVoicesAreReadWithoutStartingTheSynthesiserWhichStartsAtTheFirstWords)
{
    int opened = 0;
    OMTextToSpeechEngineImp imp([&opened] {
        ++opened;
        return std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory);
    });
    // With no synthesiser yet, these have nothing to act on and must not open one.
    imp.Stop();
    imp.Pause(0);
    imp.Continue();
    EXPECT_FALSE(imp.IsPaused());
    ASSERT_FALSE(imp.Voices().empty());
    const std::string grandma = imp.VoiceIdForName("grandma");
    EXPECT_EQ(imp.VoiceGender(grandma), 2);
    EXPECT_EQ(opened, 0);
    imp.Speak("gulls cry.", OBVoiceSpec(grandma, 2, 0, 0, 2), nullptr);
    // The second speech uses the synthesiser the first one opened, so the count stays at 1.
    imp.Speak("gulls cry.", OBVoiceSpec(grandma, 2, 0, 0, 2), nullptr);
    EXPECT_EQ(opened, 1);
}

TEST(OMTextToSpeechEngineImpStartTest, ASynthesiserThatCannotStartKeepsItsVoicesButSaysNothing)
{
    OMTextToSpeechEngineImp imp([]() -> std::unique_ptr<SpeechSynthesizer> { throw OBTextToSpeechException(); });
    EXPECT_FALSE(imp.Voices().empty());
    EXPECT_FALSE(imp.IsAudible());
    // The maker's exception comes out of Speak to the caller.
    EXPECT_THROW(imp.Speak("Gulls cry.", OBVoiceSpec("", 2, 0, 0, 2), nullptr), OBTextToSpeechException);
    EXPECT_FALSE(imp.IsPaused());
}

TEST(OMTextToSpeechEngineImpStartTest, ASynthesiserThatHasNotOpenedInItsTimeSaysNothingWithoutWaitingUntilItHas)
{
    std::promise<void> answer;
    OMTextToSpeechEngineImp imp(
        [opened = answer.get_future().share(), caller = std::this_thread::get_id()] {
            // Waiting on this thread would never end, because the promise is kept further down on
            // the same thread. Failing and throwing lets the test finish instead.
            if (std::this_thread::get_id() == caller) {
                ADD_FAILURE() << "opened on the caller's thread, which it would hold";
                throw OBTextToSpeechException();
            }
            opened.wait();
            return std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory);
        },
        std::chrono::milliseconds(0));
    EXPECT_FALSE(imp.IsOpening()) << "its time is up";
    EXPECT_FALSE(imp.IsAudible());
    EXPECT_THROW(imp.Speak("Gulls cry.", OBVoiceSpec(), nullptr), OBTextToSpeechException);

    answer.set_value();
    for (;;) {
        // The promise only releases the opening thread. Speak goes on throwing until the
        // synthesiser is ready, so it is tried again until one call succeeds.
        try {
            imp.Speak("Gulls cry.", OBVoiceSpec(), nullptr);
            break;
        } catch (const OBTextToSpeechException&) {
            std::this_thread::yield();
        }
    }
    imp.Stop();
}
