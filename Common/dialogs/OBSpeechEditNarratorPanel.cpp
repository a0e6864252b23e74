/*
 * Converts between the skipped names in the voice preferences and the panel's entries, one per
 * element. Loading and storing both address entries by the element's index, so the element list
 * must keep its order and length between the two. Both compare names in capitals, so elements
 * whose names differ only in case share one setting.
 */
#include "Common/dialogs/OBSpeechEditNarratorPanel.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/characters/OBVoicePrefs.h"

#include <cctype>
#include <set>

OBSpeechEditNarratorPanel::OBSpeechEditNarratorPanel(OBElementList& elements, std::vector<OBActor>& actors,
                                                     OBVoicePrefs& voicePrefs)
    : mElements(elements), mActors(actors), mVoicePrefs(voicePrefs)
{
}

std::string OBSpeechEditNarratorPanel::UpperCased(std::string name)
{
    // The cast matters because toupper is undefined for negative values other than EOF.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void OBSpeechEditNarratorPanel::LoadSkippedElements()
{
    const std::set<std::string> skipped = mVoicePrefs.GetSkippedElements();
    const auto& elements = mElements.GetElements();
    for (std::size_t index = 0; index < elements.size(); ++index)
        AddElementEntry(index, !skipped.contains(UpperCased(elements[index].GetName())));
}

void OBSpeechEditNarratorPanel::StoreSkippedElements()
{
    std::set<std::string> skipped;
    const auto& elements = mElements.GetElements();
    for (std::size_t index = 0; index < elements.size(); ++index)
        if (IsElementSkipped(index))
            skipped.insert(UpperCased(elements[index].GetName()));
    mVoicePrefs.SetSkippedElements(std::move(skipped));
}
