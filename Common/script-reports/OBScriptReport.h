// The script report: a copy of the script without the paragraphs of the elements the user left out, either as a new
// script whose paragraphs keep their elements, formats and scene numbers, or as plain lines of a text document. A
// hundred and one paragraphs a step.
#pragma once

#include "Common/elements/OBElementList.h"
#include "Common/script-reports/OBReportImp.h"

class OBElement;
class OBScriptReportPrefs;

class OBScriptReport : public OBReportImp {
public:
    // Any output kind but 0 writes the text form; the script form needs a script to write into, else OBException.
    OBScriptReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                   OBScriptReportPrefs& prefs);

    // The position is the offset of the next paragraph to copy.
    bool DoStep(std::uint32_t& position) override;
    // The length of the text.
    std::uint32_t GetStepCount() override;
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

    // Whether no excluded element has exactly its name.
    bool IsIncluded(const OBElement& element) const;

protected:
    std::string TitleSuffix() const override;

private:
    static constexpr std::int32_t kParagraphsPerStep = 101;

    void StepScriptForm(std::uint32_t& position);
    void StepTextForm(std::uint32_t& position);
    // Each kept paragraph up to the step's limit, handed with its range; answers where the step stopped.
    template <class Copy> std::uint32_t CopyParagraphs(std::uint32_t position, const Copy& copy);
    void CopyAsScript(const OBGenericRange<int>& paragraph, const OBElement& element);
    void CopyAsText(const OBGenericRange<int>& paragraph);

    OBElementList mExcluded;
    OBSPText* mScriptResult;
};
