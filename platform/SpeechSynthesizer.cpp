/*
 * Speaks text through espeak-ng, to a sound device or, without one, into memory. Speak numbers an
 * utterance and starts it; events come back to a callback that finds the synthesizer through a
 * global and updates its atomics, and TakeFinished reports the end. The number ties it together:
 * events with another number are stale, and zero means nothing is being spoken. In memory mode a
 * worker thread runs the synthesis and must be joined before the text, voice, rate or pitch
 * changes.
 */
#include "platform/SpeechSynthesizer.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

constexpr char kCreator[] = "eSpk";
constexpr char kDefaultVoice[] = "en";
// espeak-ng lists its language voices all male and ageless; its variants, applied to this voice, give the others.
constexpr char kVariantBase[] = "en-us";
constexpr std::string_view kVariantFolder = "!v/";
// The engine is one for the process and its callback gets no object, so one synthesizer at a time
// is registered here.
std::atomic<SpeechSynthesizer*> gSynthesizer{nullptr};

std::uint32_t VoiceCode(const std::string& synthesizerVoice)
{
    std::uint32_t hash = 2166136261u; // FNV-1a: stable across runs and installations
    for (unsigned char c : synthesizerVoice) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string VoiceSpec(const std::string& synthesizerVoice)
{
    const std::uint32_t code = VoiceCode(synthesizerVoice);
    // Four bytes of creator, then the hash with its high byte first: a code of 0x01020304 adds the
    // bytes 1, 2, 3, 4. A spec may contain zero bytes, so it must keep its length.
    std::string spec(kCreator, 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        spec += static_cast<char>((code >> shift) & 0xFF);
    return spec;
}

SpeechVoice VoiceOf(const espeak_VOICE& voice, const std::string& synthesizerVoice)
{
    // The name must not be null; both callers check it.
    return {VoiceSpec(synthesizerVoice), OBMacRoman::FromUTF8(voice.name).text, synthesizerVoice, voice.gender,
            voice.age};
}

void AddVariants(std::vector<SpeechVoice>& voices)
{
    espeak_VOICE variants{};
    // Variants are missing from the plain listing and have to be asked for by this word.
    variants.languages = "variant";
    for (const espeak_VOICE** list = espeak_ListVoices(&variants); list && *list; ++list) {
        const espeak_VOICE& voice = **list;
        const std::string identifier = voice.identifier ? voice.identifier : "";
        // An identifier of "!v/f2" becomes the voice "en-us+f2".
        if (voice.name && identifier.starts_with(kVariantFolder))
            voices.push_back(VoiceOf(voice, std::string(kVariantBase) + "+" + identifier.substr(kVariantFolder.size())));
    }
}

std::vector<SpeechVoice> InstalledVoices()
{
    std::vector<SpeechVoice> voices;
    for (const espeak_VOICE** list = espeak_ListVoices(nullptr); list && *list; ++list) {
        const espeak_VOICE& voice = **list;
        if (voice.name && voice.identifier)
            voices.push_back(VoiceOf(voice, voice.identifier));
    }
    AddVariants(voices);
    return voices;
}

bool HasSoundDevice()
{
    // With an error code, a missing folder counts as no device instead of throwing.
    std::error_code error;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path folder(runtime);
        if (std::filesystem::exists(folder / "pulse" / "native", error) ||
            std::filesystem::exists(folder / "pipewire-0", error))
            return true;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcm"))
            return true;
    }
    return false;
}

// espeak-ng cannot start again once terminated, so it starts once and stays for the process.
void StartEngine(SpeechOutput output)
{
    // Runs on the first call only. A failure is remembered, so later calls throw as well.
    static const espeak_ng_STATUS started = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        return status;
    }();
    const auto mode = output == SpeechOutput::Memory ? ENOUTPUT_MODE_SYNCHRONOUS : ENOUTPUT_MODE_SPEAK_AUDIO;
    if (started != ENS_OK || espeak_ng_InitializeOutput(mode, 0, nullptr) != ENS_OK)
        throw OBTextToSpeechException();
}

} // namespace

struct SpeechSynthesizer::Callbacks {
    // Runs on the synthesiser's own thread or the memory worker, so it touches atomics only. Events of a stopped
    // utterance carry an older number and are dropped; into memory, they end the synthesis.
    static int Synthesis(short*, int count, espeak_EVENT* events)
    {
        SpeechSynthesizer* synthesizer = gSynthesizer;
        for (; synthesizer && events && events->type != espeakEVENT_LIST_TERMINATED; ++events) {
            // The user data is the utterance's number itself, not an address.
            const auto utterance = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(events->user_data));
            if (utterance != synthesizer->mUtterance) {
                if (synthesizer->mOutput == SpeechOutput::Memory)
                    return 1;
                continue;
            }
            synthesizer->mSamples += static_cast<std::size_t>(std::max(count, 0));
            // The count covers the whole batch of events, so it is added once, at the first
            // current one.
            count = 0;
            // Word positions count from 1; resuming one character early loses nothing.
            if (events->type == espeakEVENT_WORD)
                synthesizer->mSpokenUpTo = static_cast<unsigned int>(std::max(events->text_position - 1, 0));
            else if (events->type == espeakEVENT_MSG_TERMINATED)
                synthesizer->mFinished = true;
        }
        return 0;
    }
};

SpeechSynthesizer::SpeechSynthesizer(SpeechOutput output) : mOutput(output)
{
    SpeechSynthesizer* none = nullptr;
    // Claims the global only if it is free; a second synthesizer throws while the first exists.
    if (!gSynthesizer.compare_exchange_strong(none, this))
        throw OBTextToSpeechException();
    try {
        StartEngine(output);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the claim is given up here.
        gSynthesizer = nullptr;
        throw;
    }
    espeak_SetSynthCallback(&Callbacks::Synthesis);
    mVoices = InstalledVoices();
    // An empty spec matches no voice, which selects the default one and sets the default rate and
    // pitch.
    SetVoice({});
}

SpeechSynthesizer::~SpeechSynthesizer()
{
    // Comes first, so that the worker is joined before the members it uses go away.
    Stop();
    gSynthesizer = nullptr;
}

std::unique_ptr<SpeechSynthesizer> SpeechSynthesizer::Open()
{
    if (HasSoundDevice()) {
        try {
            return std::make_unique<SpeechSynthesizer>(SpeechOutput::Audio);
        } catch (const OBTextToSpeechException&) {
            // No usable device after all: speak into memory.
        }
    }
    return std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory);
}

bool SpeechSynthesizer::IsInstalled()
{
    // Needed for the path to be known before an engine has started; with a synthesizer open that
    // is already done.
    if (gSynthesizer == nullptr)
        espeak_ng_InitializePath(nullptr);
    const char* data = nullptr;
    espeak_Info(&data);
    std::error_code error;
    return data != nullptr && std::filesystem::exists(std::filesystem::path(data) / "phontab", error);
}

std::vector<SpeechVoice> SpeechSynthesizer::InstalledVoiceList()
{
    if (gSynthesizer == nullptr)
        espeak_ng_InitializePath(nullptr);
    return InstalledVoices();
}

const SpeechVoice* SpeechSynthesizer::FindVoiceIn(const std::vector<SpeechVoice>& voices, const std::string& spec)
{
    const auto found =
        std::find_if(voices.begin(), voices.end(), [&](const SpeechVoice& voice) { return voice.spec == spec; });
    // Points into the list passed in, so it is valid only while that list lives unchanged.
    return found == voices.end() ? nullptr : &*found;
}

std::string SpeechSynthesizer::VoiceName(const std::string& spec) const
{
    const SpeechVoice* voice = FindVoice(spec);
    return voice ? voice->name : std::string();
}

void SpeechSynthesizer::SetVoice(const std::string& spec)
{
    EndMemorySynthesis();
    const SpeechVoice* voice = FindVoice(spec);
    // An unknown or failing voice falls back to the default, with an empty name.
    if (!voice || espeak_ng_SetVoiceByName(voice->synthesizerVoice.c_str()) != ENS_OK) {
        espeak_ng_SetVoiceByName(kDefaultVoice);
        voice = nullptr;
    }
    mVoiceName = voice ? voice->name : std::string();
    // Choosing a voice resets rate and pitch, so callers set those afterwards.
    SetRate(kDefaultRate);
    SetPitch(kDefaultPitch);
}

void SpeechSynthesizer::SetRate(int wordsPerMinute)
{
    EndMemorySynthesis();
    // The rate is kept as asked while the engine gets it clamped; SetPitch keeps the clamped
    // value.
    mRate = wordsPerMinute;
    espeak_ng_SetParameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
}

void SpeechSynthesizer::SetPitch(int pitch)
{
    EndMemorySynthesis();
    mPitch = std::clamp(pitch, 0, 100);
    espeak_ng_SetParameter(espeakPITCH, mPitch, 0);
}

void SpeechSynthesizer::Speak(const std::string& text)
{
    // Before mText changes, as the worker may still be reading it.
    Stop();
    mText = OBMacRoman::ToUTF8(text);
    mSamples = 0;
    mSpokenUpTo = 0;
    mLastUtterance = SpokenUtterance{text, mVoiceName, mRate,
                                     std::clamp(mRate, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), mPitch, 0};
    StartSynthesis(0);
}

void SpeechSynthesizer::StartSynthesis(unsigned int fromCharacter)
{
    const unsigned int utterance = ++mLastNumber;
    // Set before synthesis starts, so that the first events already match.
    mUtterance = utterance;
    if (mOutput == SpeechOutput::Memory) {
        // Set before the thread exists; set afterwards, it could overwrite the worker's own false.
        mSynthesizing = true;
        mMemoryWorker = std::thread([this, utterance] { SynthesizeIntoMemory(utterance); });
        return;
    }
    auto* tag = reinterpret_cast<void*>(static_cast<std::uintptr_t>(utterance));
    const espeak_ng_STATUS status = espeak_ng_Synthesize(mText.c_str(), mText.size() + 1, fromCharacter,
                                                         POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, tag);
    if (status != ENS_OK) {
        mUtterance = 0;
        throw OBTextToSpeechException();
    }
}

// On the memory worker. Synthesis into memory sends no end-of-message event: its return is the end, unless the
// utterance was stopped meanwhile. A failure reads as an end, as nothing more will come.
void SpeechSynthesizer::SynthesizeIntoMemory(unsigned int utterance)
{
    auto* tag = reinterpret_cast<void*>(static_cast<std::uintptr_t>(utterance));
    espeak_ng_Synthesize(mText.c_str(), mText.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, tag);
    // After a stop the number differs, and the end of the old utterance is not reported.
    if (mUtterance == utterance)
        mFinished = true;
    mSynthesizing = false;
}

void SpeechSynthesizer::EndMemorySynthesis()
{
    if (!mMemoryWorker.joinable())
        return;
    // Makes the callback return 1 at its next event, so the join need not wait for the whole text.
    mUtterance = 0;
    mMemoryWorker.join();
}

bool SpeechSynthesizer::TakeFinished()
{
    // While paused the flag is left untouched, so the end is reported after Continue. The exchange
    // reports it once.
    if (mPaused || !mFinished.exchange(false))
        return false;
    mUtterance = 0;
    return true;
}

void SpeechSynthesizer::Stop()
{
    mUtterance = 0;
    EndMemorySynthesis();
    if (mOutput == SpeechOutput::Audio)
        espeak_ng_Cancel();
    // Cleared after the worker has been joined, which could otherwise still set it.
    mFinished = false;
    mPaused = false;
}

void SpeechSynthesizer::Pause()
{
    if (mPaused || mUtterance == 0)
        return;
    mPaused = true;
    // In memory mode synthesis runs on, and only the report of its end is held back. An utterance
    // already finished has nothing to drop.
    if (mOutput == SpeechOutput::Audio && !mFinished) {
        // espeak-ng cannot hold an utterance: drop it and let Continue speak the rest.
        mUtterance = 0;
        espeak_ng_Cancel();
    }
}

void SpeechSynthesizer::Continue()
{
    if (!mPaused)
        return;
    mPaused = false;
    // Starts a new utterance at the last word reported; mSamples is not reset, so it counts on
    // across the pause.
    if (mOutput == SpeechOutput::Audio && !mFinished)
        StartSynthesis(mSpokenUpTo);
}

std::optional<SpokenUtterance> SpeechSynthesizer::LastUtterance() const
{
    auto utterance = mLastUtterance;
    if (utterance)
        utterance->samples = mSamples;
    return utterance;
}
