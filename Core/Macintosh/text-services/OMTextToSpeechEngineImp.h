// The speech engine's platform half over the system's speech synthesiser.
#pragma once

#include "Core/Common/text-services/speech/OBTextToSpeechEngineImp.h"
#include "platform/framework/LPeriodical.h"
#include "platform/speech/SpeechVoiceFolder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SpeechSynthesizer;

// Idles on the main event loop to tell the callback that an utterance has ended. The synthesiser starts when first
// asked to speak, as most sessions never are; its voices are read from the installation without it, each voice's
// file only when the voice is first asked about.
class OMTextToSpeechEngineImp : public OBTextToSpeechEngineImp, public LPeriodical {
public:
    using Opener = std::function<std::unique_ptr<SpeechSynthesizer>()>;

    // Throws OBTextToSpeechException when the synthesiser's data is not installed.
    OMTextToSpeechEngineImp();
    explicit OMTextToSpeechEngineImp(Opener open);
    explicit OMTextToSpeechEngineImp(std::unique_ptr<SpeechSynthesizer> synthesizer);
    ~OMTextToSpeechEngineImp() override;

    void Speak(const std::string& text, const OBVoiceSpec& spec, OBSpeechCallbackObject* callback) override;
    void Stop() override;
    void Pause(int when) override;
    void Continue() override;
    bool IsPaused() const override;
    void SetCallback(OBSpeechCallbackObject* callback) override { mCallback = callback; }
    bool IsAudible() const override;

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
    // Null when it cannot start.
    SpeechSynthesizer* Synthesizer() const;
    void SetVoice(const OBVoiceSpec& spec);
    const SpeechVoice* FindVoice(const std::string& voiceId) const;

    mutable Opener mOpen;
    mutable std::unique_ptr<SpeechSynthesizer> mSynthesizer;
    mutable SpeechVoiceFolder mInstalled;
    // The installed voices' identifiers, sorted by name; empty until first asked for.
    mutable std::vector<std::string> mVoices;
    OBSpeechCallbackObject* mCallback = nullptr;
};
