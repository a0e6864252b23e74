// Who narrates a script read aloud: the narrator, whose actor name names its voice, and the element names, in
// capitals, whose paragraphs are not read at all.
#pragma once

#include "Common/script-text/characters/OBCharacter.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <set>
#include <string>

class OBVoicePrefs : public OBStreamObject {
public:
    static constexpr const char* kNarratorName = "Narrator";
    // The narrator's voice wherever none is named: a file's narrator naming no actor reads as this, so a new
    // script starts with it and saves what it reopens as.
    static constexpr const char* kDefaultNarratorActor = "Man 1";

    OBVoicePrefs();

    // The element names as one framed set, then the narrator as one framed object. Reading adds the names read
    // to those held.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const OBCharacter& GetNarrator() const { return mNarrator; }
    void SetNarrator(const OBCharacter& narrator) { mNarrator = narrator; }
    const std::set<std::string>& GetSkippedElements() const { return mSkippedElements; }
    void SetSkippedElements(std::set<std::string> elements) { mSkippedElements = std::move(elements); }

private:
    std::set<std::string> mSkippedElements;
    OBCharacter mNarrator;
};
