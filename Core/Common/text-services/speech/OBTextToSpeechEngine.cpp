/*
 * Fronts a speech implementation made by the caller's factory and allows one engine at a time. The
 * constructor and destructor maintain the two globals, so Instance may be used only while an
 * engine exists. Speak lowercases the text and settles on a voice before it calls the
 * implementation; most other methods simply forward to it.
 */
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringUtil.h"

namespace {

OBTextToSpeechEngine* gInstance = nullptr;
bool gAvailable = false;

} // namespace

OBTextToSpeechEngine::OBTextToSpeechEngine(const ImpFactory& makeImp)
{
    if (gInstance)
        throw OBException("More than one text-to-speech object cannot be created.", 0);
    gAvailable = true;
    try {
        mImp = makeImp();
    } catch (const OBTextToSpeechException&) {
        gAvailable = false;
        // The caller still learns of the failure, while IsAvailable already answers false.
        throw;
    }
    // Set last, so a failed construction leaves no instance behind and another attempt can be
    // made.
    gInstance = this;
}

OBTextToSpeechEngine::~OBTextToSpeechEngine()
{
    gInstance = nullptr;
    gAvailable = false;
}

OBTextToSpeechEngine& OBTextToSpeechEngine::Instance()
{
    OB_ASSERT(gInstance != nullptr, "Core/Common/OBTextToSpeechEngine");
    return *gInstance;
}

bool OBTextToSpeechEngine::IsAvailable() { return gAvailable; }

bool OBTextToSpeechEngine::Speak(const std::string& text, const OBVoiceSpec& spec, OBSpeechCallbackObject* callback)
{
    std::string lower = text;
    OBStringUtil::MakeLowerRange(lower.begin(), lower.end());
    try {
        // VoiceSpecFor belongs inside the try, because ResolveVoice throws the same exception when
        // there are no voices at all. Exceptions of other types pass through to the caller.
        mImp->Speak(lower, VoiceSpecFor(spec), callback);
        return true;
    } catch (const OBTextToSpeechException&) {
        // No voice to speak with: the script is simply not read.
        return false;
    }
}

void OBTextToSpeechEngine::Stop() { mImp->Stop(); }

void OBTextToSpeechEngine::Pause() { mImp->Pause(0); }

void OBTextToSpeechEngine::Continue() { mImp->Continue(); }

bool OBTextToSpeechEngine::IsPaused() const { return mImp->IsPaused(); }

// Both arguments are ignored; the full list is returned.
std::vector<std::string> OBTextToSpeechEngine::Voices(int, int) const { return mImp->Voices(); }

std::string OBTextToSpeechEngine::VoiceName(const std::string& voiceId) const { return mImp->VoiceName(voiceId); }

std::string OBTextToSpeechEngine::VoiceIdForName(const std::string& name) const
{
    return mImp->VoiceIdForName(name);
}

std::string OBTextToSpeechEngine::VoiceIdFromName(const std::string& name) const
{
    std::string voiceId = VoiceIdForName(name);
    // A name without a known id is handed back unchanged, so a caller may pass an id where a name
    // is expected.
    return voiceId.empty() ? name : voiceId;
}

std::string OBTextToSpeechEngine::VoiceNameFromId(const std::string& voiceId) const
{
    std::string name = VoiceName(voiceId);
    return name.empty() ? voiceId : name;
}

OBVoiceSpec OBTextToSpeechEngine::VoiceSpecFor(const OBVoiceSpec& spec) const
{
    OBVoiceSpec adjusted = spec;
    const std::string voiceId = ResolveVoice(spec);
    // When the wanted voice is replaced, its rate and pitch are replaced by medium too; with the
    // voice found, the spec goes through untouched.
    if (voiceId != spec.mMacVoice) {
        adjusted.mMacVoice = voiceId;
        adjusted.mRate = OBVoiceSpec::kMedium;
        adjusted.mPitch = OBVoiceSpec::kMedium;
    }
    return adjusted;
}

std::string OBTextToSpeechEngine::ResolveVoice(const OBVoiceSpec& spec) const
{
    // A voice counts as installed when the implementation has a name for its id.
    if (!VoiceName(spec.mMacVoice).empty())
        return spec.mMacVoice;
    if (mImp->Voices().empty())
        throw OBTextToSpeechException();
    // Other voices exist, so no particular id is given and speaking can still go ahead, unlike the
    // case above.
    return {};
}
