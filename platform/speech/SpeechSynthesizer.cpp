/*
 * Speaks text through espeak-ng, either to the sound device or into memory on a worker thread. One
 * synthesizer can exist at a time, since the library's callback finds it through a global pointer.
 * Speak gives the utterance a new number, which travels with it as user data; the callback
 * compares it with mUtterance, where 0 stands for none, and so tells current events from those of
 * a stopped utterance. Progress and the end come back through members that the callback and worker
 * write, and the owner collects the end with TakeFinished.
 */
#include "platform/speech/SpeechSynthesizer.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"

#include "platform/speech/SpeechLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr char kDefaultVoice[] = "en";
std::atomic<SpeechSynthesizer*> gSynthesizer{nullptr};

bool HasSoundDevice()
{
    std::error_code error;
    // A sound server's socket is looked for first, then a PCM device. The error code makes a
    // missing folder count as no device instead of throwing.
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

// espeak-ng cannot start again once terminated, so it starts once and stays for the process, on the data whose
// voices were listed.
void StartEngine(SpeechOutput output, const std::filesystem::path& data)
{
    const SpeechLibrary& espeak = SpeechLibrary::Get();
    // The first call's result is kept, so later synthesizers do not start the engine again, and a
    // failed start fails them as well. The output mode below is set for each synthesizer.
    static const espeak_ng_STATUS started = [&] {
        espeak.InitializePath(data.parent_path().c_str());
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak.Initialize(&context);
        // Initialize may allocate the context, so it is released whether or not the start
        // succeeded.
        espeak.ClearErrorContext(&context);
        return status;
    }();
    const auto mode = output == SpeechOutput::Memory ? ENOUTPUT_MODE_SYNCHRONOUS : ENOUTPUT_MODE_SPEAK_AUDIO;
    if (started != ENS_OK || espeak.InitializeOutput(mode, 0, nullptr) != ENS_OK)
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
            const auto utterance = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(events->user_data));
            if (utterance != synthesizer->mUtterance) {
                // A result of 1 tells espeak-ng to abort, which lets EndMemorySynthesis join the
                // worker without waiting for the whole text.
                if (synthesizer->mOutput == SpeechOutput::Memory)
                    return 1;
                continue;
            }
            synthesizer->mSamples += static_cast<std::size_t>(std::max(count, 0));
            // The count belongs to the whole call, not to one event. With 512 samples and three
            // current events, 512 is added once and then 0 twice.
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
    // Claims the global slot only if it is empty, so a second synthesizer throws while the first
    // one lives.
    SpeechSynthesizer* none = nullptr;
    if (!gSynthesizer.compare_exchange_strong(none, this))
        throw OBTextToSpeechException();
    try {
        StartEngine(output, mVoices.Data());
    } catch (...) {
        // The destructor does not run when a constructor throws, so the slot is freed here; Open
        // needs it free to try again with memory output.
        gSynthesizer = nullptr;
        throw;
    }
    SpeechLibrary::Get().SetSynthCallback(&Callbacks::Synthesis);
    SetVoice({});
}

SpeechSynthesizer::~SpeechSynthesizer()
{
    // Stops while the pointer is still set, so the worker is joined before the object goes away.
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

bool SpeechSynthesizer::IsInstalled() { return SpeechVoiceFolder().HasPhonemes(); }

std::string SpeechSynthesizer::VoiceName(const std::string& spec) const
{
    const SpeechVoice* voice = FindVoice(spec);
    return voice ? voice->name : std::string();
}

void SpeechSynthesizer::SetVoice(const std::string& spec)
{
    // The worker may be inside the library, so its synthesis is ended before the voice changes.
    // SetRate and SetPitch do the same.
    EndMemorySynthesis();
    const SpeechVoice* voice = FindVoice(spec);
    // An unknown or refused voice falls back to the default one, recorded with an empty name.
    if (!voice || SpeechLibrary::Get().SetVoiceByName(voice->synthesizerVoice.c_str()) != ENS_OK) {
        SpeechLibrary::Get().SetVoiceByName(kDefaultVoice);
        voice = nullptr;
    }
    mVoiceName = voice ? voice->name : std::string();
    // Choosing a voice resets rate and pitch, so a caller sets its own values afterwards.
    SetRate(kDefaultRate);
    SetPitch(kDefaultPitch);
}

void SpeechSynthesizer::SetRate(int wordsPerMinute)
{
    EndMemorySynthesis();
    // The rate asked for is kept as it is and only the engine gets the clamped one; Speak records
    // both. A pitch is clamped before it is kept: 130 becomes 100.
    mRate = wordsPerMinute;
    const int rate = std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
    SpeechLibrary::Get().SetParameter(espeakRATE, rate, 0);
}

void SpeechSynthesizer::SetPitch(int pitch)
{
    EndMemorySynthesis();
    mPitch = std::clamp(pitch, 0, 100);
    SpeechLibrary::Get().SetParameter(espeakPITCH, mPitch, 0);
}

void SpeechSynthesizer::Speak(const std::string& text)
{
    // The worker reads mText, so it must be joined before the text is replaced.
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
    // Set before synthesis starts, or the callback would drop the first events as stale.
    mUtterance = utterance;
    if (mOutput == SpeechOutput::Memory) {
        // Set before the thread starts, as the worker clears it and could finish first.
        mSynthesizing = true;
        mMemoryWorker = std::thread([this, utterance] { SynthesizeIntoMemory(utterance); });
        return;
    }
    auto* tag = reinterpret_cast<void*>(static_cast<std::uintptr_t>(utterance));
    // The size includes the terminating null. The call gets the tag as user data, which comes back
    // in the events.
    const espeak_ng_STATUS status = SpeechLibrary::Get().Synthesize(mText.c_str(), mText.size() + 1, fromCharacter,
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
    SpeechLibrary::Get().Synthesize(mText.c_str(), mText.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                    tag);
    if (mUtterance == utterance)
        mFinished = true;
    mSynthesizing = false;
}

void SpeechSynthesizer::EndMemorySynthesis()
{
    if (!mMemoryWorker.joinable())
        return;
    // Zero matches no utterance, so the callback aborts at its next event. Joining also leaves the
    // thread object free for StartSynthesis to assign, which would end the program on a thread
    // still joinable.
    mUtterance = 0;
    mMemoryWorker.join();
}

bool SpeechSynthesizer::TakeFinished()
{
    // While paused the flag is left alone, so an end reached meanwhile is reported after Continue.
    // The exchange reports it only once.
    if (mPaused || !mFinished.exchange(false))
        return false;
    mUtterance = 0;
    return true;
}

void SpeechSynthesizer::Stop()
{
    // Cleared first, so that events arriving during the cancel are dropped. The flags go last, as
    // the worker may have set mFinished just before it was joined.
    mUtterance = 0;
    EndMemorySynthesis();
    if (mOutput == SpeechOutput::Audio)
        SpeechLibrary::Get().Cancel();
    mFinished = false;
    mPaused = false;
}

void SpeechSynthesizer::Pause()
{
    if (mPaused || mUtterance == 0)
        return;
    mPaused = true;
    // Into memory the synthesis simply runs on and only its end is held back. An utterance that
    // has already finished has nothing left to drop.
    if (mOutput == SpeechOutput::Audio && !mFinished) {
        // espeak-ng cannot hold an utterance: drop it and let Continue speak the rest.
        mUtterance = 0;
        SpeechLibrary::Get().Cancel();
    }
}

void SpeechSynthesizer::Continue()
{
    if (!mPaused)
        return;
    mPaused = false;
    // Starts again at the last word reported, under a new number: a word event at position 13
    // stored 12, so speech resumes from character 12. The sample count is not reset and runs on.
    if (mOutput == SpeechOutput::Audio && !mFinished)
        StartSynthesis(mSpokenUpTo);
}

std::optional<SpokenUtterance> SpeechSynthesizer::LastUtterance() const
{
    auto utterance = mLastUtterance;
    // The copy gets the samples counted so far, so a call during speech gives a partial number.
    if (utterance)
        utterance->samples = mSamples;
    return utterance;
}
