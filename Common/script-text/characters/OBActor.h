// A voice that reads a script's characters aloud: its name, unique within the script, and its voice.
#pragma once

#include "Core/Common/base/OBNameObject.h"
#include "Core/Common/values/OBVoiceSpec.h"

#include <string>
#include <vector>

class OBActor : public OBNameObject {
public:
    OBActor() = default;
    OBActor(std::string name, OBVoiceSpec voice) : OBNameObject(std::move(name)), mVoiceSpec(std::move(voice)) {}

    // The name, then the voice as one framed object.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const OBVoiceSpec& GetVoiceSpec() const { return mVoiceSpec; }
    void SetVoiceSpec(const OBVoiceSpec& voice) { mVoiceSpec = voice; }

    // The installed voice of that exact name, else the one of the gender (1 male, 2 female) nearest in age, else
    // the first voice; empty without a speech engine or voices.
    static std::string FindVoice(const std::string& name, int gender, int age);
    // Replaces the actors by the default cast of ten; none without a speech engine.
    static void MakeDefaultActors(std::vector<OBActor>& actors);

private:
    OBVoiceSpec mVoiceSpec;
};
