// A speaking character the script knows by name, with the voice actor that reads its lines aloud.
#pragma once

#include "Core/Common/base/OBNameObject.h"

#include <string>

class OBCharacter : public OBNameObject {
public:
    OBCharacter() = default;
    explicit OBCharacter(std::string name) : OBNameObject(std::move(name)) {}
    // Only the name is taken; the actor is left unset.
    explicit OBCharacter(const OBNameObject& name) : OBNameObject(name.GetName()) {}

    // The name, then the actor's name, each a plain string.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // Empty when no actor was set.
    std::string ActorName() const { return mActorName; }
    void SetActorName(const std::string& name) { mActorName = name; }

private:
    std::string mActorName;
};

// A character cue without its extension: the text before the first "(", trimmed of tab, CR and space.
std::string OBStripCharacterExtension(const std::string& name);
// The cue's last parenthesised extension, trimmed the same way; empty when the cue has no "(".
std::string OBCharacterExtension(const std::string& name);
