// The speech engine's platform half over the system's speech synthesiser.
#pragma once

#include "Core/Common/text-services/speech/OBTextToSpeechEngineImp.h"
#include "platform/framework/LPeriodical.h"
#include "platform/speech/SpeechVoiceFolder.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class SpeechSynthesizer;

// Idles on the main event loop to tell the callback that an utterance has ended. The synthesiser starts when first
// asked to speak, as most sessions never are, on a thread of its own: a sound server that never answers would hold
// the caller as long as it likes. Its voices are read from the installation without it, each voice's file only when
// the voice is first asked about.
class OMTextToSpeechEngineImp : public OBTextToSpeechEngineImp, public LPeriodical {
public:
    using Opener = std::function<std::unique_ptr<SpeechSynthesizer>()>;
    // How long the sound device is given to answer before it counts as none.
    static constexpr std::chrono::milliseconds kOpenLimit{5000};

    // Throws OBTextToSpeechException when the synthesiser's data is not installed.
    OMTextToSpeechEngineImp();
    // The opener runs on a thread of its own, and may throw OBTextToSpeechException.
    explicit OMTextToSpeechEngineImp(Opener open, std::chrono::milliseconds openLimit = kOpenLimit);
    explicit OMTextToSpeechEngineImp(std::unique_ptr<SpeechSynthesizer> synthesizer);
    ~OMTextToSpeechEngineImp() override;

    // Waits for the sound device to open within what is left of its limit, and throws OBTextToSpeechException when it
    // has not.
    void Speak(const std::string& text, const OBVoiceSpec& spec, OBSpeechCallbackObject* callback) override;
    void Stop() override;
    void Pause(int when) override;
    void Continue() override;
    bool IsPaused() const override;
    void SetCallback(OBSpeechCallbackObject* callback) override { mCallback = callback; }
    bool IsAudible() const override;
    bool IsOpening() const override;

    const std::vector<std::string>& Voices() const override;
    std::string VoiceName(const std::string& voiceId) const override;
    std::string VoiceIdForName(const std::string& name) const override;
    int VoiceGender(const std::string& voiceId) const override;
    int VoiceAge(const std::string& voiceId) const override;

    // Words per minute of a rate step, and the pitch offset of a pitch step; a step
    // outside 0..4 (a damaged document) counts as the middle one.
    static int WordsPerMinute(int rateStep);
    static int PitchOffset(int pitchStep);

    void SpendTime(const EventRecord& event) override;

private:
    enum class Wait { kNo, kUntilTheLimit };
    // Null when it cannot start, or has not yet.
    SpeechSynthesizer* Synthesizer(Wait wait) const;
    void StartOpening() const;
    void SetVoice(const OBVoiceSpec& spec);
    const SpeechVoice* FindVoice(const std::string& voiceId) const;

    mutable Opener mOpen;
    std::chrono::milliseconds mOpenLimit = kOpenLimit;
    // Valid from the start of the opening until its answer is taken.
    mutable std::future<std::unique_ptr<SpeechSynthesizer>> mOpened;
    mutable std::chrono::steady_clock::time_point mOpenDeadline;
    mutable std::unique_ptr<SpeechSynthesizer> mSynthesizer;
    mutable SpeechVoiceFolder mInstalled;
    // The installed voices' identifiers, sorted by name; empty until first asked for.
    mutable std::vector<std::string> mVoices;
    OBSpeechCallbackObject* mCallback = nullptr;
};
