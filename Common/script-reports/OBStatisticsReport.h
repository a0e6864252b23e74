// The statistics report: totals, the script's elements with their shares of the words, and as the user chose a section
// per character, per scene and on strong language. The gatherer counts first, under the same progress window; the
// report then writes its heading, its content and its page set-up, one step each.
#pragma once

#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBStatisticsGetter.h"

class OBStatisticsReportPrefs;
struct OBCharacterStatistics;
struct OBSceneStatistics;
struct OBSwearWordStatistics;

class OBStatisticsReport : public OBReportImp {
public:
    OBStatisticsReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                       OBStatisticsReportPrefs& prefs);

    bool DoStep(std::uint32_t& position) override;
    std::uint32_t GetStepCount() override { return kSteps; }
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

protected:
    std::string TitleSuffix() const override;
    std::vector<OBIncrementalActionTaker*> Tasks() override { return {&mGetter, this}; }

private:
    static constexpr std::uint32_t kSteps = 3;

    void WriteContent();
    void WriteTotals(const OBScriptStatistics& statistics);
    void WriteElements(const OBScriptStatistics& statistics);
    void WriteCharacters(const OBScriptStatistics& statistics);
    void WriteCharacter(const OBCharacterStatistics& character);
    void WriteScenes(const OBScriptStatistics& statistics);
    void WriteScene(const OBSceneStatistics& scene, std::int32_t totalWords);
    void WriteSwearWords(const OBScriptStatistics& statistics);
    void WriteSwearWord(const OBSwearWordStatistics& word);
    void WriteSectionHeading(std::int32_t string);
    std::string PageList(const std::vector<std::int32_t>& pages);

    OBStatisticsReportPrefs& mStatisticsPrefs;
    OBStatisticsGetter mGetter;
};
