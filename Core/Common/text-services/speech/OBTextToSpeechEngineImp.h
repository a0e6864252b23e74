// The platform's half of the speech engine: its voices, and speaking one utterance at a time.
#pragma once

#include "Core/Common/values/OBVoiceSpec.h"

#include <string>
#include <vector>

class OBSpeechCallbackObject;

class OBTextToSpeechEngineImp {
public:
    virtual ~OBTextToSpeechEngineImp() = default;

    // Stops the current utterance first. The callback, if any, must outlive the utterance
    // or be silenced by Stop or the next Speak.
    virtual void Speak(const std::string& text, const OBVoiceSpec& spec, OBSpeechCallbackObject* callback) = 0;
    virtual void Stop() = 0;
    virtual void Pause(int when) = 0;
    virtual void Continue() = 0;
    virtual bool IsPaused() const = 0;
    // Null: an utterance that ends reaches nobody.
    virtual void SetCallback(OBSpeechCallbackObject* callback) = 0;
    // False when speech goes into memory because the computer has no sound device, or while the device is opening.
    virtual bool IsAudible() const = 0;
    // True while the sound device is still being opened, for a few seconds at most; asking opens it. Never waits.
    virtual bool IsOpening() const { return false; }

    // Every installed voice, sorted by name.
    virtual const std::vector<std::string>& Voices() const = 0;
    // Empty when the identifier is no installed voice.
    virtual std::string VoiceName(const std::string& voiceId) const = 0;
    // The first voice with that name, or empty.
    virtual std::string VoiceIdForName(const std::string& name) const = 0;
    // 1 male, 2 female; 0 when not given or not installed.
    virtual int VoiceGender(const std::string& voiceId) const = 0;
    // In years; 0 when not given or not installed.
    virtual int VoiceAge(const std::string& voiceId) const = 0;
};
