/*
 * Stores actors and casts them with the speech engine's voices. MakeDefaultActors walks a fixed
 * table, takes each row's names from the string resources and asks FindVoice for a voice that
 * fits. FindVoice tries the name, then gender and age, and settles for the first voice when no
 * gender matches.
 */
#include "Common/script-text/characters/OBActor.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// A voice that gives no age is taken for a grown-up, so a child's or an elder's part prefers one that does.
constexpr int kAgeNotGiven = 36;

constexpr char kSam[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSSam";
constexpr char kMike[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMike";
constexpr char kMary[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMary";

struct DefaultActor {
    std::int32_t name;  // entries of "Additional Strings"
    std::int32_t voice;
    int gender;
    int age;
    // Goes into the actor's voice spec beside the voice FindVoice returns, even when that one is
    // empty because no voices are installed.
    const char* winVoice;
    int rate;
    int pitch;
};

// Age and gender matter only when the named voice is missing: rows of age 6 then look for the
// youngest-sounding match and rows of 66 for the oldest, by distance in years.
constexpr std::array<DefaultActor, 10> kDefaultActors = {{
    {1, 12, 1, 36, kMike, 2, 3},
    {2, 13, 1, 36, kSam, 2, 2},
    {3, 11, 2, 36, kMary, 2, 2},
    {4, 17, 2, 36, kMary, 2, 2},
    {5, 15, 1, 6, kMike, 2, 3},
    {6, 18, 1, 6, kMary, 2, 1},
    {7, 18, 2, 6, kMary, 2, 2},
    {8, 18, 2, 6, kMary, 2, 3},
    {9, 14, 1, 66, kSam, 2, 2},
    {10, 16, 2, 66, kMary, 1, 2},
}};

std::string AdditionalString(std::int32_t index) { return OBGetResString({"Additional Strings", index}); }

int AgeDistance(const OBTextToSpeechEngine& engine, const std::string& voice, int age)
{
    const int voiceAge = engine.VoiceAge(voice);
    // An age of 0 means none was given. For a part aged 6 such a voice is 30 years off, so a voice
    // of age 10, only 4 off, wins.
    return std::abs((voiceAge == 0 ? kAgeNotGiven : voiceAge) - age);
}

} // namespace

void OBActor::Read(OBIStream& stream)
{
    OBNameObject::Read(stream);
    stream.ReadObject(mVoiceSpec);
}

void OBActor::Write(OBOStream& stream) const
{
    OBNameObject::Write(stream);
    stream.WriteObject(mVoiceSpec);
}

std::string OBActor::FindVoice(const std::string& name, int gender, int age)
{
    if (!OBTextToSpeechEngine::IsAvailable())
        return {};
    const OBTextToSpeechEngine& engine = OBTextToSpeechEngine::Instance();
    // Asked by name first, as the engine then need not learn every voice.
    if (std::string named = engine.VoiceIdForName(name); !named.empty())
        return named;
    const std::vector<std::string> voices = engine.Voices(0, 0);
    if (voices.empty())
        return {};
    // The first voice may have the wrong gender. The first match then replaces it whatever its
    // age, and later matches must be strictly nearer, so on a tie the earlier voice stays.
    std::string candidate = voices.front();
    for (const std::string& voice : voices) {
        if (engine.VoiceGender(voice) != gender)
            continue;
        if (engine.VoiceGender(candidate) != gender ||
            AgeDistance(engine, voice, age) < AgeDistance(engine, candidate, age))
            candidate = voice;
    }
    return candidate;
}

void OBActor::MakeDefaultActors(std::vector<OBActor>& actors)
{
    // Cleared before the engine check, so old actors go even when no new ones can be made.
    actors.clear();
    if (!OBTextToSpeechEngine::IsAvailable())
        return;
    for (const DefaultActor& row : kDefaultActors) {
        const std::string voice = FindVoice(AdditionalString(row.voice), row.gender, row.age);
        actors.emplace_back(AdditionalString(row.name), OBVoiceSpec(voice, row.winVoice, row.rate, row.pitch, 0, 2));
    }
}
