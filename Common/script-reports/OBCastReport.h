// The cast report: the characters of the script's character list, each with the speeches, speaking scenes and scenes
// (speaking or named in action) counted over the script, in the order chosen and with the columns chosen. A hundred
// paragraphs a step.
#pragma once

#include "Common/script-reports/OBCastMember.h"
#include "Common/script-reports/OBReportImp.h"

#include <vector>

class OBCastReportPrefs;

class OBCastReport : public OBReportImp {
public:
    OBCastReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result, OBCastReportPrefs& prefs);

    // The position is the offset of the next paragraph to read.
    bool DoStep(std::uint32_t& position) override;
    // The length of the text.
    std::uint32_t GetStepCount() override;
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

protected:

private:
    static constexpr std::int32_t kParagraphsPerStep = 100;
    static constexpr std::int32_t kColumnMargin = 14;
    static constexpr std::int32_t kAsInList = 114;
    static constexpr std::int32_t kByName = 115;
    static constexpr std::int32_t kMostScenesFirst = 116;
    static constexpr std::int32_t kFewestScenesFirst = 117;
    static constexpr std::int32_t kMostSpeakingScenesFirst = 118;
    static constexpr std::int32_t kFewestSpeakingScenesFirst = 119;
    static constexpr std::int32_t kScenesHeading = 120;
    static constexpr std::int32_t kSpeakingScenesHeading = 121;
    static constexpr std::int32_t kNameHeading = 122;
    static constexpr std::int32_t kSpeechesHeading = 517;

    void BuildCastList();
    OBCastMember* FindMember(const std::string& name);
    void ScanParagraphs(std::uint32_t& position);
    void ReadParagraph(const OBGenericRange<int>& paragraph);
    void CountSpeech();
    void SearchNames(const OBGenericRange<int>& paragraph);
    // Whether the paragraph's text names the member as whole words, not as part of a longer member's name.
    bool NamesMember(const std::string& paragraph, const OBCastMember& member) const;
    void WriteReport();
    void ComputeColumnWidths();
    void WriteColumnHeadings();
    void ExtendHeader(OBTxeText& header);
    void SortMembers();
    void WriteMember(const OBCastMember& member);

    OBCastReportPrefs& mCastPrefs;
    std::string mSpeaker;
    std::int32_t mScenePosition = 0;
    std::vector<OBCastMember> mCast;
    OBReportLineFormat mHeadingFormat;
    OBReportLineFormat mColumnFormat;
    OBReportLineFormat mMemberFormat;
    OBReportLineFormat mHeaderFormat;
    std::int32_t mNameWidth = 0;
    std::int32_t mSpeakingScenesWidth = 0;
    std::int32_t mScenesWidth = 0;
    std::int32_t mSpeechesWidth = 0;
};
