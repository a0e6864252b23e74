// The narrator panel of the casting sheet, its platform-neutral half: which of the script's elements are read aloud.
// An element's name is kept in the skipped set in capitals; the platform half holds one entry per element.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class OBActor;
class OBElementList;
class OBVoicePrefs;

class OBSpeechEditNarratorPanel {
public:
    // The lists are the script's own and must outlive the panel.
    OBSpeechEditNarratorPanel(OBElementList& elements, std::vector<OBActor>& actors, OBVoicePrefs& voicePrefs);
    virtual ~OBSpeechEditNarratorPanel() = default;
    OBSpeechEditNarratorPanel(const OBSpeechEditNarratorPanel&) = delete;
    OBSpeechEditNarratorPanel& operator=(const OBSpeechEditNarratorPanel&) = delete;

    virtual void AddElementEntry(std::size_t index, bool read) = 0;
    virtual bool IsElementSkipped(std::size_t index) const = 0;

    // One entry for each element, in order, read unless its name is in the skipped set.
    void LoadSkippedElements();
    // Replaces the skipped set, so names of elements the script no longer has drop out.
    void StoreSkippedElements();

    // The C library's capitals, byte by byte, as the skipped set holds names.
    static std::string UpperCased(std::string name);

protected:
    OBElementList& mElements;
    std::vector<OBActor>& mActors;
    OBVoicePrefs& mVoicePrefs;
};
