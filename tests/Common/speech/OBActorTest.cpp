/*
 * Checks how actors get their voices: how one voice is chosen by name, gender and age, how the ten
 * default actors are cast, and that the voice preferences survive a write and a read. The
 * functions under test take no engine as an argument; they use the one that exists at the time of
 * the call. An engine's scope therefore decides what a call sees, and a block ends before the next
 * engine is made. Some tests use fake voices with chosen details, others the real engine.
 */
#include "Common/script-text/characters/OBActor.h"
#include "Common/script-text/characters/OBVoicePrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Macintosh/text-services/OMTextToSpeechEngineImp.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "tests/Common/FakeSpeechEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The Windows voice of a default actor is a fixed registry path, expected whatever the engine
// offers. Only mMacVoice is chosen from the engine's voices.
constexpr char kMike[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMike";
constexpr char kSam[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSSam";
constexpr char kMary[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMary";

} // namespace

// The name is tried first, then the smallest age difference within the gender, then simply the
// first voice. For age 36, voices of 30 and 42 are both 6 away and the earlier stays; of 20 and 40
// the second wins, 4 against 16. An age of 0 means unknown: taken as a number it would be 6 away
// from a wanted 6 and beat Kate's 14.
TEST(OBActor, FindVoicePrefersTheNameThenTheGenderNearestInAge)
{
    struct Case {
        const char* why;
        std::vector<FakeVoice> voices;
        std::string name;
        // 1 is a man's voice and 2 a woman's, here and in the fake voices.
        int gender;
        int age;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"an installed name wins whatever its gender", {{"id-a", "Alex", 1, 40}, {"id-v", "Vicki", 2, 30}}, "Alex", 2,
         36, "id-a"},
        {"no voice of the gender gives the first", {{"id-a", "Alex", 1, 40}, {"id-b", "Bruce", 1, 36}}, "Nobody", 2,
         36, "id-a"},
        {"equal distance keeps the earlier", {{"id-a", "Alex", 1, 40}, {"id-k", "Kate", 2, 30}, {"id-v", "Vicki", 2, 42}},
         "Nobody", 2, 36, "id-k"},
        {"a strictly nearer age wins", {{"id-k", "Kate", 2, 20}, {"id-v", "Vicki", 2, 40}}, "Nobody", 2, 36, "id-v"},
        {"an age not given counts as a grown-up's", {{"id-f", "female2", 2, 0}, {"id-k", "Kate", 2, 20}}, "Nobody", 2,
         6, "id-k"},
        {"no voices", {}, "Alex", 1, 36, ""},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so each case sees only its own voices and none is left
        // for the call after the loop.
        FakeSpeechEngine engine(c.voices);
        EXPECT_EQ(OBActor::FindVoice(c.name, c.gender, c.age), c.expected) << c.why;
    }
    EXPECT_EQ(OBActor::FindVoice("Alex", 1, 36), "") << "no engine";
}

// Without an engine the old list is emptied, not kept. With one, the former actor is gone and
// exactly the ten rows remain, in this order.
TEST(OBActor, MakeDefaultActorsReplacesTheListByTheTenDefaults)
{
    std::vector<OBActor> actors = {OBActor("Old", OBVoiceSpec())};
    OBActor::MakeDefaultActors(actors);
    EXPECT_TRUE(actors.empty()) << "no engine, no cast";

    // Neither voice has an age, so between these two only the gender can decide.
    FakeSpeechEngine engine({{"id-m", "male2", 1, 0}, {"id-f", "female2", 2, 0}});
    actors = {OBActor("Old", OBVoiceSpec())};
    OBActor::MakeDefaultActors(actors);
    struct Row {
        const char* name;
        const char* winVoice;
        int rate;
        int pitch;
    };
    const std::vector<Row> rows = {{"Dan", kMike, 2, 3},     {"Sam", kSam, 2, 2},      {"Mary", kMary, 2, 2},
                                   {"Lisa", kMary, 2, 2},    {"Tommy", kMike, 2, 3},   {"Billy", kMary, 2, 1},
                                   {"Sally", kMary, 2, 2},   {"Katie", kMary, 2, 3},   {"Grandpa", kSam, 2, 2},
                                   {"Grandma", kMary, 1, 2}};
    // The loop below indexes both lists by the same number, so a different size has to end the
    // test here.
    ASSERT_EQ(actors.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OBVoiceSpec& voice = actors[i].GetVoiceSpec();
        EXPECT_EQ(actors[i].GetName(), rows[i].name);
        EXPECT_EQ(voice.mWinVoice, rows[i].winVoice) << rows[i].name;
        EXPECT_EQ(voice.mRate, rows[i].rate) << rows[i].name;
        EXPECT_EQ(voice.mPitch, rows[i].pitch) << rows[i].name;
        EXPECT_EQ(voice.mVoiceFilter1, 0);
        EXPECT_EQ(voice.mVoiceFilter2, 2);
    }
    EXPECT_EQ(actors[0].GetVoiceSpec().mMacVoice, "id-m");
    EXPECT_EQ(actors[2].GetVoiceSpec().mMacVoice, "id-f");
    EXPECT_EQ(actors[8].GetVoiceSpec().mMacVoice, "id-m") << "Grandpa falls back to a man";
}

// Casts from the voices of the real engine, with the synthesizer's sound going to memory. At least
// 8 different voices among 10 actors means that no more than two can repeat an earlier one.
TEST(OBActor, DefaultCastOverTheSynthesizerGetsDistinctInstalledVoices)
{
    OBTextToSpeechEngine engine(
        [] { return std::make_unique<OMTextToSpeechEngineImp>(std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory)); });
    std::vector<OBActor> actors;
    OBActor::MakeDefaultActors(actors);
    ASSERT_EQ(actors.size(), 10u);
    std::set<std::string> voices;
    for (const OBActor& actor : actors) {
        const std::string& voice = actor.GetVoiceSpec().mMacVoice;
        EXPECT_FALSE(engine.VoiceName(voice).empty()) << actor.GetName();
        voices.insert(voice);
    }
    EXPECT_GE(voices.size(), 8u);
    // Mary, Lisa and Grandma by their place in the default cast.
    for (std::size_t female : {2u, 3u, 9u})
        EXPECT_EQ(engine.VoiceGender(actors[female].GetVoiceSpec().mMacVoice), 2) << actors[female].GetName();
}

// The cast a new script stores is the one that every installed voice, each known in full, gives.
TEST(OBActor, DefaultCastIsTheOneEveryInstalledVoiceGives)
{
    std::vector<OBActor> learntByName;
    std::vector<FakeVoice> installed;
    {
        OBTextToSpeechEngine engine([] { return std::make_unique<OMTextToSpeechEngineImp>(); });
        // The cast is made before the loop below asks for each voice's gender and age, so it
        // cannot draw on anything the engine learns from those questions.
        OBActor::MakeDefaultActors(learntByName);
        for (const std::string& voice : engine.Voices(0, 0))
            installed.push_back({voice, engine.VoiceName(voice), engine.VoiceGender(voice), engine.VoiceAge(voice)});
    }
    // With only a few voices both casts could agree by chance, so a small list fails here.
    ASSERT_GT(installed.size(), 100u);
    std::vector<OBActor> learntInFull;
    {
        // Offers the same voices in the same order, but with name, gender and age given from the
        // start. The order counts because equal distances keep the earlier voice.
        FakeSpeechEngine engine(installed);
        OBActor::MakeDefaultActors(learntInFull);
    }
    ASSERT_EQ(learntByName.size(), learntInFull.size());
    for (std::size_t i = 0; i < learntInFull.size(); ++i)
        EXPECT_EQ(learntByName[i].GetVoiceSpec().mMacVoice, learntInFull[i].GetVoiceSpec().mMacVoice)
            << learntInFull[i].GetName();
}

// The narrator is written as a character, and the actor's name has to come back with it.
TEST(OBVoicePrefs, SkippedElementsAndNarratorSurviveAWriteAndRead)
{
    OBVoicePrefs prefs;
    prefs.SetSkippedElements({"ACTION", "TRANSITION"});
    OBCharacter narrator(OBVoicePrefs::kNarratorName);
    narrator.SetActorName("Grandma");
    prefs.SetNarrator(narrator);
    OBMemObject memory;
    OBOStream(memory).WriteObject(prefs);

    // Reading begins at the first byte of what was just written.
    memory.SetPosition(0);
    OBVoicePrefs read;
    OBIStream(memory).ReadObject(read);
    EXPECT_EQ(read.GetSkippedElements(), (std::set<std::string>{"ACTION", "TRANSITION"}));
    EXPECT_EQ(read.GetNarrator().ActorName(), "Grandma");
}
