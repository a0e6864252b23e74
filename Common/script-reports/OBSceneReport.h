// The scene report: every scene with its number, heading, page and length, and under it the characters who speak in
// it, a character's first scene marked; then the longest and the shortest scene and the page of the last one. The
// text before the first heading is a scene of its own, numbered "0". Ten scenes a step.
#pragma once

#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBSceneEntry.h"

#include <set>
#include <vector>

class OBSceneReportPrefs;

class OBSceneReport : public OBReportImp {
public:
    OBSceneReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                  OBSceneReportPrefs& prefs);

    // The position is the index of the next scene.
    bool DoStep(std::uint32_t& position) override;
    // The number of scenes.
    std::uint32_t GetStepCount() override;
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

protected:

private:
    static constexpr std::int32_t kScenesPerStep = 10;
    static constexpr std::int32_t kColumnMargin = 14;
    static constexpr std::int32_t kCharacterRightInset = 108;
    static constexpr std::int32_t kCharacterFontSize = 10;
    static constexpr std::int32_t kByHeading = 102;
    static constexpr std::int32_t kShortestFirst = 103;
    static constexpr std::int32_t kLongestFirst = 104;
    static constexpr std::int32_t kNumberHeading = 105;
    static constexpr std::int32_t kHeadingHeading = 106;
    static constexpr std::int32_t kPageHeading = 107;
    static constexpr std::int32_t kLengthHeading = 108;
    static constexpr std::int32_t kLongestLabel = 109;
    static constexpr std::int32_t kShortestLabel = 110;
    static constexpr std::int32_t kLastPageLabel = 111;

    void PrepareElements();
    void CollectScenes(std::uint32_t& position);
    void CollectLeadIn();
    void CollectScene(std::int32_t index);
    void CountCues(const OBGenericRange<int>& range);
    void CountCue(const OBGenericRange<int>& paragraph);
    void FindExtremes();
    void ComputeColumnWidths();
    void AdjustElements();
    void WriteReport();
    // The column headings at the text's selection, with their tabs.
    void WriteColumnHeadings(OBTxeText& text, const OBReportLineFormat& format);
    void WriteScenes();
    void SortEntries();
    void WriteEntry(const OBSceneEntry& entry);
    void WriteSummaryLabel(std::int32_t label);

    OBSceneReportPrefs& mScenePrefs;
    OBSceneEntry mLongest;
    OBSceneEntry mShortest;
    std::int32_t mLengthWidth = 0;
    std::int32_t mHeadingWidth = 0;
    std::int32_t mNumberWidth = 0;
    std::int32_t mPageWidth = 0;
    bool mHasSceneNumbers = false;
    OBReportLineFormat mSummaryFormat;
    OBReportLineFormat mSceneFormat;
    OBReportLineFormat mCharacterFormat;
    OBReportLineFormat mFirstAppearanceFormat;
    OBReportLineFormat mHeaderFormat;
    std::vector<OBSceneEntry> mEntries;
    // The names of every character counted so far, in capitals.
    std::set<std::string> mCharactersSeen;
};
