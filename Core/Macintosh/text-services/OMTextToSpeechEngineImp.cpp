/*
 * Speaks text through a synthesiser opened on a detached thread, and answers questions about
 * voices from the installed voice folder without opening it. StartOpening turns the stored opener
 * into a future once, and Synthesizer moves its answer into mSynthesizer, waiting or polling as
 * the caller asks. Speak is the one call that waits. Stop, Pause, Continue, IsPaused and SpendTime
 * work only with a synthesiser already collected, while IsAudible and IsOpening may start the
 * opening but do not wait for it.
 */
#include "Core/Macintosh/text-services/OMTextToSpeechEngineImp.h"

#include "Core/Common/text-services/speech/OBSpeechCallbackObject.h"
#include "platform/speech/SpeechSynthesizer.h"

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

namespace {

constexpr std::size_t kVoiceIdLength = 8;
constexpr std::array<int, OBVoiceSpec::kStepCount> kPitchOffsets = {-10, -5, 0, 5, 10};

// The range is checked while the step is still signed, so the result can index kPitchOffsets: 4
// stays 4, while -1 and 5 both become kMedium.
std::size_t Step(int step)
{
    return static_cast<std::size_t>(step >= 0 && step < OBVoiceSpec::kStepCount ? step : OBVoiceSpec::kMedium);
}

} // namespace

OMTextToSpeechEngineImp::OMTextToSpeechEngineImp() : OMTextToSpeechEngineImp(&SpeechSynthesizer::Open)
{
    // The delegated constructor has finished by now, so a throw here runs the destructor; nothing
    // has been opened yet.
    if (!SpeechSynthesizer::IsInstalled())
        throw OBTextToSpeechException();
}

OMTextToSpeechEngineImp::OMTextToSpeechEngineImp(Opener open, std::chrono::milliseconds openLimit)
    : mOpen(std::move(open)), mOpenLimit(openLimit)
{
    StartIdling();
}

OMTextToSpeechEngineImp::OMTextToSpeechEngineImp(std::unique_ptr<SpeechSynthesizer> synthesizer)
    : mSynthesizer(std::move(synthesizer))
{
    // mOpen stays empty, so StartOpening does nothing and the given synthesiser is used at once.
    StartIdling();
}

void OMTextToSpeechEngineImp::StartOpening() const
{
    if (!mOpen)
        return;
    // The exchange empties mOpen, so the opening starts only once, even when it fails.
    std::packaged_task<std::unique_ptr<SpeechSynthesizer>()> open(std::exchange(mOpen, {}));
    mOpened = open.get_future();
    mOpenDeadline = std::chrono::steady_clock::now() + mOpenLimit;
    // Left to finish by itself: a device that never answers must not hold this object's end either. What it opens
    // after this object has gone is closed with the task.
    std::thread(std::move(open)).detach();
}

SpeechSynthesizer* OMTextToSpeechEngineImp::Synthesizer(Wait wait) const
{
    StartOpening();
    if (!mOpened.valid())
        return mSynthesizer.get();
    // The deadline was fixed when the opening began, so calls share one limit: with 5000 ms, a
    // Speak 3 seconds after the start waits at most 2 more.
    const auto answered = wait == Wait::kNo ? mOpened.wait_for(std::chrono::seconds(0))
                                            : mOpened.wait_until(mOpenDeadline);
    if (answered == std::future_status::ready) {
        try {
            // get() leaves the future invalid even when it throws, so later calls go straight to
            // mSynthesizer, null after a failure. After a mere timeout the future stays valid, and
            // a later call can still take a late answer.
            mSynthesizer = mOpened.get();
        } catch (const OBTextToSpeechException&) {
            // Nothing can be said; the voices are still those installed.
        }
    }
    return mSynthesizer.get();
}

bool OMTextToSpeechEngineImp::IsOpening() const
{
    StartOpening();
    return mOpened.valid() && mOpened.wait_for(std::chrono::seconds(0)) == std::future_status::timeout &&
           std::chrono::steady_clock::now() < mOpenDeadline;
}

const std::vector<std::string>& OMTextToSpeechEngineImp::Voices() const
{
    if (mVoices.empty()) {
        for (const SpeechVoice& voice : mInstalled.Voices())
            mVoices.push_back(voice.spec);
        // Voices of the same name keep the folder's order.
        std::stable_sort(mVoices.begin(), mVoices.end(),
                         [this](const std::string& a, const std::string& b) { return VoiceName(a) < VoiceName(b); });
    }
    return mVoices;
}

OMTextToSpeechEngineImp::~OMTextToSpeechEngineImp() = default;

// Steps 0 to 4 give 50, 120, 190, 260 and 330.
int OMTextToSpeechEngineImp::WordsPerMinute(int rateStep) { return 50 + 70 * static_cast<int>(Step(rateStep)); }

int OMTextToSpeechEngineImp::PitchOffset(int pitchStep) { return kPitchOffsets[Step(pitchStep)]; }

void OMTextToSpeechEngineImp::Speak(const std::string& text, const OBVoiceSpec& spec,
                                    OBSpeechCallbackObject* callback)
{
    if (Synthesizer(Wait::kUntilTheLimit) == nullptr)
        throw OBTextToSpeechException();
    mSynthesizer->Stop();
    mCallback = callback;
    // This must come before the rate and pitch, which it resets. The offset is then added to the
    // voice's own pitch: 50 at step 0 becomes 40.
    SetVoice(spec);
    mSynthesizer->SetRate(WordsPerMinute(spec.mRate));
    mSynthesizer->SetPitch(mSynthesizer->Pitch() + PitchOffset(spec.mPitch));
    mSynthesizer->Speak(text);
}

void OMTextToSpeechEngineImp::SetVoice(const OBVoiceSpec& spec)
{
    // Selecting the voice also returns rate and pitch to the voice's own, so the pitch
    // offsets never accumulate from one utterance to the next.
    mSynthesizer->SetVoice(spec.mMacVoice.size() == kVoiceIdLength ? spec.mMacVoice : std::string());
}

void OMTextToSpeechEngineImp::SpendTime(const EventRecord&)
{
    if (mCallback && mSynthesizer && mSynthesizer->TakeFinished())
        mCallback->SpeechDone();
}

// Nothing has been said before the synthesiser starts, so there is nothing to stop, pause or go on with.
void OMTextToSpeechEngineImp::Stop()
{
    if (mSynthesizer)
        mSynthesizer->Stop();
}

void OMTextToSpeechEngineImp::Pause(int)
{
    if (mSynthesizer)
        mSynthesizer->Pause();
}

void OMTextToSpeechEngineImp::Continue()
{
    if (mSynthesizer)
        mSynthesizer->Continue();
}

bool OMTextToSpeechEngineImp::IsPaused() const { return mSynthesizer && mSynthesizer->IsPaused(); }

bool OMTextToSpeechEngineImp::IsAudible() const
{
    // Only polls, so a device still opening counts as not audible instead of holding the caller.
    const SpeechSynthesizer* synthesizer = Synthesizer(Wait::kNo);
    return synthesizer && synthesizer->Output() == SpeechOutput::Audio;
}

const SpeechVoice* OMTextToSpeechEngineImp::FindVoice(const std::string& voiceId) const
{
    return voiceId.size() == kVoiceIdLength ? mInstalled.Find(voiceId) : nullptr;
}

std::string OMTextToSpeechEngineImp::VoiceName(const std::string& voiceId) const
{
    const SpeechVoice* voice = FindVoice(voiceId);
    return voice ? voice->name : std::string();
}

int OMTextToSpeechEngineImp::VoiceGender(const std::string& voiceId) const
{
    const SpeechVoice* voice = FindVoice(voiceId);
    return voice ? voice->gender : 0;
}

int OMTextToSpeechEngineImp::VoiceAge(const std::string& voiceId) const
{
    const SpeechVoice* voice = FindVoice(voiceId);
    return voice ? voice->age : 0;
}

std::string OMTextToSpeechEngineImp::VoiceIdForName(const std::string& name) const
{
    const SpeechVoice* voice = mInstalled.FindNamed(name);
    return voice ? voice->spec : std::string();
}
