// A speech engine over a made-up voice list that records what it is asked to say, instead of a synthesiser.
#pragma once

#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngineImp.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

struct FakeVoice {
    std::string id;
    std::string name;
    int gender = 0;
    int age = 0;
};

// One recorded call of Speak. The callback is borrowed and is kept for comparison, not called.
struct FakeUtterance {
    std::string text;
    OBVoiceSpec spec;
    OBSpeechCallbackObject* callback = nullptr;
};

// Stands in for the platform half of the engine. It makes no sound and reports no progress: Speak,
// Stop and Pause merely change the public records and the pause flag, and a test that wants a
// callback to happen must trigger it itself.
class FakeSpeechEngineImp : public OBTextToSpeechEngineImp {
public:
    explicit FakeSpeechEngineImp(std::vector<FakeVoice> voices) : mVoices(std::move(voices))
    {
        // Reads the member, since the parameter has been moved from. The ids are copied because
        // Voices returns a reference to a list of strings, and they keep the order of the voices.
        for (const FakeVoice& voice : mVoices)
            mIds.push_back(voice.id);
    }

    void Speak(const std::string& text, const OBVoiceSpec& spec, OBSpeechCallbackObject* callback) override
    {
        mSpoken.push_back({text, spec, callback});
        mCallback = callback;
        // New speech ends a pause, as Stop and Continue do.
        mPaused = false;
    }
    void Stop() override
    {
        // Counts every call, also when nothing was spoken; the recorded utterances and the
        // callback stay.
        ++mStops;
        mPaused = false;
    }
    void Pause(int) override { mPaused = true; }
    void Continue() override { mPaused = false; }
    bool IsPaused() const override { return mPaused; }
    void SetCallback(OBSpeechCallbackObject* callback) override { mCallback = callback; }
    bool IsAudible() const override { return mAudible; }

    const std::vector<std::string>& Voices() const override { return mIds; }
    std::string VoiceName(const std::string& voiceId) const override
    {
        const FakeVoice* voice = Find(voiceId);
        return voice ? voice->name : std::string();
    }
    std::string VoiceIdForName(const std::string& name) const override
    {
        // When two voices share a name, the first in the list wins; an unknown name gives an empty
        // id.
        const auto found = std::find_if(mVoices.begin(), mVoices.end(), [&](const auto& v) { return v.name == name; });
        return found == mVoices.end() ? std::string() : found->id;
    }
    int VoiceGender(const std::string& voiceId) const override
    {
        const FakeVoice* voice = Find(voiceId);
        return voice ? voice->gender : 0;
    }
    int VoiceAge(const std::string& voiceId) const override
    {
        const FakeVoice* voice = Find(voiceId);
        return voice ? voice->age : 0;
    }

    std::vector<FakeUtterance> mSpoken;
    int mStops = 0;
    OBSpeechCallbackObject* mCallback = nullptr;
    // Tests set this directly to choose what IsAudible answers.
    bool mAudible = true;

private:
    // Null for an unknown id, which the callers turn into an empty name or 0. The pointer stays
    // valid because mVoices does not change after construction.
    const FakeVoice* Find(const std::string& id) const
    {
        const auto found = std::find_if(mVoices.begin(), mVoices.end(), [&](const auto& v) { return v.id == id; });
        return found == mVoices.end() ? nullptr : &*found;
    }

    std::vector<FakeVoice> mVoices;
    std::vector<std::string> mIds;
    bool mPaused = false;
};

// The process's speech engine for one test, over the fake.
class FakeSpeechEngine {
public:
    explicit FakeSpeechEngine(std::vector<FakeVoice> voices)
        : mEngine([&] {
              // The raw pointer is noted before ownership leaves with the returned unique_ptr, so
              // that tests can still reach the fake inside the engine.
              auto imp = std::make_unique<FakeSpeechEngineImp>(std::move(voices));
              mImp = imp.get();
              return imp;
          })
    {
    }

    FakeSpeechEngineImp& Imp() { return *mImp; }
    OBTextToSpeechEngine& Engine() { return mEngine; }

private:
    // Must stay declared before mEngine. Members are initialised in declaration order, so in the
    // other order this null would overwrite the pointer that the lambda stored while mEngine was
    // being built.
    FakeSpeechEngineImp* mImp = nullptr;
    OBTextToSpeechEngine mEngine;
};
