// One scene of the scene report, or the lead-in before the first scene heading: heading, number, length in pages and
// as eighths, the page it starts on and the characters who speak in it in the order of their first cues.
#pragma once

#include "Common/script-reports/OBSceneCharacter.h"

#include <string>
#include <vector>

struct OBSceneEntry {
    // Empty for the lead-in.
    std::string mHeading;
    std::string mNumber;
    double mLength = -1;
    std::string mLengthText;
    std::string mPageLabel;
    std::vector<OBSceneCharacter> mCharacters;
};
