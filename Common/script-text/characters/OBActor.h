// A voice that reads a script's characters aloud: its name, unique within the script, and its voice.
#pragma once

#include "Core/Common/base/OBNameObject.h"
#include "Core/Common/values/OBVoiceSpec.h"

#include <string>

class OBActor : public OBNameObject {
public:
    OBActor() = default;
    OBActor(std::string name, OBVoiceSpec voice) : OBNameObject(std::move(name)), mVoiceSpec(std::move(voice)) {}

    // The name, then the voice as one framed object.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const OBVoiceSpec& GetVoiceSpec() const { return mVoiceSpec; }
    void SetVoiceSpec(const OBVoiceSpec& voice) { mVoiceSpec = voice; }

private:
    OBVoiceSpec mVoiceSpec;
};
