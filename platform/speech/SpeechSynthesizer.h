// The system's speech synthesiser over espeak-ng: its voices, and one utterance at a time
// spoken with a voice, rate and pitch, its end raised as a flag for the main event loop to take. The words are made
// off the caller's thread either way: aloud on espeak-ng's own, into memory on one of this object's.
#pragma once

#include "platform/speech/SpeechVoiceFolder.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

enum class SpeechOutput { Audio, Memory };

// What the memory output was asked to say and produced; audio output records it too.
struct SpokenUtterance {
    std::string text; // Mac OS Roman
    std::string voiceName;
    int rate = 0;            // words per minute as asked
    int synthesizerRate = 0; // as spoken, within what the synthesiser can do
    int pitch = 0;
    std::size_t samples = 0;
};

// One per process: espeak-ng keeps its state in globals.
class SpeechSynthesizer {
public:
    static constexpr int kDefaultRate = 175;
    static constexpr int kDefaultPitch = 50;

    // Throws OBTextToSpeechException when the synthesiser or its data cannot start,
    // or when a synthesiser already exists.
    explicit SpeechSynthesizer(SpeechOutput output);
    ~SpeechSynthesizer();
    SpeechSynthesizer(const SpeechSynthesizer&) = delete;
    SpeechSynthesizer& operator=(const SpeechSynthesizer&) = delete;

    // Speaks aloud when the machine has a sound device, else into memory.
    static std::unique_ptr<SpeechSynthesizer> Open();
    // Whether the synthesiser's data is installed, told without starting it.
    static bool IsInstalled();

    SpeechOutput Output() const { return mOutput; }
    const std::vector<SpeechVoice>& Voices() const { return mVoices.Voices(); }
    // Empty when no installed voice answers to it.
    std::string VoiceName(const std::string& spec) const;
    // Null when no installed voice answers to it.
    const SpeechVoice* FindVoice(const std::string& spec) const { return mVoices.Find(spec); }

    // An unknown spec selects the default voice; either way rate and pitch return to the voice's own. Into memory,
    // these three first stop what is being said.
    void SetVoice(const std::string& spec);
    int Rate() const { return mRate; }
    // Clamped to what the synthesiser can do; Rate() keeps the asked value.
    void SetRate(int wordsPerMinute);
    int Pitch() const { return mPitch; }
    // 0..100, clamped.
    void SetPitch(int pitch);

    // Stops what is being spoken first, and returns while the words are made. Text is Mac OS Roman, never markup.
    void Speak(const std::string& text);
    // At once, however long the utterance.
    void Stop();
    // Whether words are still being made into memory.
    bool IsSynthesizing() const { return mSynthesizing; }
    void Pause();
    void Continue();
    bool IsPaused() const { return mPaused; }
    // True once for each utterance that ended by itself (not stopped); never while paused.
    bool TakeFinished();

    std::optional<SpokenUtterance> LastUtterance() const;

private:
    struct Callbacks;
    friend struct Callbacks;
    void StartSynthesis(unsigned int fromCharacter);
    // Into memory: the utterance being made is abandoned and its thread ended, so that the engine is free.
    void EndMemorySynthesis();
    void SynthesizeIntoMemory(unsigned int utterance);

    SpeechOutput mOutput;
    mutable SpeechVoiceFolder mVoices;
    std::string mVoiceName;
    int mRate = kDefaultRate;
    int mPitch = kDefaultPitch;
    std::string mText;       // UTF-8, alive while the synthesiser reads it
    std::optional<SpokenUtterance> mLastUtterance;
    bool mPaused = false;
    unsigned int mLastNumber = 0;
    // The number of the utterance being spoken, 0 when none; read by the synthesiser's thread.
    std::atomic<unsigned int> mUtterance{0};
    // Raised by the synthesiser's thread when speaking aloud.
    std::atomic<bool> mFinished{false};
    std::atomic<unsigned int> mSpokenUpTo{0};
    std::atomic<std::size_t> mSamples{0};
    std::atomic<bool> mSynthesizing{false};
    std::thread mMemoryWorker;
};
