// Counts a script paragraph by paragraph, a hundred paragraphs a step: words and paragraphs of the script and of each
// element, each character's cues, dialogue words, partners, long speeches and scenes, each scene's words and
// characters, and the words of a list of strong language. The last step condenses the counts into one record.
#pragma once

#include "Common/script-reports/OBScriptStatistics.h"
#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class OBElement;
class OBSPText;

class OBStatisticsGetter : public OBIncrementalActionTaker {
public:
    explicit OBStatisticsGetter(OBSPText& source);

    // The position is where counting goes on; false once the text is counted and the record made.
    bool DoStep(std::uint32_t& position) override;
    // The length of the text.
    std::uint32_t GetStepCount() override;
    OBIncrementalActionTaker& Self() override { return *this; }

    // Counts the whole text and makes the record, in one call.
    void RunAll();
    // Meaningful once the counting is done.
    OBScriptStatistics GetStatistics() const { return mStatistics; }

    // The part's share of the total in whole percent, truncated; 0 for a total of 0.
    static std::int32_t Percentage(std::int32_t part, std::int32_t total);

private:
    struct Paragraph {
        std::int32_t mStart = 0;
        std::int32_t mEnd = 0;
        // Null for a paragraph of no element.
        const OBElement* mElement = nullptr;
        std::int32_t mType = 0;
        std::vector<std::string> mWords;
        std::string mPreviousSpeaker;
        std::string mSpeaker;
        bool mInSpeech = false;
        std::int32_t mPage = 0;
        std::int32_t mSpeechWords = 0;
    };
    struct SceneCount {
        std::string mHeading;
        std::int32_t mWords = 0;
        std::int32_t mPage = 0;
    };
    struct CharacterCount {
        std::int32_t mCues = 0;
        std::int32_t mDialogueWords = 0;
        // Cues by scene index.
        std::map<std::int32_t, std::int32_t> mAppearances;
        std::map<std::string, std::int32_t> mPartners;
        std::vector<std::int32_t> mLongSpeechPages;
    };

    // False when the current paragraph ends the text.
    bool NextParagraph();
    std::vector<std::string> WordsOf(const std::string& text) const;
    void CountParagraph();
    void CountCue();
    void CountSwearWords();
    void Finish();
    std::vector<OBSceneStatistics> SceneStatistics() const;
    std::vector<std::string> SameLocation(std::size_t scene, const std::vector<std::string>& locations) const;
    std::vector<OBCharacterStatistics> CharacterStatistics() const;
    OBCharacterStatistics CharacterStatisticsOf(const std::string& name, const CharacterCount& count) const;

    OBScriptStatistics mStatistics;
    std::int32_t mWords = 0;
    std::int32_t mParagraphs = 0;
    std::int32_t mCues = 0;
    std::vector<SceneCount> mScenes;
    std::map<std::string, CharacterCount> mCharacters;
    std::map<std::string, std::int32_t> mElementParagraphs;
    std::map<std::string, std::int32_t> mElementWords;
    std::map<std::string, OBSwearWordStatistics> mSwearWords;
    Paragraph mCurrent;
    bool mHasCurrent = false;
    OBSPText& mSource;
    std::int32_t mSceneIndex = -1;
};
