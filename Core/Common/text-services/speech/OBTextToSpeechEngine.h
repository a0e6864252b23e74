// The process-wide speech engine that reads scripts aloud: voices, speaking and its control.
#pragma once

#include "Core/Common/text-services/speech/OBTextToSpeechEngineImp.h"
#include "Core/Common/values/OBVoiceSpec.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OBSpeechCallbackObject;

class OBTextToSpeechEngine {
public:
    using ImpFactory = std::function<std::unique_ptr<OBTextToSpeechEngineImp>()>;

    // Throws OBException when an engine already exists, and passes on the
    // OBTextToSpeechException of a platform without speech (the engine is then unavailable).
    explicit OBTextToSpeechEngine(const ImpFactory& makeImp);
    virtual ~OBTextToSpeechEngine();
    OBTextToSpeechEngine(const OBTextToSpeechEngine&) = delete;
    OBTextToSpeechEngine& operator=(const OBTextToSpeechEngine&) = delete;

    // Throws OBAssert when there is no engine; callers check IsAvailable first.
    static OBTextToSpeechEngine& Instance();
    static bool IsAvailable();

    // Speaks the text in lower case. An unknown voice falls back to the default voice at
    // medium rate and normal pitch; with no voice installed nothing is said and the answer is false.
    bool Speak(const std::string& text, const OBVoiceSpec& spec, OBSpeechCallbackObject* callback);
    void Stop();
    void Pause();
    void Continue();
    bool IsPaused() const;
    // The one object told when an utterance ends; null tells nobody.
    void SetCallbackObject(OBSpeechCallbackObject* callback) { mImp->SetCallback(callback); }
    // False when nothing spoken can be heard on this computer.
    bool IsAudible() const { return mImp->IsAudible(); }
    // True while the sound device is still being opened, for a few seconds at most; asking opens it.
    bool IsOpening() const { return mImp->IsOpening(); }

    // The filters are hints that this platform does not need.
    std::vector<std::string> Voices(int filter1, int filter2) const;
    std::string VoiceName(const std::string& voiceId) const;
    std::string VoiceIdForName(const std::string& name) const;
    // 1 male, 2 female; 0 when not given or not installed.
    int VoiceGender(const std::string& voiceId) const { return mImp->VoiceGender(voiceId); }
    // In years; 0 when not given or not installed.
    int VoiceAge(const std::string& voiceId) const { return mImp->VoiceAge(voiceId); }
    // Names of voices that are not installed pass through unchanged, so they are kept.
    std::string VoiceIdFromName(const std::string& name) const;
    std::string VoiceNameFromId(const std::string& voiceId) const;

private:
    OBVoiceSpec VoiceSpecFor(const OBVoiceSpec& spec) const;
    std::string ResolveVoice(const OBVoiceSpec& spec) const;

    std::unique_ptr<OBTextToSpeechEngineImp> mImp;
};
