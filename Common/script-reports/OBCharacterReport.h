// The character report: for one character, a summary of the counts (cues, dialogue words and their shares, the
// character most spoken with, the pages of long speeches), then every speech of the character in script order under the
// scene it is spoken in. Runs after the statistics gatherer under the same progress window, or whole in one call for
// the character export.
#pragma once

#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBStatisticsGetter.h"

class OBCharacterReportPrefs;
struct OBCharacterStatistics;

class OBCharacterReport : public OBReportImp {
public:
    OBCharacterReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                      OBCharacterReportPrefs& prefs);

    // The position is how far the text has been searched for the character's cues.
    bool DoStep(std::uint32_t& position) override;
    // The length of the text.
    std::uint32_t GetStepCount() override;
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

    // The whole report without a progress window.
    void RunAll();

protected:
    std::string TitleSuffix() const override;
    std::vector<OBIncrementalActionTaker*> Tasks() override { return {&mGetter, this}; }

private:
    enum class Stage { Heading, Pages, Summary, Speeches };

    void WriteSummary();
    void WriteCharacterSummary(const OBCharacterStatistics& character);
    void WriteSpeechesStep(std::uint32_t& position);
    // Answers where the speech search goes on.
    std::int32_t WriteSpeech(std::int32_t cue, std::int32_t next);
    void WriteSceneLineFor(std::int32_t cue);
    std::string ScenePages(std::int32_t heading, std::int32_t cue);
    // The speech's parentheticals and dialogue from the offset to the next cue; answers where it stopped.
    std::int32_t CopySpeech(std::int32_t offset);

    std::string mCharacterName;
    OBStatisticsGetter mGetter;
    Stage mStage = Stage::Heading;
    std::int32_t mLastSceneHeading = -1;
};
