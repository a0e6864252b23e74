// Told by the player what it reads: each paragraph just before it is spoken, and a pass that found nothing to read.
#pragma once

#include <cstdint>
#include <string>

class OBActor;
class OBCharacter;

class OBSpeechListener {
public:
    virtual ~OBSpeechListener() = default;
    // The speaker is unnamed for the narrator; the actor is unnamed when none was found.
    virtual void ParagraphStarted(std::int32_t typeCode, const OBCharacter& speaker, const OBActor& actor,
                                  const std::string& text) = 0;
    virtual void NothingLeftToRead() = 0;
};
