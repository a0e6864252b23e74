/*
 * Holds a voice choice as a Windows and a Mac voice name, a rate step, a pitch step and two
 * filters, and streams it as six unnamed values in a fixed order. The free functions at the end
 * translate steps to and from display names through two tables that share one pair of look-up
 * helpers.
 */
#include "Core/Common/OBVoiceSpecifier.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

using StepNames = std::array<const char*, OBVoiceSpecifier::kStepCount>;

// A name's position is its step number, so reordering a table changes what stored numbers mean.
constexpr StepNames kRateNames = {"Very Slow", "Slow", "Medium", "Fast", "Very Fast"};
constexpr StepNames kPitchNames = {"Very Low", "Low", "Normal", "High", "Very High"};

int StepIndex(const StepNames& names, const std::string& text)
{
    const auto found = std::find(names.begin(), names.end(), text);
    // The match is exact, case included: "Fast" gives 3 from the rate table, while "fast" is not
    // found and falls back to kMedium.
    return found == names.end() ? OBVoiceSpecifier::kMedium : static_cast<int>(std::distance(names.begin(), found));
}

std::string StepName(const StepNames& names, int index)
{
    // The range is checked before the cast, because a negative index would turn into a huge
    // unsigned one.
    return index >= 0 && index < OBVoiceSpecifier::kStepCount ? names[static_cast<std::size_t>(index)] : "";
}

} // namespace

OBVoiceSpecifier::OBVoiceSpecifier(std::string macVoice, int rate, int pitch, int voiceFilter1, int voiceFilter2)
    : OBVoiceSpecifier(std::move(macVoice), std::string(), rate, pitch, voiceFilter1, voiceFilter2)
{
}

OBVoiceSpecifier::OBVoiceSpecifier(std::string macVoice, std::string winVoice, int rate, int pitch, int voiceFilter1,
                         int voiceFilter2)
    : mWinVoice(std::move(winVoice)),
      mMacVoice(std::move(macVoice)),
      mRate(rate),
      mPitch(pitch),
      mVoiceFilter1(voiceFilter1),
      mVoiceFilter2(voiceFilter2)
{
}

bool OBVoiceSpecifier::operator==(const OBVoiceSpecifier& other) const
{
    // Both platforms' names count, so specifiers differing only in the other platform's voice are
    // unequal.
    return mWinVoice == other.mWinVoice && mMacVoice == other.mMacVoice && mRate == other.mRate &&
           mPitch == other.mPitch && mVoiceFilter1 == other.mVoiceFilter1 && mVoiceFilter2 == other.mVoiceFilter2;
}

void OBVoiceSpecifier::Read(OBIStream& stream)
{
    // The order must match Write: the Windows name comes first here, although the constructor
    // takes the Mac name first.
    stream.ReadString(mWinVoice);
    stream.ReadString(mMacVoice);
    stream.ReadLong(mRate);
    stream.ReadLong(mPitch);
    stream.ReadLong(mVoiceFilter1);
    stream.ReadLong(mVoiceFilter2);
}

void OBVoiceSpecifier::Write(OBOStream& stream) const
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

std::string RateName(const OBVoiceSpecifier& spec) { return StepName(kRateNames, spec.mRate); }

std::string PitchName(const OBVoiceSpecifier& spec) { return StepName(kPitchNames, spec.mPitch); }
