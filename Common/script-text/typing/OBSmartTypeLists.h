// The rules of a script's six smart type lists: which names enter them, how a list is replaced or rebuilt from the
// script, and which entries a typed prefix offers. The lists belong to the script; nothing here keeps a copy.
#pragma once

#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/typing/OBSmartTypeListItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class OBSPText;

class OBSmartTypeLists {
public:
    // The lists in the order the script keeps them.
    enum Kind : std::int32_t {
        kCharacters = 1,
        kExtensions = 2,
        kSceneIntros = 3,
        kLocations = 4,
        kTimesOfDay = 5,
        kTransitions = 6
    };

    // A kind outside 1 to 6 reads as the characters.
    static std::vector<std::string> Names(const OBSPTextData::Stored& lists, std::int32_t kind);
    // Names unique ignoring case, appended at the end; empty names and the continued mark as an extension are
    // never added. A listed character keeps its voice actor.
    static void Add(OBSPTextData::Stored& lists, std::int32_t kind, const std::string& name,
                    const std::string& continuedMark);
    // Duplicates collapse to their first occurrence; characters that stay keep their voice actors.
    static void SetList(OBSPText& text, const std::vector<std::string>& names, std::int32_t kind);
    // The parts of a cue, heading or transition paragraph; any other element adds nothing.
    static void Learn(OBSPText& text, const std::string& paragraph, std::int32_t elementType);
    // From every paragraph of the kind's element, most used first; equal counts in order of first appearance.
    static void Rebuild(OBSPText& text, std::int32_t kind);
    // Every character with a cue in the script, in the order a rebuilt list would hold them.
    static std::vector<std::string> Speakers(OBSPText& text);
    // The characters' list, then the speakers it lacks, each name once ignoring case.
    static std::vector<std::string> ScriptCharacters(OBSPText& text);
    // Speakers the characters' list lacks join it at its end; listed characters keep their places and actors.
    static void AddSpeakers(OBSPText& text);
    static bool IsKnownCharacter(const OBSPTextData::Stored& lists, const std::string& cue);

    // Case and typographic quotes ignored; an empty prefix matches nothing.
    static bool MatchesPrefix(std::string_view name, std::string_view prefix);
    // Every name for an empty prefix, else those it matches; none when the only one is the prefix itself.
    static std::vector<OBSmartTypeListItem> Candidates(const std::vector<std::string>& names, const std::string& prefix,
                                                       bool allCapitals, bool alphabetize);
    // What inserting the word at the paragraph's end adds, overlapping the paragraph's end with the word's start.
    static std::string RestAfterOverlap(const std::string& paragraph, const std::string& word);
    // Every word of every list, and of the speakers the lists may lack, as words the spelling engine ignores.
    static void AddWordsToSpelling(const OBSPText& text, const std::vector<std::string>& speakers);
};
