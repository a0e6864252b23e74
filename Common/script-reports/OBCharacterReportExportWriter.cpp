/*
 * Fills the target with one character's report in a single call, using local settings that carry
 * the given name for the length of the run.
 */
#include "Common/script-reports/OBCharacterReportExportWriter.h"

#include "Common/script-reports/OBCharacterReport.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"

void OBCharacterReportExportWriter::Write(const std::string& documentName, OBSPText& script, OBMultiPageText& target,
                                          const std::string& character)
{
    OBCharacterReportPrefs prefs;
    prefs.SetCharacterName(character);
    OBCharacterReport(documentName, script, target, prefs).RunAll();
}
