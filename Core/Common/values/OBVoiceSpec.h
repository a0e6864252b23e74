// A stored choice of voice for speaking a script: the voice and its rate and pitch steps.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <string>

class OBVoiceSpec : public OBStreamObject {
public:
    static constexpr int kMedium = 2; // the middle rate and pitch step
    static constexpr int kStepCount = 5;

    OBVoiceSpec() = default;
    OBVoiceSpec(std::string macVoice, int rate, int pitch, int voiceFilter1, int voiceFilter2);
    OBVoiceSpec(std::string macVoice, std::string winVoice, int rate, int pitch, int voiceFilter1,
                int voiceFilter2);

    // Compares the choice, not the stream identity.
    bool operator==(const OBVoiceSpec& other) const;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::string mWinVoice; // kept for documents shared with the other platform
    std::string mMacVoice; // a voice identifier; empty for the default voice
    int mRate = kMedium;   // 0 "Very Slow" .. 4 "Very Fast"
    int mPitch = kMedium;  // 0 "Very Low" .. 4 "Very High"
    int mVoiceFilter1 = 0;
    int mVoiceFilter2 = 2;
};

// The step of a rate or pitch text, compared exactly; any other text is the middle step.
int RateIndex(const std::string& text);
int PitchIndex(const std::string& text);
// The text of the voice's step; empty for a step outside 0..4.
std::string RateName(const OBVoiceSpec& spec);
std::string PitchName(const OBVoiceSpec& spec);
