// The location report: every scene heading split into scene intro, location and time of day, either listed in script
// order with its page, or as an outline that groups and counts the headings by the sort chosen. A hundred headings a
// step.
#pragma once

#include "Common/script-reports/OBLocationEntry.h"
#include "Common/script-reports/OBReportImp.h"

#include <array>
#include <vector>

class OBLocationReportPrefs;

class OBLocationCountReport : public OBReportImp {
public:
    OBLocationCountReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                          OBLocationReportPrefs& prefs);

    // The position is the offset of the last heading collected, the text's length once all are.
    bool DoStep(std::uint32_t& position) override;
    // The length of the text.
    std::uint32_t GetStepCount() override;
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

protected:

private:
    static constexpr std::int32_t kHeadingsPerStep = 100;
    static constexpr std::int32_t kMargin = 18;
    static constexpr std::int32_t kSceneOrder = 87;
    static constexpr std::int32_t kByLocation = 88;
    static constexpr std::int32_t kMostScenesFirst = 89;
    static constexpr std::int32_t kFewestScenesFirst = 90;
    static constexpr std::int32_t kBySceneIntro = 91;
    static constexpr std::int32_t kByTimeOfDay = 92;
    static constexpr std::int32_t kNoLocation = 93;
    static constexpr std::int32_t kNoSceneIntro = 94;
    static constexpr std::int32_t kEmptyHeading = 95;
    static constexpr std::int32_t kNoTimeOfDay = 96;
    static constexpr std::int32_t kScenesWord = 97;
    static constexpr std::int32_t kSceneWord = 98;

    using Entries = std::vector<OBLocationEntry>;
    using Group = std::pair<Entries::const_iterator, Entries::const_iterator>;

    // The order in which a choice groups the three parts; none for a choice that is no sort.
    static std::array<OBLocationEntry::OBHeadingPart, 3> GroupingOrder(std::int32_t choice);
    // First level, second level and an all-empty heading line.
    static std::array<std::string, 3> Placeholders(std::int32_t choice);
    void CollectHeadings(std::uint32_t& position);
    OBLocationEntry MakeEntry(std::int32_t offset) const;
    void WriteReport();
    void SortEntries();
    void WriteSceneOrder();
    void WriteOutline();
    void WriteFirstLevelGroup(const Group& group, const std::array<std::string, 3>& placeholders);
    void WriteSecondLevelGroup(const Group& group, const std::array<std::string, 3>& placeholders);
    void WriteHeadingLine(const Group& group, const std::string& placeholder);
    // Scene intro and location joined by the script's separator.
    std::string PlaceText(const OBLocationEntry& entry) const;
    // The separator and the time of day; empty without a time.
    std::string TimeText(const OBLocationEntry& entry) const;
    // The runs of entries equal in the member, within the range.
    static std::vector<Group> Groups(const Group& range, std::string OBLocationEntry::*member);

    std::int32_t mChoice;
    Entries mEntries;
    std::int32_t mNextScene = 0;
};
