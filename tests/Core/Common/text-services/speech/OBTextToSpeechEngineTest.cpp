/*
 * Runs the text-to-speech front end against a mocked platform synthesizer and checks what reaches
 * it. The engine gets a factory, takes ownership of the implementation it returns and is the one
 * registered instance for as long as it lives. Spoken text goes through voice lookup and
 * lower-casing before the implementation hears it, while pause, continue and stop are passed on.
 * The last tests cover the voice specification alone: its step names and its stored bytes.
 */
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::_;
using testing::Return;
using testing::ReturnRef;

namespace {

// Voices returns a reference, for which gMock has no default value, so a test whose engine asks
// for the voices must set that call up first.
class MockImp : public OBTextToSpeechEngineImp {
public:
    MOCK_METHOD(void, Speak, (const std::string&, const OBVoiceSpec&, OBSpeechCallbackObject*), (override));
    MOCK_METHOD(void, Stop, (), (override));
    MOCK_METHOD(void, Pause, (int), (override));
    MOCK_METHOD(void, Continue, (), (override));
    MOCK_METHOD(bool, IsPaused, (), (const, override));
    MOCK_METHOD(void, SetCallback, (OBSpeechCallbackObject*), (override));
    MOCK_METHOD(bool, IsAudible, (), (const, override));
    MOCK_METHOD(const std::vector<std::string>&, Voices, (), (const, override));
    MOCK_METHOD(std::string, VoiceName, (const std::string&), (const, override));
    MOCK_METHOD(std::string, VoiceIdForName, (const std::string&), (const, override));
    MOCK_METHOD(int, VoiceGender, (const std::string&), (const, override));
    MOCK_METHOD(int, VoiceAge, (const std::string&), (const, override));
};

const std::string kAlex = "applALEX";

// An engine over a mock that knows one voice, "Alex", unless told that none is installed.
class OBTextToSpeechEngineTest : public testing::Test {
protected:
    // The factory runs inside the engine's constructor, where the raw pointer is kept before the
    // engine owns the mock. mEngine has to stay the last member: were mImp declared after it, its
    // nullptr initializer would wipe the pointer.
    OBTextToSpeechEngineTest()
        : mEngine([this] {
              auto imp = std::make_unique<testing::NiceMock<MockImp>>();
              mImp = imp.get();
              // The mock hands out mVoices itself, so a test can uninstall the voice by clearing
              // the vector.
              ON_CALL(*mImp, Voices()).WillByDefault(ReturnRef(mVoices));
              ON_CALL(*mImp, VoiceName(kAlex)).WillByDefault(Return("Alex"));
              ON_CALL(*mImp, VoiceIdForName("Alex")).WillByDefault(Return(kAlex));
              return imp;
          })
    {
    }

    std::vector<std::string> mVoices{kAlex};
    testing::NiceMock<MockImp>* mImp = nullptr;
    OBTextToSpeechEngine mEngine;
};

} // namespace

TEST_F(OBTextToSpeechEngineTest, SpeaksLowerCaseTextWithTheChosenVoice)
{
    // Lower-casing follows Mac OS Roman: 0x83 becomes 0x8E, while the quotation marks 0xD2 and
    // 0xD3 stay as they are.
    const OBVoiceSpec veryFast(kAlex, 4, 0, 0, 2);
    EXPECT_CALL(*mImp, Speak("int. kitchen - night \xD2\x8E\xD3", veryFast, nullptr));
    mEngine.Speak("INT. KITCHEN - NIGHT \xD2\x83\xD3", veryFast, nullptr); // É in Mac OS Roman
}

TEST_F(OBTextToSpeechEngineTest, UnknownVoiceFallsBackToTheDefaultAtMediumRateAndNormalPitch)
{
    // Rate 4 and pitch 0 were chosen for the missing voice, so both go back to the middle step, 2.
    EXPECT_CALL(*mImp, Speak("hello", OBVoiceSpec("", 2, 2, 0, 2), nullptr));
    mEngine.Speak("hello", OBVoiceSpec("Victoria", 4, 0, 0, 2), nullptr);
}

TEST_F(OBTextToSpeechEngineTest, NothingIsSaidWithoutInstalledVoices)
{
    mVoices.clear();
    EXPECT_CALL(*mImp, Speak(_, _, _)).Times(0);
    EXPECT_FALSE(mEngine.Speak("hello", OBVoiceSpec("Victoria", 2, 2, 0, 2), nullptr));
}

TEST_F(OBTextToSpeechEngineTest, VoiceNamesAndIdentifiersConvertOrPassThrough)
{
    // The mock answers unknown names and identifiers with an empty string, so "Victoria" and
    // "applVICT" come back only because the engine returns its argument instead.
    EXPECT_EQ(mEngine.VoiceIdFromName("Alex"), kAlex);
    EXPECT_EQ(mEngine.VoiceIdFromName("Victoria"), "Victoria");
    EXPECT_EQ(mEngine.VoiceNameFromId(kAlex), "Alex");
    EXPECT_EQ(mEngine.VoiceNameFromId("applVICT"), "applVICT");
    EXPECT_EQ(mEngine.Voices(3, 4), std::vector<std::string>{kAlex});
}

TEST_F(OBTextToSpeechEngineTest, PauseIsImmediateAndControlsForward)
{
    EXPECT_CALL(*mImp, Pause(0));
    EXPECT_CALL(*mImp, Continue());
    EXPECT_CALL(*mImp, Stop());
    EXPECT_CALL(*mImp, IsPaused()).WillOnce(Return(true));
    mEngine.Pause();
    mEngine.Continue();
    mEngine.Stop();
    EXPECT_TRUE(mEngine.IsPaused());
}

TEST_F(OBTextToSpeechEngineTest, SecondEngineIsRefused)
{
    EXPECT_EQ(&OBTextToSpeechEngine::Instance(), &mEngine);
    try {
        OBTextToSpeechEngine second([] { return std::make_unique<MockImp>(); });
        FAIL() << "a second engine was made";
    } catch (const OBException& error) {
        EXPECT_EQ(error.GetMessage(), "More than one text-to-speech object cannot be created.");
    }
    EXPECT_EQ(&OBTextToSpeechEngine::Instance(), &mEngine);
}

TEST(OBTextToSpeechEngine, PlatformWithoutSpeechLeavesItUnavailable)
{
    // Holds after the fixture's tests too, because an engine's registration ends when it is
    // destroyed.
    EXPECT_THROW(OBTextToSpeechEngine::Instance(), OBAssert);
    const auto noSynthesizer = []() -> std::unique_ptr<OBTextToSpeechEngineImp> {
        throw OBTextToSpeechException();
    };
    EXPECT_THROW(OBTextToSpeechEngine engine(noSynthesizer), OBTextToSpeechException);
    EXPECT_FALSE(OBTextToSpeechEngine::IsAvailable());
    EXPECT_THROW(OBTextToSpeechEngine::Instance(), OBAssert);

    // A failed construction must not count as the one engine, or this one would be refused.
    OBTextToSpeechEngine engine([] { return std::make_unique<MockImp>(); });
    EXPECT_TRUE(OBTextToSpeechEngine::IsAvailable());
}

TEST(OBVoiceSpec, StepNamesAreComparedExactly)
{
    struct Case {
        const char* text;
        int rate;
        int pitch;
    };
    // Unmatched text gives the middle step 2: "High" is a pitch but no rate, and "very fast" fails
    // on its case.
    for (const Case& c : {Case{"Very Slow", 0, 2}, Case{"Very Fast", 4, 2}, Case{"very fast", 2, 2},
                          Case{"Very Low", 2, 0}, Case{"High", 2, 3}, Case{"", 2, 2}}) {
        EXPECT_EQ(RateIndex(c.text), c.rate) << c.text;
        EXPECT_EQ(PitchIndex(c.text), c.pitch) << c.text;
    }
    EXPECT_EQ(RateName(OBVoiceSpec("", 3, 1, 0, 2)), "Fast");
    EXPECT_EQ(PitchName(OBVoiceSpec("", 3, 1, 0, 2)), "Low");
    EXPECT_EQ(RateName(OBVoiceSpec("", 5, 5, 0, 2)), "");
    EXPECT_EQ(PitchName(OBVoiceSpec("", -1, -1, 0, 2)), "");
}

TEST(OBVoiceSpec, StoredFormIsTwoStringsThenFourNumbers)
{
    const OBVoiceSpec spec("applALEX", "Microsoft Sam", 4, 1, 3, 4);
    OBMemObject memory;
    OBOStream(memory).WriteObject(spec);
    // The frame length leaves out its own four bytes: 4 + 13 and 4 + 8 for the strings plus 4 * 4
    // for the numbers make 45.
    const std::vector<std::uint8_t> expected = {
        0, 0, 0, 45, // frame length
        0, 0, 0, 13, 'M', 'i', 'c', 'r', 'o', 's', 'o', 'f', 't', ' ', 'S', 'a', 'm', // Windows voice
        0, 0, 0, 8, 'a', 'p', 'p', 'l', 'A', 'L', 'E', 'X',           // voice identifier
        0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 4};
    EXPECT_EQ(std::vector<std::uint8_t>(memory.GetData(), memory.GetData() + memory.GetSize()), expected);

    memory.SetPosition(0);
    OBVoiceSpec read;
    OBIStream(memory).ReadObject(read);
    EXPECT_EQ(read, spec);
}
