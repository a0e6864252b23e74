// The script note report: the script's notes in text order, each under the scene it lies in with the page at the right
// margin, then its marker and its text; notes of the definitions the user left out are skipped. Ten notes a step.
#pragma once

#include "Common/script-reports/OBReportImp.h"

class OBScriptNote;
class OBScriptNoteReportPrefs;

class OBScriptNoteReport : public OBReportImp {
public:
    OBScriptNoteReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                       OBScriptNoteReportPrefs& prefs);

    // The position is where the search for the next note goes on.
    bool DoStep(std::uint32_t& position) override;
    // The length of the text.
    std::uint32_t GetStepCount() override;
    std::string ReportName() const override;
    std::string ProgressTitle() const override;

protected:
    std::string TitleSuffix() const override;

private:
    void WriteNotesStep(std::uint32_t& position);
    void WriteNote(const OBScriptNote& note, std::int32_t offset);

    OBScriptNoteReportPrefs& mNotePrefs;
};
