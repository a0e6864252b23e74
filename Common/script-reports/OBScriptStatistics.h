// What the statistics gatherer counted in a script, condensed for the reports that print it. Pages are page indices of
// the script; percentages are whole numbers, truncated.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct OBCharacterSceneStatistics {
    std::string mHeading;
    std::int32_t mPage = 0;
    std::int32_t mCues = 0;
};

struct OBCharacterStatistics {
    std::string mName;
    std::int32_t mDialogueWords = 0;
    std::int32_t mCues = 0;
    std::int32_t mCuePercentage = 0;
    std::int32_t mDialoguePercentage = 0;
    // The scenes the character has cues in, in script order.
    std::vector<OBCharacterSceneStatistics> mScenes;
    // A page for each dialogue paragraph past a speech's hundredth word, repeats kept.
    std::vector<std::int32_t> mLongSpeechPages;
    // The character spoken with most often; empty when none.
    std::string mMainPartner;
};

struct OBSceneStatistics {
    std::string mHeading;
    std::int32_t mWords = 0;
    // Those with a cue in the scene, by name.
    std::vector<std::string> mCharacters;
    std::int32_t mPage = 0;
    // A line for each other scene at the same location, in script order.
    std::vector<std::string> mSameLocation;
};

struct OBSwearWordStatistics {
    std::string mWord;
    std::int32_t mCount = 0;
    std::set<std::string> mSpeakers;
    std::set<std::int32_t> mPages;
};

struct OBScriptStatistics {
    std::int32_t mWords = 0;
    std::int32_t mParagraphs = 0;
    // One each for the elements of the script's list, in list order.
    std::vector<std::int32_t> mElementParagraphs;
    std::vector<std::int32_t> mElementWordPercentages;
    // By name.
    std::vector<OBCharacterStatistics> mCharacters;
    // In script order.
    std::vector<OBSceneStatistics> mScenes;
    // By list word.
    std::vector<OBSwearWordStatistics> mSwearWords;
};
