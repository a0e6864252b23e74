/*
 * Keeps a chosen voice as two voice strings, a rate step, a pitch step and two filter numbers, and
 * passes it to and from a stream as six values in one fixed order. A step is a position in a table
 * of five names, and the free functions at the end turn names into steps and back through the same
 * table.
 */
#include "Core/Common/values/OBVoiceSpec.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

using StepNames = std::array<const char*, OBVoiceSpec::kStepCount>;

// A name's position is the step that gets stored, so moving an entry changes what documents
// already written mean.
constexpr StepNames kRateNames = {"Very Slow", "Slow", "Medium", "Fast", "Very Fast"};
constexpr StepNames kPitchNames = {"Very Low", "Low", "Normal", "High", "Very High"};

int StepIndex(const StepNames& names, const std::string& text)
{
    const auto found = std::find(names.begin(), names.end(), text);
    return found == names.end() ? OBVoiceSpec::kMedium : static_cast<int>(std::distance(names.begin(), found));
}

std::string StepName(const StepNames& names, int index)
{
    // Steps arrive from streams and constructors unchecked, so both ends are tested: 4 gives the
    // last name, -1 and 5 an empty text.
    return index >= 0 && index < OBVoiceSpec::kStepCount ? names[static_cast<std::size_t>(index)] : "";
}

} // namespace

OBVoiceSpec::OBVoiceSpec(std::string macVoice, int rate, int pitch, int voiceFilter1, int voiceFilter2)
    : OBVoiceSpec(std::move(macVoice), std::string(), rate, pitch, voiceFilter1, voiceFilter2)
{
}

OBVoiceSpec::OBVoiceSpec(std::string macVoice, std::string winVoice, int rate, int pitch, int voiceFilter1,
                         int voiceFilter2)
    : mWinVoice(std::move(winVoice)),
      mMacVoice(std::move(macVoice)),
      mRate(rate),
      mPitch(pitch),
      mVoiceFilter1(voiceFilter1),
      mVoiceFilter2(voiceFilter2)
{
}

bool OBVoiceSpec::operator==(const OBVoiceSpec& other) const
{
    return mWinVoice == other.mWinVoice && mMacVoice == other.mMacVoice && mRate == other.mRate &&
           mPitch == other.mPitch && mVoiceFilter1 == other.mVoiceFilter1 && mVoiceFilter2 == other.mVoiceFilter2;
}

void OBVoiceSpec::Read(OBIStream& stream)
{
    // Write must keep this order, win voice before mac voice, the reverse of the constructor's;
    // both are strings, so the compiler would not notice a swap.
    stream.ReadString(mWinVoice);
    stream.ReadString(mMacVoice);
    stream.ReadLong(mRate);
    stream.ReadLong(mPitch);
    stream.ReadLong(mVoiceFilter1);
    stream.ReadLong(mVoiceFilter2);
}

void OBVoiceSpec::Write(OBOStream& stream) const
{
    stream.WriteString(mWinVoice);
    stream.WriteString(mMacVoice);
    stream.WriteLong(mRate);
    stream.WriteLong(mPitch);
    stream.WriteLong(mVoiceFilter1);
    stream.WriteLong(mVoiceFilter2);
}

int RateIndex(const std::string& text) { return StepIndex(kRateNames, text); }

int PitchIndex(const std::string& text) { return StepIndex(kPitchNames, text); }

std::string RateName(const OBVoiceSpec& spec) { return StepName(kRateNames, spec.mRate); }

std::string PitchName(const OBVoiceSpec& spec) { return StepName(kPitchNames, spec.mPitch); }
